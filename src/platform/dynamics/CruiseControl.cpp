/*
 * Steers the throttle by the speed still missing plus a slowly learned trim; the drivetrain takes
 * whichever is larger, this throttle or the driver's.
 */
#include "platform/dynamics/CruiseControl.h"

namespace korvo {
namespace {

constexpr float kLeastKmh = 20, kMostKmh = 120;
constexpr float kWalkingSpeed = 1.5f;  ///< m/s
constexpr float kGain = 0.6f;          ///< throttle for each m/s too slow
constexpr float kTrimRate = 0.2f;      ///< the same, each second

}  // namespace

void CruiseControl::Adjust(int kmh) {
  // From a fresh target of 0, a step of 5 gives 20 km/h.
  target = Clamp(target * kKmhPerMps + static_cast<float>(kmh), kLeastKmh, kMostKmh) / kKmhPerMps;
  active = true;
}

void CruiseControl::OnStep() {
  const Vehicle& vehicle = Host();
  if (vehicle.input.brakes > 0.05f) active = false;
  bool able = vehicle.Enabled() && vehicle.engine.Running() && vehicle.transmission.Gear() > 0 &&
              vehicle.brakes.handbrake == 0 && vehicle.ForwardVelocity() > kWalkingSpeed;
  if (!active || !able) {
    throttle = trim = 0;
    return;
  }
  float shortfall = target - vehicle.ForwardVelocity();
  throttle = Clamp01(trim + kGain * shortfall);
  // Held at full throttle, or a long climb would wind the trim up and overshoot the target
  // afterwards.
  if (throttle < 1) trim = Clamp01(trim + kTrimRate * shortfall * Time::kStep);
}

}  // namespace korvo
