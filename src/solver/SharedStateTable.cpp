#include "solver/SharedStateTable.h"

namespace solver {
namespace {

// Enough shards that four threads seldom want the same one at once.
constexpr int kShardBits = 10;

}  // namespace

SharedStateTable::SharedStateTable(int threads, const Key& hashed) : locked_(threads > 1), hashed_(hashed) {
    // Together the shards' first slots are those of one table; each takes its own with its first key.
    const int shards = locked_ ? 1 << kShardBits : 1;
    for (int i = 0; i < shards; ++i) shards_.push_back(std::make_unique<Shard>(hashed, StateTable::kFirstSlots / shards));
}

// A mix of its own, not the table's slot hash, so that keys of one shard still spread over
// all of its slots and tags.
SharedStateTable::Shard& SharedStateTable::ShardOf(const Key& key) {
    if (shards_.size() == 1) return *shards_.front();
    std::uint64_t h = 0;
    for (std::size_t i = 0; i < key.size(); ++i) h = (h ^ (key[i] & hashed_[i])) * 0xD6E8FEB86659FD93ull;
    return *shards_[h >> (64 - kShardBits)];
}

// Called with the shard locked.
SharedStateTable::Added SharedStateTable::Add(Shard& shard, const Key& key, std::size_t room) {
    const std::size_t before = shard.table.Bytes();
    const std::size_t growth = shard.table.BytesToGrow() - before;
    // A shard about to grow first claims its old and new slots together, so that threads
    // growing shards at once never pass the room between them.
    std::size_t held = Bytes();
    do {
        if (room > 0 && held + growth > room) return Added::NoRoom;
    } while (growth > 0 && !bytes_.compare_exchange_weak(held, held + growth, std::memory_order_relaxed));
    shard.table.Add(key);
    if (growth > 0) bytes_.fetch_sub(before + growth - shard.table.Bytes(), std::memory_order_relaxed);
    return Added::New;
}

}  // namespace solver
