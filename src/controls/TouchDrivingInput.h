// The driving screen's input provider, and the place where the truck's equipment finds its controls.
// Equipment shows its state through the colour of a button's own image (`Background()`), which is its icon.
#pragma once

#include "controls/TouchVehicleInput.h"
#include "platform/ui/Label.h"

namespace korvo {

class TouchDrivingInput : public TouchVehicleInput {
 public:
  enum DirectionMode { kButtons, kWheel, kTilt };

  /// Absent in scenes without a driving screen.
  static inline Ref<TouchDrivingInput> instance;

  Ref<TouchButton> enginebrakeButton;
  Ref<TouchButton> animations;   ///< doors or siren
  Ref<TouchButton> hornButton1;  ///< of the tilt mode
  Ref<TouchButton> hornButton2;  ///< of the wheel mode
  Ref<TouchButton> cabinLightButton, flashLightsButton, barraLimpaButton, wipers;
  Ref<TouchButton> trailerAttachDetachButton1;
  Ref<TouchButton> btnGuincho;

  // The air suspension.
  Ref<ui::Button> buttonSusp;
  Ref<TouchButton> changeAxisSuspension, buttonReset, eixoBtn;
  Ref<ui::Slider> airSuspensionSlider;
  Ref<ui::Label> axisSuspText;

  // The truck wash. The two objects carry a TouchButton each.
  Ref<Object> buttonVapUse, buttonUsePretin;
  Ref<TouchButton> btnVapPickUp;

  /// A number that is no DirectionMode changes nothing and is logged as a warning.
  void SetDirectionMode(int mode);
  /// Holds the handbrake control for a moment, unless that is already happening.
  void ActiveHandbrake();

  float Handbrake() override { return pulsoHandbrake ? 1 : TouchVehicleInput::Handbrake(); }
  bool Horn() override { return TouchVehicleInput::Horn() || IsHeld(hornButton1) || IsHeld(hornButton2); }
  bool TrailerAttachDetach() override {
    return TouchVehicleInput::TrailerAttachDetach() || WasClicked(trailerAttachDetachButton1);
  }

 protected:
  void OnCreate() override { instance = this; }

 private:
  Routine PulsoHandbrake();

  bool pulsoHandbrake = false;
  TaskHandle pulseRoutine;
};

}  // namespace korvo
