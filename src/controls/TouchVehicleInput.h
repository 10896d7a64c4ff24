// Drives any vehicle from on-screen controls. Every control is optional.
#pragma once

#include "controls/TouchButton.h"
#include "controls/TouchSteeringWheel.h"
#include "platform/dynamics/VehicleInput.h"

namespace korvo {

/// Its object must stay active when the controls are hidden, because keys still press them.
class TouchVehicleInput : public VehicleInputProvider, public TouchControl {
 public:
  enum class SteeringInput { None, Tilt, Wheel, Buttons, Screen };
  enum class VerticalInput { None, Tilt, Buttons, Screen };

  SteeringInput steeringInputType = SteeringInput::Wheel;
  VerticalInput verticalInputType = VerticalInput::Buttons;
  float tiltSensitivity = 1.5f;
  Ref<TouchSteeringWheel> steeringWheel;

  Ref<TouchButton> throttleButton, brakeButton, steerLeftButton, steerRightButton;
  Ref<TouchButton> shiftUpButton, shiftDownButton, handbrakeButton, engineStartStopButton;
  /// A beam button with click listeners is theirs: they, and not this provider, then write the vehicle's
  /// `input.lowBeam` and `input.highBeam`.
  Ref<TouchButton> lowBeamLightsButton, highBeamLightsButton;
  Ref<TouchButton> extraLightsButton, hazardLightsButton, leftBlinkerButton, rightBlinkerButton;
  Ref<TouchButton> hornButton, cruiseControlButton, boostButton, flipOverButton, trailerAttachDetachButton;

  float Throttle() override { return Pedal(throttleButton, 1); }
  float Brakes() override { return Pedal(brakeButton, -1); }
  float Steering() override;
  float Handbrake() override { return IsHeld(handbrakeButton); }
  bool Horn() override { return IsHeld(hornButton); }
  bool EngineStartStop() override { return WasClicked(engineStartStopButton); }
  bool LowBeam() override { return WasClicked(lowBeamLightsButton) && lowBeamLightsButton->onClick.Empty(); }
  bool HighBeam() override {
    return WasClicked(highBeamLightsButton) && highBeamLightsButton->onClick.Empty();
  }
  bool HazardLights() override { return WasClicked(hazardLightsButton); }
  bool LeftBlinker() override { return WasClicked(leftBlinkerButton); }
  bool RightBlinker() override { return WasClicked(rightBlinkerButton); }
  bool TrailerAttachDetach() override { return WasClicked(trailerAttachDetachButton); }
  bool ShiftUp() override { return WasClicked(shiftUpButton); }
  bool ShiftDown() override { return WasClicked(shiftDownButton); }
  bool CruiseControl() override { return WasClicked(cruiseControlButton); }
  bool FlipOver() override { return WasClicked(flipOverButton); }

 protected:
  static bool IsHeld(const TouchButton* button) { return button && button->isPressed; }
  static bool WasClicked(const TouchButton* button) { return button && button->hasBeenClicked; }

  void OnFrame() override { TouchButton::SettleHidden(); }
  int Order() const override { return TouchButton::kOrder; }

 private:
  /// `direction` is 1 for the pedal that tilting or touching upwards presses, -1 for the other.
  float Pedal(const TouchButton* button, float direction) const;
};

/// The on-screen buttons that concern the scene rather than the vehicle.
class TouchSceneInput : public Component {
 public:
  Ref<TouchButton> changeCameraButton, changeVehicleButton;
};

}  // namespace korvo
