/*
 * Insertion and growth for an open-addressed table with linear probing. A slot is in use exactly
 * when its tag is nonzero, so both search the tags and then write tag and key together.
 */
#include "solver/StateTable.h"

namespace solver {

StateTable::StateTable(const Key& hashed, std::size_t firstSlots) : hashed_(hashed), firstSlots_(firstSlots) {}

std::uint64_t StateTable::Hash(const Key& key) const {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const std::uint64_t word = key[i] & hashed_[i];
        h ^= word + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ull;
    }
    return h ^ (h >> 29);
}

void StateTable::Add(const Key& key) {
    // An empty table counts as full, so the first key allocates the slots. With 16,384 slots, the
    // 12,289th key doubles them.
    if (Full()) Grow();
    const std::uint64_t hash = Hash(key);
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (tags_[i] != 0) i = (i + 1) & mask;
    tags_[i] = TagOf(hash);
    slots_[i] = key;
    ++size_;
}

void StateTable::Grow() {
    std::vector<Key> oldSlots(SlotsToGrow());
    std::vector<std::uint8_t> oldTags(oldSlots.size(), 0);
    oldSlots.swap(slots_);
    oldTags.swap(tags_);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t k = 0; k < oldSlots.size(); ++k) {
        if (oldTags[k] == 0) continue;
        std::size_t i = Hash(oldSlots[k]) & mask;
        while (tags_[i] != 0) i = (i + 1) & mask;
        // The tag comes from the hash's top bits, not the table size, so it moves over unchanged.
        tags_[i] = oldTags[k];
        slots_[i] = oldSlots[k];
    }
}

}  // namespace solver
