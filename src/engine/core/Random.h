#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one global generator, seeded from the device at start.
class Random {
 public:
  static int Int(int max);  // uniform in [0, max); 0 when max <= 1
  static std::mt19937& generator();
  static void Seed(uint32_t seed);  // tests only
};

}  // namespace engine
