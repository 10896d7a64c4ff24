#include "platform/dynamics/FuelTank.h"

namespace korvo {

float FuelTank::Consumption() const {
  constexpr float kLitresPerKilowattHour = 0.24f;
  return Host().engine.Power() / 1000 * kLitresPerKilowattHour * consumptionScale;
}

void FuelTank::OnStep() {
  // One step's fuel is near the precision of `amount`, so it is drawn in larger sips.
  constexpr float kSip = 0.005f;  ///< litres
  burnt += Consumption() / 3600 * Time::kStep;
  if (burnt >= kSip) amount = std::max(0.f, amount - std::exchange(burnt, 0));
}

}  // namespace korvo
