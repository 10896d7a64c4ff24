// The part of the screen that is held to look around, and the mouse as the cameras read it.
#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Pointer.h"

namespace korvo {

class OrbitTouchArea : public ui::PointerArea {
 public:
  OrbitTouchArea() {
    onDown.Bind(*this, [this](const ui::PointerEvent&) { pressing = true; });
    onUp.Bind(*this, [this](const ui::PointerEvent&) { pressing = false; });
  }

  bool pressing = false;
  float input = 0;

 protected:
  void OnDisable() override {
    pressing = false;
    input = 0;
  }
};

/// This frame's movement of the mouse, at ten pixels to the unit.
inline Vec2 MouseAxes() { return Input::MouseDelta() * 0.1f; }
/// This frame's turn of its wheel, at ten notches to the unit.
inline float MouseScrollAxis() { return Input::MouseWheel() * 0.1f; }

}  // namespace korvo
