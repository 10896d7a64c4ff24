// The panel that chooses how the screen steers and how sensitive tilting is, and remembers both.
#pragma once

#include "controls/TouchDrivingInput.h"

namespace korvo {

class ControllSettings : public Component {
 public:
  static constexpr const char* DIRECTION_MODE_PREF = "DirectionMode";
  static constexpr const char* SENSITIVITY_PREF = "Sensitivity";

  Ref<TouchDrivingInput> mobileVehicleInput;
  Ref<ui::Slider> sliderSensitivity;
  Ref<ui::Label> txtSliderSensitivity;

  void SetDirectionMode(int mode);
  void AdjustSensitivity();

 protected:
  void OnStart() override;

 private:
  bool CheckInput() const;
  void ShowSensitivity();
};

}  // namespace korvo
