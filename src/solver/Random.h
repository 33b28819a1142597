#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace solver {

// A small seeded generator whose sequence is the same on every platform and library, so
// deal tables and samples can be rebuilt from their seed.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // Stream `stream` of `seed`: independent sequences for numbered work items.
    static Random ForStream(std::uint64_t seed, std::uint64_t stream) {
        Random mixer(seed ^ (stream * 0xD1B54A32D192ED03ull));
        return Random(mixer.Next());
    }

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in 0 … bound − 1 (bound ≥ 1), without modulo bias.
    std::uint64_t Below(std::uint64_t bound) {
        const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % bound);
        std::uint64_t value;
        do {
            value = Next();
        } while (value >= limit);
        return value % bound;
    }

    // Fisher–Yates from the end.
    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t n = items.size(); n > 1; --n) {
            std::swap(items[Below(n)], items[n - 1]);
        }
    }

private:
    std::uint64_t state_;
};

}  // namespace solver
