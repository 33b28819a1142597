#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "solver/StateTable.h"

namespace solver {

// The seen positions of one question, shared by the threads that search it. Several threads
// split the keys over shards, each a `StateTable` behind its own lock, so they seldom wait for
// one another and a table grows a shard at a time; one thread takes no lock at all.
class SharedStateTable {
public:
    using Key = StateTable::Key;
    enum class Added { New, Seen, NoRoom };

    // `hashed` as for `StateTable`: keys equal in those bits share a shard as well.
    SharedStateTable(int threads, const Key& hashed);

    // New when `key` was not stored and now is. NoRoom when storing it would grow the table
    // past `room` bytes (zero: no cap), counting old and new slots while a shard grows.
    Added Insert(const Key& key, std::size_t room);
    template <class Covers>
    bool AnySibling(const Key& key, Covers covers);
    std::size_t Bytes() const { return bytes_.load(std::memory_order_relaxed); }

private:
    struct Shard {
        Shard(const Key& hashed, std::size_t firstSlots) : table(hashed, firstSlots) {}
        std::mutex mutex;
        StateTable table;
    };
    Shard& ShardOf(const Key& key);

    const bool locked_;
    Key hashed_;
    std::vector<std::unique_ptr<Shard>> shards_;
    std::atomic<std::size_t> bytes_{0};
};

template <class Covers>
bool SharedStateTable::AnySibling(const Key& key, Covers covers) {
    Shard& shard = ShardOf(key);
    if (!locked_) return shard.table.AnySibling(key, covers);
    std::lock_guard lock(shard.mutex);
    return shard.table.AnySibling(key, covers);
}

}  // namespace solver
