/*
 * Draws uniform integers from one shared Mersenne Twister engine, which is built on first use.
 */
#include "engine/core/Random.h"

namespace engine {

std::mt19937& Random::generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

int Random::Int(int max) {
  if (max <= 1) return 0;
  // Both bounds are included: max 6 draws 0 to 5.
  return std::uniform_int_distribution<int>(0, max - 1)(generator());
}

void Random::Seed(uint32_t seed) { generator().seed(seed); }

}  // namespace engine
