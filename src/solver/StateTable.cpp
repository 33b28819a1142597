#include "solver/StateTable.h"

namespace solver {
namespace {

bool Same(const StateTable::Key& a, const StateTable::Key& b) {
    return ((a[0] ^ b[0]) | (a[1] ^ b[1]) | (a[2] ^ b[2])) == 0;
}

}  // namespace

StateTable::StateTable(const Key& hashed, std::size_t firstSlots)
    : hashed_(hashed), slots_(firstSlots), tags_(firstSlots, 0) {}

std::uint64_t StateTable::Hash(const Key& key) const {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const std::uint64_t word = key[i] & hashed_[i];
        h ^= word + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ull;
    }
    return h ^ (h >> 29);
}

bool StateTable::Insert(const Key& key) {
    if (Full()) Grow();
    const std::uint64_t hash = Hash(key);
    const std::uint8_t tag = TagOf(hash);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        if (tags_[i] == 0) {
            tags_[i] = tag;
            slots_[i] = key;
            ++size_;
            return true;
        }
        if (tags_[i] == tag && Same(slots_[i], key)) return false;
    }
}

void StateTable::Grow() {
    std::vector<Key> oldSlots(slots_.size() * 2);
    std::vector<std::uint8_t> oldTags(tags_.size() * 2, 0);
    oldSlots.swap(slots_);
    oldTags.swap(tags_);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t k = 0; k < oldSlots.size(); ++k) {
        if (oldTags[k] == 0) continue;
        std::size_t i = Hash(oldSlots[k]) & mask;
        while (tags_[i] != 0) i = (i + 1) & mask;
        tags_[i] = oldTags[k];
        slots_[i] = oldSlots[k];
    }
}

}  // namespace solver
