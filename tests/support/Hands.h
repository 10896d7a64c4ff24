// A fixture that works the keyboard, the mouse and fingers. Each action lets one frame pass.
#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Rect.h"
#include "support/EngineTest.h"

namespace korvo {

class HandsTest : public EngineTest {
 protected:
  using Kind = InputEvent::Kind;

  void Do(InputEvent event) {
    Input::Push(std::move(event));
    Frames();
  }
  void Hold(const std::string& key) { Do({Kind::KeyDown, key}); }
  void Release(const std::string& key) { Do({Kind::KeyUp, key}); }
  void Tap(const std::string& key) {
    Hold(key);
    Release(key);
  }
  void Mouse(Kind kind, Vec2 position) { Do({.kind = kind, .position = position}); }
  void Finger(int finger, Kind kind, Vec2 position) {
    Do({.kind = kind, .position = position, .index = finger});
  }
  void Click(Vec2 position) {
    Mouse(Kind::MouseDown, position);
    Mouse(Kind::MouseUp, position);
  }
  void Click(const Component& control) { Click(CenterOf(control)); }
  static Vec2 CenterOf(const Component& control) { return control.Get<ui::Rect>()->ScreenCenter(); }
};

}  // namespace korvo
