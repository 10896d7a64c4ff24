/*
 * Polls the controls once a frame and passes their state on, keeping nothing between frames.
 */
#include "controls/MobileInput.h"

#include "controls/FixedTouchField.h"
#include "controls/JoyStick.h"
#include "vehicle/onfoot/CharacterControl.h"
#include "vehicle/onfoot/FreeCam.h"

namespace korvo {

void MobileInput::OnFrame() {
  const Vec2 keys = DirectionKeys();
  // Keys override the joystick; normalized, a diagonal is no faster than a straight line.
  fps->RunAxis = keys == Vec2() ? Vec2(joyStick->InputDirection) : Normalized(keys);
  fps->LookAxis = {TouchField->x, TouchField->y};
  if (freeCam) freeCam->LookAxis = fps->LookAxis;
}

}  // namespace korvo
