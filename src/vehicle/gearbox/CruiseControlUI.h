// The cruise control's panel: its target, the buttons that move it, and whether it is on.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class CruiseControl;
class TouchButton;
class Vehicle;
namespace ui {
class Label;
}

class CruiseControlUI : public Component {
 public:
  Ref<CruiseControl> cruiseControlModuleWrapper;
  Ref<TouchButton> cruiseControlButton, cruiseControlSpeedIncrease, cruiseControlSpeedDecrease;
  Ref<ui::Label> textSpeed, textBtnOnOff;

  /// Raises the truck's target by a step, which switches its cruise control on. Does nothing for a truck
  /// without one.
  void SetTruck(Vehicle* truck);
  void UpdateText();

 protected:
  void OnStep() override;

 private:
  void AdjustOnClick(TouchButton* button, int kmh);
};

}  // namespace korvo
