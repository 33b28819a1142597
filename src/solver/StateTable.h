#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace solver {

// The positions a search has already seen, as exact 192-bit canonical keys (never a lossy
// hash: a false "seen" could hide a win). Beside each slot a byte holds a few bits of its
// key's hash (zero: free), so a look-up reads the small tag array and the keys only where a
// tag matches: most looks at keys that do not match are spared.
class StateTable {
public:
    using Key = std::array<std::uint64_t, 3>;

    // Only the bits set in `hashed` choose a key's slot: keys that differ elsewhere alone land
    // side by side, so looking for one after another is cheap.
    // `firstSlots`, a power of two, is the size of its first slots, taken with the first key
    // (threads share 1,024 tables, and a short question fills few of them).
    explicit StateTable(const Key& hashed = {~0ull, ~0ull, ~0ull}, std::size_t firstSlots = kFirstSlots);
    static constexpr std::size_t kFirstSlots = std::size_t{1} << 14;

    // True when `key` is stored, or a stored key whose hashed bits are those of `key` `covers` it.
    template <class Covers>
    bool Holds(const Key& key, Covers covers) const;
    // Stores `key`, which `Holds` has just found absent.
    void Add(const Key& key);
    std::size_t Size() const { return size_; }
    std::size_t Bytes() const { return slots_.size() * (sizeof(Key) + 1); }
    // The memory the table holds while the next insertion grows it (old and new slots at once).
    std::size_t BytesToGrow() const { return Full() ? Bytes() + SlotsToGrow() * (sizeof(Key) + 1) : Bytes(); }

private:
    // Three quarters full: probing runs over tags, so longer runs of used slots cost little.
    bool Full() const { return (size_ + 1) * 4 > slots_.size() * 3; }
    std::size_t SlotsToGrow() const { return slots_.empty() ? firstSlots_ : 2 * slots_.size(); }
    void Grow();
    std::uint64_t Hash(const Key& key) const;
    static std::uint8_t TagOf(std::uint64_t hash) { return static_cast<std::uint8_t>(0x80 | hash >> 57); }

    Key hashed_;
    std::size_t firstSlots_;
    std::vector<Key> slots_;
    std::vector<std::uint8_t> tags_;
    std::size_t size_ = 0;
};

// Keys with the same hashed bits share a home slot and a tag, and with nothing ever removed
// every one of them lies between that slot and the next free one.
template <class Covers>
bool StateTable::Holds(const Key& key, Covers covers) const {
    if (slots_.empty()) return false;
    const std::uint64_t hash = Hash(key);
    const std::uint8_t tag = TagOf(hash);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask; tags_[i] != 0; i = (i + 1) & mask) {
        if (tags_[i] != tag) continue;
        const Key& slot = slots_[i];
        bool sibling = true;
        for (std::size_t w = 0; w < key.size() && sibling; ++w) sibling = ((slot[w] ^ key[w]) & hashed_[w]) == 0;
        if (sibling && (slot == key || covers(slot))) return true;
    }
    return false;
}

}  // namespace solver
