#include "solver/StateTable.h"

namespace solver {
namespace {

bool Same(const StateTable::Key& a, const StateTable::Key& b) {
    return ((a[0] ^ b[0]) | (a[1] ^ b[1]) | (a[2] ^ b[2]) | (a[3] ^ b[3])) == 0;
}

bool Free(const StateTable::Key& slot) { return (slot[0] | slot[1] | slot[2] | slot[3]) == 0; }

}  // namespace

StateTable::StateTable(const Key& hashed) : hashed_(hashed), slots_(std::size_t{1} << 14, Key{}) {}

std::size_t StateTable::Hash(const Key& key) const {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t word = key[i] & hashed_[i];
        h ^= word + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ull;
    }
    return static_cast<std::size_t>(h ^ (h >> 29));
}

bool StateTable::Insert(const Key& key) {
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
        if (Same(slots_[i], key)) return false;
        if (Free(slots_[i])) {
            slots_[i] = key;
            ++size_;
            return true;
        }
    }
}

void StateTable::Grow() {
    std::vector<Key> old(slots_.size() * 2, Key{});
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Key& key : old) {
        if (Free(key)) continue;
        std::size_t i = Hash(key) & mask;
        while (!Free(slots_[i])) i = (i + 1) & mask;
        slots_[i] = key;
    }
}

}  // namespace solver
