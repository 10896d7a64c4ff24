// Keyboard, mouse and touch, as they stand this frame. Positions are window pixels from the bottom left.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace korvo {

enum class MouseButton { Left, Right, Middle };

struct Touch {
  enum class Phase { Began, Moved, Still, Ended };
  int id = 0;
  Vec2 position, delta;
  Phase phase = Phase::Began;
  double began = 0;  ///< s on the real clock, when the finger came down
};

/// Something that a person did. The window's events and a script's go through the same queue.
struct InputEvent {
  enum class Kind {
    KeyDown,
    KeyUp,
    Text,
    MouseMove,
    MouseDown,
    MouseUp,
    Wheel,
    TouchDown,
    TouchMove,
    TouchUp
  };
  Kind kind;
  std::string text;  ///< a key's name, or what was typed
  Vec2 position;     ///< for Wheel, the notches turned
  int index = 0;     ///< a MouseButton or a finger
  /// s on the real clock when it happened; pushed without one, it happened when it was pushed.
  double time = -1;
};

namespace Input {

/// Seen from the next frame. A press and its release within one frame still count as a press.
void Push(InputEvent event);

/// Every key, by the name under which bindings store it: "W", "Space", "Digit1", "LeftShift", "F12".
const std::vector<std::string>& KeyNames();
/// While a text field has the keyboard, only it sees keys other than "Escape", "Enter" and "F1" to "F12".
bool KeyHeld(std::string_view key);
bool KeyDown(std::string_view key);
bool KeyUp(std::string_view key);

Vec2 MousePosition();
Vec2 MouseDelta();
/// Notches turned away from the player.
float MouseWheel();
bool MouseHeld(MouseButton button = MouseButton::Left);
bool MouseDown(MouseButton button = MouseButton::Left);
/// When the button last went down, in s on the real clock: the moment of the press itself, which a slow
/// frame may have seen long after. Quick clicks are timed by this.
double MousePressTime(MouseButton button = MouseButton::Left);
/// When the event being handled happened, such as the click that a button answers; outside of one, the
/// frame's moment. s on the real clock.
double EventTime();
const std::vector<Touch>& Touches();
/// The device's tilt in g; zero without a sensor.
Vec3 Tilt();

std::string Clipboard();
void SetClipboard(const std::string& text);

}  // namespace Input
}  // namespace korvo
