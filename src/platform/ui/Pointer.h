// Mouse and fingers on screens. An event goes to the topmost graphic under the pointer, or else to its
// nearest ancestor that has a listener for that kind of event.
#pragma once

#include "platform/ui/Rect.h"

namespace korvo::ui {

inline constexpr int kMouse = -1;
/// The pointer of the pretend events below.
inline constexpr int kPretendPointer = -2;

struct PointerEvent {
  int pointer = kMouse;                 ///< or a finger
  Vec2 position, delta, pressPosition;  ///< window pixels
  float wheel = 0;
};

/// The base of everything that reacts to the pointer; it may also be added on its own and listened to.
class PointerArea : public Component {
 public:
  Event<const PointerEvent&> onDown, onUp, onTap, onEnter, onExit, onBeginDrag, onDrag, onEndDrag, onWheel;

  /// While false it still stops presses, but hears nothing of them.
  virtual bool Usable() const { return Live(); }

 protected:
  friend class Screens;
  /// Brings its parts up to date with its state, after every layout.
  virtual void Arrange() {}
};

/// The object of the topmost graphic that takes the pointer there.
Object* HitTest(Vec2 screenPoint);
bool PointerOverScreen(int pointer = kMouse);

// Pretend pointer events, sent to every PointerArea of the object, active or not.
void SendDown(Object& target);
void SendUp(Object& target);
void SendTap(Object& target);

}  // namespace korvo::ui
