// The lamps of a traffic car: objects that are switched on while they shine.
#pragma once

#include "platform/render/Light.h"
#include "platform/traffic/TrafficCarController.h"

namespace korvo {

enum class TrafficLightType { Brake, LeftIndicator, RightIndicator, Headlight };

struct TrafficLamp {
  Ref<Object> gameObject;
  TrafficLightType lightType = TrafficLightType::Brake;
};

inline constexpr float kLampBrakeInput = 0.25f;  ///< above it, the brake lamps are bright

/// Brake lamps glow at night, and grow while `braking`; by day they show only with `brakeByDay`.
void ShowLamps(const std::vector<TrafficLamp>& lamps, const TrafficCarController& car, bool braking,
               bool brakeByDay);

class TrafficLights : public Component {
 public:
  std::vector<TrafficLamp> lamps;
  /// The light that the headlights throw on the road; only the cars near the camera cast it, to keep the
  /// lamps that each thing is drawn with few.
  Ref<Light> beam;

 protected:
  void OnCreate() override { car = Get<TrafficCarController>(); }
  void OnLateFrame() override;

 private:
  Ref<TrafficCarController> car;
  double brakingUntil = 0;
};

}  // namespace korvo
