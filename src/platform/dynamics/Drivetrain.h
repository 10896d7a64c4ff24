// Carries the engine's torque through the clutch, the gearbox and the differentials to the wheels.
#pragma once

#include "platform/dynamics/Vehicle.h"

namespace korvo {

class Drivetrain {
 public:
  /// One physics step; off the road (while the body is kinematic) the engine runs free.
  void Step(Vehicle& vehicle, bool onRoad);

 private:
  struct Output {
    Wheel* wheel;
    float share;
  };

  void ShareTorque(const Vehicle& vehicle);
  void AdvanceShift(Vehicle& vehicle);
  void PressPedal(const Vehicle& vehicle);
  /// 0..1
  float Engagement(const Vehicle& vehicle) const;
  bool MayLock(const Vehicle& vehicle) const;
  /// Gives the torque that the slipping clutch passes, and locks it once the speeds meet.
  float Slip(Vehicle& vehicle, float engineTorque);

  std::vector<Output> outputs;
  float ratio = 0;
  float shaft = 0;  ///< rad/s on the gearbox's side of the clutch
  float pedal = 0;  ///< the throttle as the engine gets it
  float bite = 0;   ///< 0..1, rising after a gear goes in
  bool locked = false;
};

}  // namespace korvo
