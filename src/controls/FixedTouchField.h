// An area of the screen that turns dragging into looking around.
#pragma once

#include "platform/ui/Pointer.h"

namespace korvo {

class FixedTouchField : public ui::PointerArea {
 public:
  FixedTouchField();

  float sensi = 0.2f;
  /// This frame's movement in canvas units, times `sensi`. A controller writes them too.
  float x = 0, y = 0;

 protected:
  void OnFrame() override;
  void OnDisable() override { Lift(); }
  /// Before whoever reads the movement.
  int Order() const override { return -20; }

 private:
  void Follow(const ui::PointerEvent& event);
  void Lift();

  bool drag = false;
  Vec2 lastPos, currentPos;
};

}  // namespace korvo
