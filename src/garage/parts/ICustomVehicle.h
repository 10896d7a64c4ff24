// A vehicle whose wheels can be painted, axle by axle.
#pragma once

#include "platform/core/Color.h"

namespace korvo {

class ICustomVehicle {
 public:
  virtual ~ICustomVehicle() = default;

  virtual int AxisCount() const = 0;
  /// Shows the colour without storing it.
  virtual void SetupWheelColor(int axis, Color color) = 0;
  virtual void SaveWheelColor(int axis, Color color) = 0;
  virtual Color GetWheelColor(int axis) const = 0;
};

}  // namespace korvo
