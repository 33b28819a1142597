#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "solver/StateTable.h"

namespace solver {

// The seen positions of one question, shared by the threads that search it. Several threads
// split the keys over 1,024 shards, each a `StateTable` behind its own lock, so they seldom
// wait for one another and a table grows a shard at a time; one thread takes no lock at all.
class SharedStateTable {
public:
    using Key = StateTable::Key;
    enum class Added { New, Seen, NoRoom };

    // `hashed` as for `StateTable`: keys equal in those bits share a shard as well.
    SharedStateTable(int threads, const Key& hashed);

    // New when `key` was not stored and now is; Seen when it was, or a stored key `covers` it
    // (see `StateTable::Holds`). NoRoom when storing it would grow the table past `room`
    // bytes (zero: no cap), counting old and new slots while a shard grows.
    template <class Covers>
    Added Insert(const Key& key, std::size_t room, Covers covers);
    Added Insert(const Key& key, std::size_t room) {
        return Insert(key, room, [](const Key&) { return false; });
    }
    std::size_t Bytes() const { return bytes_.load(std::memory_order_relaxed); }

private:
    // A shard is held for one look at a few slots, far shorter than a thread's sleep and wake-up
    // (with a sleeping lock, a loss proof with four threads spent a fifth of its time there), so
    // a thread waiting for one spins, and yields only if the wait drags on (the shard growing).
    class SpinLock {
    public:
        void lock() {
            for (int spins = 0; held_.exchange(true, std::memory_order_acquire);) {
                while (held_.load(std::memory_order_relaxed)) {
                    if (++spins > kSpinsBeforeYield) std::this_thread::yield();
                }
            }
        }
        void unlock() { held_.store(false, std::memory_order_release); }

    private:
        static constexpr int kSpinsBeforeYield = 64;
        std::atomic<bool> held_{false};
    };
    struct Shard {
        Shard(const Key& hashed, std::size_t firstSlots) : table(hashed, firstSlots) {}
        SpinLock lock;
        StateTable table;
    };
    Shard& ShardOf(const Key& key);
    Added Add(Shard& shard, const Key& key, std::size_t room);

    const bool locked_;
    Key hashed_;
    std::vector<std::unique_ptr<Shard>> shards_;
    std::atomic<std::size_t> bytes_{0};
};

// One look under the shard's lock, so that a key is looked for and stored in one pass.
template <class Covers>
SharedStateTable::Added SharedStateTable::Insert(const Key& key, std::size_t room, Covers covers) {
    Shard& shard = ShardOf(key);
    std::unique_lock lock(shard.lock, std::defer_lock);
    if (locked_) lock.lock();
    if (shard.table.Holds(key, covers)) return Added::Seen;
    return Add(shard, key, room);
}

}  // namespace solver
