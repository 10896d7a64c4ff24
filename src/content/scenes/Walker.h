// The player on foot, as the world and the menu both have it.
#pragma once

#include "platform/scene/Object.h"

namespace korvo {

class Camera;
class CharacterControl;
class FixedTouchField;
class JoyStick;
class MobileInput;

/// m from the walker's origin down to its feet.
inline constexpr float kWalkerHalfHeight = 1;

/// Builds it, switched off, with its buttons on `canvas`. The input is on `canvas`'s parent.
MobileInput& BuildWalker(Object& canvas, JoyStick& stick, FixedTouchField& lookArea);

/// A camera that takes the view from the scene's main one while it is active.
Camera& AddOtherCamera(Object& object, int priority);

}  // namespace korvo
