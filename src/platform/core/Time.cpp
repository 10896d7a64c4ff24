/*
 * Keeps game time, real time and the count of physics steps in one set of counters, and does
 * calendar arithmetic on ticks. BeginFrame moves both times on; BeginStep then grants steps until
 * they have caught up with game time, each closed by EndStep. In between, Delta and Now answer for
 * the step instead of the frame. The wall clock comes from the machine, or from a simulated start
 * plus real time, and conversions to calendar fields go through the C library in whole seconds.
 */
#include "platform/core/Time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/core/Clock.h"
#include "platform/core/Math.h"
#include "platform/core/Text.h"

namespace korvo {
namespace {

// A double, since the float kStep is off by about 4e-10 and multiplying it by a growing step count
// would magnify that.
constexpr double kExactStep = 0.02;
// A longer frame slows the game down instead of piling up steps that make the next frame longer still.
constexpr double kLongestFrame = 0.15;
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

struct Clocks {
  double now = 0, delta = 0, realNow = 0, realDelta = 0;
  int64_t frames = 0, steps = 0;
  float scale = 1;
  bool inStep = false;
  std::optional<DateTime> simulatedStart;
  double skipped = 0;
} clocks;

DateTime MachineTime() {
  auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return {kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100};
}

std::time_t UnixSeconds(DateTime moment) {
  // Each side is divided by itself so that moments before 1970 round down: half a second before it
  // gives -1, where dividing the difference would give 0.
  return moment.ticks / DateTime::kTicksPerSecond - kUnixEpochTicks / DateTime::kTicksPerSecond;
}

std::tm Calendar(DateTime moment) {
  std::tm fields{};
  std::time_t seconds = UnixSeconds(moment);
  gmtime_r(&seconds, &fields);
  return fields;
}

}  // namespace

void Clock::Reset(bool simulated) {
  clocks = {};
  if (simulated) clocks.simulatedStart = MachineTime();
}

void Clock::BeginFrame(double realSeconds) {
  ++clocks.frames;
  clocks.realDelta = realSeconds;
  clocks.realNow += realSeconds;
  // The limit applies before the scale: a frame of 0.5 s at scale 2 adds 0.3 s of game time, while
  // real time gets the full 0.5 s.
  clocks.delta = std::min(realSeconds, kLongestFrame) * clocks.scale;
  clocks.now += clocks.delta;
}

bool Clock::BeginStep() {
  // Step times come from the count, so no error adds up, and the small tolerance keeps rounding
  // from putting off a step that is just due. At 0.05 s the steps for 0.02 and 0.04 run and 0.06
  // waits, which leaves a StepFraction of 0.5.
  clocks.inStep = (clocks.steps + 1) * kExactStep <= clocks.now + 1e-6;
  clocks.steps += clocks.inStep;
  return clocks.inStep;
}

void Clock::EndStep() { clocks.inStep = false; }

float Time::Delta() { return clocks.inStep ? kStep : static_cast<float>(clocks.delta); }
double Time::Now() { return clocks.inStep ? clocks.steps * kExactStep : clocks.now; }
float Time::RealDelta() { return static_cast<float>(clocks.realDelta); }
double Time::RealNow() { return clocks.realNow; }
float Time::StepFraction() { return Clamp01(static_cast<float>(clocks.now / kExactStep - clocks.steps)); }
int64_t Time::FrameCount() { return clocks.frames; }
float Time::Scale() { return clocks.scale; }
void Time::SetScale(float scale) { clocks.scale = std::max(scale, 0.f); }

DateTime DateTime::UtcNow() {
  // A simulated calendar follows real time, so pausing or scaling the game doesn't affect it.
  DateTime now = clocks.simulatedStart ? clocks.simulatedStart->AddSeconds(clocks.realNow) : MachineTime();
  return now.AddSeconds(clocks.skipped);
}

DateTime DateTime::AddSeconds(double seconds) const {
  // Both ends are reached in ticks before any conversion: a double beyond int64_t does not convert.
  double step = std::clamp(seconds * kTicksPerSecond, -static_cast<double>(kLastTicks),
                           static_cast<double>(kLastTicks));
  // With both terms held to kLastTicks, about 3.2e18, their sum fits in int64_t before the final
  // clamp.
  int64_t from = std::clamp<int64_t>(ticks, 0, kLastTicks);
  return {std::clamp<int64_t>(from + (std::isnan(step) ? 0 : static_cast<int64_t>(step)), 0, kLastTicks)};
}

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
  std::tm fields{.tm_sec = second,
                 .tm_min = minute,
                 .tm_hour = hour,
                 .tm_mday = day,
                 .tm_mon = month - 1,
                 .tm_year = year - 1900};
  // timegm carries fields that are out of range: 30 February 2024 becomes 1 March.
  return {kUnixEpochTicks + timegm(&fields) * kTicksPerSecond};
}

void DateTime::Skip(double seconds) { clocks.skipped += seconds; }

DateTime DateTime::ToLocal() const {
  std::tm fields{};
  std::time_t seconds = UnixSeconds(*this);
  localtime_r(&seconds, &fields);
  return AddSeconds(static_cast<double>(fields.tm_gmtoff));
}

DateTime DateTime::ToUtc() const {
  std::tm fields = Calendar(*this);
  // mktime reads the fields as local time, and -1 lets it work out whether daylight saving
  // applies. In a zone three hours behind UTC, 12:00 comes back as 15:00 UTC, so three hours are
  // added.
  fields.tm_isdst = -1;
  return AddSeconds(static_cast<double>(std::mktime(&fields) - UnixSeconds(*this)));
}

std::string DateTime::Format(std::string_view pattern) const {
  std::tm fields = Calendar(*this);
  std::string text = Text::Replace(pattern, "yyyy", fmt::format("{:04}", fields.tm_year + 1900));
  const std::pair<const char*, int> parts[] = {{"MM", fields.tm_mon + 1},
                                               {"dd", fields.tm_mday},
                                               {"HH", fields.tm_hour},
                                               {"mm", fields.tm_min},
                                               {"ss", fields.tm_sec}};
  // Marks are case-sensitive, MM for months and mm for minutes. The values put in are digits, so a
  // later mark can't match them.
  for (auto [mark, value] : parts) text = Text::Replace(text, mark, fmt::format("{:02}", value));
  return text;
}

}  // namespace korvo
