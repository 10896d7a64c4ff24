// An on-screen joystick: a round image with its pivot at the centre, whose first child is the handle.
#pragma once

#include "platform/ui/Pointer.h"

namespace korvo {

class JoyStick : public ui::PointerArea {
 public:
  JoyStick();

  /// x sideways and y forward, at most 1 long. A controller writes it too.
  Vec3 InputDirection;

 private:
  void Follow(const ui::PointerEvent& event);
  void Point(Vec2 direction);
};

}  // namespace korvo
