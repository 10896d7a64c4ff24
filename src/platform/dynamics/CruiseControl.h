// Holds a speed with the throttle. The brake pedal switches it off; it waits, still on, while the vehicle is
// out of a forward gear, under the handbrake or slower than a walk.
#pragma once

#include "platform/dynamics/Vehicle.h"

namespace korvo {

class CruiseControl : public VehicleModule {
 public:
  float target = 0;  ///< m/s
  bool active = false;

  /// Moves the target, within 20..120 km/h, and switches on.
  void Adjust(int kmh);
  /// 0..1
  float Throttle() const { return throttle; }

 protected:
  void OnStep() override;

 private:
  float throttle = 0;
  float trim = 0;  ///< the throttle that the road has been found to need
};

}  // namespace korvo
