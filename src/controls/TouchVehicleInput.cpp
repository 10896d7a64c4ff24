/*
 * Answers the vehicle's polls from the chosen input types, working out each value on demand.
 * Steering and pedals choose their source separately, so tilt steering can go with button pedals.
 */
#include "controls/TouchVehicleInput.h"

#include "platform/input/Input.h"
#include "platform/render/Graphics.h"

namespace korvo {
namespace {

/// Where the screen is being touched, -1..1 from its centre; zero when it is not.
Vec2 TouchedPoint() {
  if (Input::Touches().empty() && !Input::MouseHeld()) return {};
  Vec2 point = Input::Touches().empty() ? Input::MousePosition() : Input::Touches().front().position;
  // On a screen 1000 pixels wide, x = 750 gives 0.75 * 2 - 1 = 0.5, and x = 250 gives -0.5.
  return point / Graphics::ScreenSize() * 2.f - 1.f;
}

}  // namespace

float TouchVehicleInput::Steering() {
  switch (steeringInputType) {
    case SteeringInput::Tilt:
      return Input::Tilt().x * tiltSensitivity;
    case SteeringInput::Wheel:
      return steeringWheel ? steeringWheel->Value() : 0;
    case SteeringInput::Buttons:
      // Left wins when both buttons are held.
      return IsHeld(steerLeftButton) ? -1 : IsHeld(steerRightButton);
    case SteeringInput::Screen:
      return TouchedPoint().x;
    case SteeringInput::None:
      break;
  }
  return 0;
}

float TouchVehicleInput::Pedal(const TouchButton* button, float direction) const {
  switch (verticalInputType) {
    case VerticalInput::Tilt:
      return Clamp01(direction * Input::Tilt().y * tiltSensitivity);
    case VerticalInput::Buttons:
      return IsHeld(button);
    case VerticalInput::Screen:
      // The sign splits one axis between two pedals: a touch at y = -0.3 gives the throttle 0 and
      // the brake 0.3.
      return Clamp01(direction * TouchedPoint().y);
    case VerticalInput::None:
      break;
  }
  return 0;
}

}  // namespace korvo
