// The engine of a traffic car, heard from close by: a loop whose pitch climbs with the speed through the
// gears and whose loudness follows the throttle.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/traffic/TrafficCarController.h"

namespace korvo {

class TrafficSound : public Component {
 public:
  /// A positional loop that plays when enabled.
  Ref<AudioSource> engine;
  int gears = 5;
  float gearSpan = 24;         ///< km/h of each gear
  float idlePitch = 0.65f;     ///< at a standstill
  float topPitch = 1.5f;       ///< just before a change up
  float afterChange = 0.62f;   ///< share of the top pitch just after a change up
  float loudness = 0.7f;       ///< with the throttle wide open
  float coastingShare = 0.4f;  ///< of the loudness, with the foot off

  /// The pitch at that speed, in km/h.
  float PitchAt(float kmh) const;

 protected:
  void OnCreate() override { car = Get<TrafficCarController>(); }
  void OnFrame() override;

 private:
  Ref<TrafficCarController> car;
  float load = 0;  ///< throttle, eased
};

}  // namespace korvo
