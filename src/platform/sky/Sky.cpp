/*
 * Runs the clock and paints the world from it. OnFrame advances the time and OnLateFrame paints,
 * so changes made to the hour or weather in between show in the same frame. The clock is a date at
 * midnight plus seconds since then, and MoveTo keeps those seconds below one day.
 */
#include "platform/sky/Sky.h"

#include "platform/render/Graphics.h"
#include "platform/sky/Daylight.h"

namespace korvo {
namespace {

constexpr double kHour = 3600, kDay = 24 * kHour;  ///< s

Ref<Sky> instance;

}  // namespace

Sky* Sky::Instance() { return instance; }

DateTime Sky::Now() const { return {date.ticks + std::llround(seconds * DateTime::kTicksPerSecond)}; }

void Sky::SetDateTime(DateTime moment) {
  date = moment.Midnight();
  seconds = static_cast<double>(moment.ticks - date.ticks) / DateTime::kTicksPerSecond;
}

// The cast to float can round up: 12.99999999 would become 13, and the cap returns the largest
// float below it. The same cap keeps the result under 24.
float Sky::Hour() const {
  // Rounding must not reach the next hour before the clock does.
  double hour = seconds / kHour;
  return std::min(static_cast<float>(hour), std::nextafter(static_cast<float>(std::floor(hour) + 1), 0.f));
}

// Floor also wraps negative hours: -1 becomes 23, and 25 becomes 1.
void Sky::SetHour(float hour) { MoveTo((hour - std::floor(hour / 24.0) * 24) * kHour); }

bool Sky::IsNight() const { return TowardsSun(Hour()).y < 0; }

void Sky::MoveTo(double newSeconds) {
  if (!std::isfinite(newSeconds)) return;
  // Compared before the day is taken off, so midnight counts as a change from 23 to 24.
  bool newHour = std::floor(newSeconds / kHour) != std::floor(seconds / kHour);
  double days = std::floor(newSeconds / kDay);
  date.ticks += static_cast<int64_t>(days) * DateTime::kTicksPerDay;
  seconds = std::min(newSeconds - days * kDay, std::nextafter(kDay, 0));
  // Raised last, so listeners already read the new date and time.
  if (newHour) onHour.Raise();
}

void Sky::OnCreate() {
  instance = this;
  if (light) return;
  light = Owner().AddChild("Sun").Add<Light>();
  light->kind = Light::Kind::Sun;
  light->shadows = Shadows::Soft;
}

void Sky::OnEnable() { Paint(); }

void Sky::OnFrame() {
  if (progressTime) MoveTo(seconds + Time::Delta() * kSpeed);
}

void Sky::OnLateFrame() { Paint(); }

void Sky::OnDestroy() {
  // The next scene must not inherit this one's night, unless its own sky has already taken over.
  if (instance.Get() != this) return;
  instance = nullptr;
  PaintAir(Daylight(), Graphics::Air());
}

void Sky::Paint() {
  Daylight daylight = DaylightAt(Hour(), weather);
  PaintAir(daylight, Graphics::Air());
  Graphics::Settings().cloudQuality = std::clamp(cloudQuality, 0, 2);
  if (!light) return;
  light->Owner().SetRotation(LookRotation(-daylight.toLight));
  light->color = daylight.lightColor;
  light->intensity = daylight.lightIntensity;
}

}  // namespace korvo
