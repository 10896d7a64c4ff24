// The slot for a dedicated steering-wheel provider. Wheels are read as joysticks through the action table
// instead, so this one gives no input and switches itself off.
#pragma once

#include "platform/dynamics/VehicleInput.h"

namespace korvo {

class VolanteConfigPC : public VehicleInputProvider {
 protected:
  void OnCreate() override { SetEnabled(false); }
};

}  // namespace korvo
