#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace solver {

// The positions a search has already seen, as exact 256-bit canonical keys (never a lossy
// hash: a false "seen" could hide a win). The all-zero key marks a free slot; no position
// packs to it because a position always holds some card outside the foundations.
class StateTable {
public:
    using Key = std::array<std::uint64_t, 4>;

    StateTable();

    // True when `key` was new and is now stored.
    bool Insert(const Key& key);
    std::size_t Size() const { return size_; }
    std::size_t Bytes() const { return slots_.size() * sizeof(Key); }
    // The memory the table holds while the next insertion grows it (old and new slots at once).
    std::size_t BytesToGrow() const { return (size_ + 1) * 2 > slots_.size() ? 3 * Bytes() : Bytes(); }

private:
    void Grow();
    static std::size_t Hash(const Key& key);

    std::vector<Key> slots_;
    std::size_t size_ = 0;
};

}  // namespace solver
