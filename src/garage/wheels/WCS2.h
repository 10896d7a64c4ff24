// On an accessory: gives the vehicle's wheels their inflator caps or covers for as long as it is shown.
#pragma once

#include "garage/wheels/WheelStyles.h"
#include "platform/scene/Component.h"

namespace korvo {

class CustomTrailer;
class CustomTruck;

class WCS2 : public Component {
 public:
  Ref<CustomTruck> customtruck;
  Ref<CustomTrailer> customtrailer;
  Slot2 tipo = Slot2::None;

 protected:
  void OnEnable() override { Dress(tipo); }
  void OnStart() override { Dress(tipo); }
  void OnDisable() override { Dress(Slot2::None); }

 private:
  void Dress(Slot2 style);
};

}  // namespace korvo
