// Hands the joystick, the direction keys and the look area to the walker and the photo camera.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class CharacterControl;
class FixedTouchField;
class FreeCam;
class JoyStick;

class MobileInput : public Component {
 public:
  Ref<JoyStick> joyStick;
  Ref<FixedTouchField> TouchField;
  Ref<FreeCam> freeCam;  ///< the menu has none
  Ref<CharacterControl> fps;

 protected:
  void OnFrame() override;
  /// After the look area and before those that it feeds.
  int Order() const override { return -15; }
};

}  // namespace korvo
