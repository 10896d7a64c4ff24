// Randomness that repeats for a seed, on every machine.
#pragma once

#include <cstdint>
#include <string>

namespace korvo {

class Random {
 public:
  explicit Random(uint64_t seed) : state(seed) {}
  /// The game's common source, seeded by the engine. Main thread only; generators of content use their own.
  static Random& Shared();

  uint64_t Next();
  /// low <= result < high; `low` when the range is empty.
  int Range(int low, int high);
  /// low <= result <= high.
  float Range(float low, float high);
  float Value() { return Range(0.f, 1.f); }
  bool Chance(float probability) { return Value() < probability; }
  /// 128 random bits as 32 lower-case hex digits.
  std::string Id();
  template <class List>
  const auto& Pick(const List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

 private:
  uint64_t state;
};

}  // namespace korvo
