// Feeds the engine, which dies when the tank is dry.
#pragma once

#include "platform/dynamics/Vehicle.h"

namespace korvo {

class FuelTank : public VehicleModule {
 public:
  float capacity = 400;  ///< litres
  float amount = 200;    ///< litres; may exceed the capacity
  /// The map is far smaller than the country it stands for, so fuel goes faster than in life.
  float consumptionScale = 6;

  /// Litres an hour, now.
  float Consumption() const;

 protected:
  void OnStep() override;

 private:
  float burnt = 0;  ///< litres not yet taken from the amount
};

}  // namespace korvo
