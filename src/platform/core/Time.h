// Game time, real time and the wall clock. The engine feeds all three, so they can be simulated.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvo {

namespace Time {

inline constexpr float kStep = 0.02f;  ///< s, one physics step

/// Game seconds since the last frame (0 while paused); kStep inside a physics step.
float Delta();
/// Game seconds since the start; inside a physics step, that step's time.
double Now();
/// As Delta and Now, whatever the time scale.
float RealDelta();
double RealNow();
/// How far the frame is past the last physics step, 0..1.
float StepFraction();
int64_t FrameCount();
float Scale();
/// 0 pauses game time and physics.
void SetScale(float scale);

}  // namespace Time

/// A calendar moment in ticks of 100 ns since 0001-01-01, in no particular zone.
struct DateTime {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  static constexpr int64_t kLastTicks = 3'652'059 * kTicksPerDay - 1;  ///< 9999-12-31 23:59:59.9999999

  int64_t ticks = 0;

  static DateTime UtcNow();
  static DateTime LocalNow() { return UtcNow().ToLocal(); }
  static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  /// Moves the wall clock on, for scripts and tests.
  static void Skip(double seconds);

  DateTime ToLocal() const;
  DateTime ToUtc() const;
  DateTime Midnight() const { return {ticks - ticks % kTicksPerDay}; }
  /// Stays within the calendar, from 0001-01-01 to the end of 9999, however far the seconds reach; NaN adds
  /// nothing.
  DateTime AddSeconds(double seconds) const;
  double SecondsSince(DateTime earlier) const {
    return (static_cast<double>(ticks) - earlier.ticks) / kTicksPerSecond;
  }
  /// Replaces yyyy, MM, dd, HH, mm and ss in `pattern`.
  std::string Format(std::string_view pattern) const;
  auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm on <=>
};

}  // namespace korvo
