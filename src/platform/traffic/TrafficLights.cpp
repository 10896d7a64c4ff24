/*
 * Switches a car's lamp objects to match its state each late frame, with the brake signal held
 * briefly after the pedal is released. The beam on the road follows a stricter test of its own.
 */
#include "platform/traffic/TrafficLights.h"

namespace korvo {

void ShowLamps(const std::vector<TrafficLamp>& lamps, const TrafficCarController& car, bool braking,
               bool brakeByDay) {
  bool blink = !car.crashed && car.indicatorTimer < 0.5f;
  for (const auto& [object, type] : lamps) {
    if (!object) continue;
    // Night is the starting value: indicators replace it, so they stay dark at night unless
    // blinking, while brake lamps can only add to it. `lightsOn` overrules them all below.
    bool on = car.night;
    if (type == TrafficLightType::LeftIndicator) on = blink && car.wantsLeft;
    if (type == TrafficLightType::RightIndicator) on = blink && car.wantsRight;
    if (type == TrafficLightType::Brake) {
      on |= braking && brakeByDay;
      if (Vec3 scale(braking ? 0.3f : 0.15f); object->LocalScale() != scale) object->SetLocalScale(scale);
    }
    object->SetActive(on && car.lightsOn);
  }
}

void TrafficLights::OnLateFrame() {
  constexpr double kAfterglow = 0.4;  // s, so that dabs at the pedal do not flicker
  if (car->brake > kLampBrakeInput) brakingUntil = Time::Now() + kAfterglow;
  ShowLamps(lamps, *car, Time::Now() < brakingUntil, true);
  bool lit = car->night && car->lightsOn && car->detailed && car->lightsRoad && !car->crashed;
  if (beam && beam->Enabled() != lit) beam->SetEnabled(lit);
}

}  // namespace korvo
