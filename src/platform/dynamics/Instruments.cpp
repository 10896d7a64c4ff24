/*
 * Eases needles and the cab's steering wheel towards the vehicle's readings each frame, turning
 * them from their authored rotations.
 */
#include "platform/dynamics/Instruments.h"

#include "platform/dynamics/FuelTank.h"
#include "platform/ui/Image.h"

namespace korvo {
namespace {

constexpr float kNeedleRate = 10, kWheelRate = 18;  ///< 1/s

}  // namespace

void Needle::Show(float reading) {
  if (!object) return;
  // Taken once, before the first turn, so that turns never add up.
  if (!authored) authored = object->LocalRotation();
  // The exponential makes the swing independent of frame rate: about 63% of the way in 0.1 s.
  shown = Lerp(shown, Clamp01(reading / fullScale), 1 - std::exp(-kNeedleRate * Time::Delta()));
  object->SetLocalRotation(*authored * AngleAxis(Lerp(startAngle, endAngle, shown), axis));
}

void Gauges::Show(const Vehicle& vehicle) {
  speed.Show(vehicle.Speed() * kKmhPerMps);
  rpm.Show(vehicle.engine.Rpm());
  if (vehicle.fuel) fuel.Show(vehicle.fuel->amount / vehicle.fuel->capacity);
}

void IndicatorLamp::SetOn(bool lit) {
  on = lit;
  if (graphic) graphic->color = on ? onColor : offColor;
  if (glow) glow->SetActive(on);
}

void CabInstruments::OnStart() {
  vehicle = Owner().GetInParents<Vehicle>();
  if (steeringWheel) wheelAtRest = steeringWheel->LocalRotation();
}

void CabInstruments::OnFrame() {
  if (!vehicle) return;
  gauges.Show(*vehicle);
  wheelAngle =
      Lerp(wheelAngle, vehicle->steering.Angle() * steeringRatio, 1 - std::exp(-kWheelRate * Time::Delta()));
  // Steering is positive to the right, and a negative turn is clockwise to the driver.
  if (steeringWheel) steeringWheel->SetLocalRotation(wheelAtRest * AngleAxis(-wheelAngle, kForward));
}

}  // namespace korvo
