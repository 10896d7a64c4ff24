/*
 * Steps a 64-bit state and mixes it into the bits behind every result, so the order of calls
 * matters too.
 */
#include "platform/core/Random.h"

#include <fmt/core.h>

namespace korvo {

Random& Random::Shared() {
  static Random shared(0);
  return shared;
}

uint64_t Random::Next() {
  uint64_t bits = state += 0x9E3779B97F4A7C15u;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
  return bits ^ bits >> 31;
}

int Random::Range(int low, int high) {
  if (high <= low) return low;
  // Widened first, as INT_MIN to INT_MAX overflows an int.
  auto span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
  return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

float Random::Range(float low, float high) {
  double share = static_cast<double>(Next() >> 40) / 0xFFFFFF;
  return static_cast<float>(low + (static_cast<double>(high) - low) * share);
}

std::string Random::Id() {
  // Drawn in its own statement, because the order in which arguments are evaluated may differ
  // between compilers.
  uint64_t first = Next();
  return fmt::format("{:016x}{:016x}", first, Next());
}

}  // namespace korvo
