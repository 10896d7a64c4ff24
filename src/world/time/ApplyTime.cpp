/*
 * Turns a room's start hour and age into a date and time, kept in statics until OnStart hands them
 * to the scene's sky.
 */
#include "world/time/ApplyTime.h"

#include "platform/core/Log.h"
#include "platform/sky/Sky.h"

namespace korvo {

DateTime ApplyTime::GetTime(bool locked, double seconds, int startHours) {
  // A locked room ignores its age: startHours 6 stays at 06:00.
  return DateTime::Of(2021, 6, 15).AddSeconds(startHours * 3600.0 + (locked ? 0 : seconds * Sky::kSpeed));
}

void ApplyTime::SetTime(int startHours, bool locked, uint32_t seconds) {
  Log::Info("TIME: {0} | {1} | {2}", startHours, locked ? "True" : "False", seconds);
  time = GetTime(locked, seconds, startHours);
  progressTime = !locked;
}

void ApplyTime::SetTime(int startHours, bool locked, DateTime createdat) {
  // A creation time ahead of this machine's clock gives negative seconds, which uint32_t cannot
  // hold; the clamp makes them 0.
  SetTime(
      startHours, locked,
      static_cast<uint32_t>(std::clamp<double>(DateTime::UtcNow().SecondsSince(createdat), 0, UINT32_MAX)));
}

void ApplyTime::OnStart() {
  tsky->SetDateTime(time);
  tsky->progressTime = progressTime;
}

}  // namespace korvo
