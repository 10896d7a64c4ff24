// Mouse and fingers on screens. An event goes to the topmost graphic under the pointer, or else to its
// nearest ancestor that has a listener for that kind of event.
#pragma once

#include "platform/ui/Rect.h"

namespace korvo::ui {

struct PointerEvent {
  int pointer = -1;                     ///< a finger, or -1 for the mouse
  Vec2 position, delta, pressPosition;  ///< window pixels
  float wheel = 0;
};

/// The base of everything that reacts to the pointer; it may also be added on its own and listened to.
class PointerArea : public Component {
 public:
  Event<const PointerEvent&> onDown, onUp, onTap, onEnter, onExit, onBeginDrag, onDrag, onEndDrag, onWheel;
};

/// The object of the topmost graphic that takes the pointer there.
Object* HitTest(Vec2 screenPoint);
bool PointerOverScreen(int pointer = -1);

// Pretend pointer events, sent to every PointerArea of the object, active or not.
void SendDown(Object& target);
void SendUp(Object& target);
void SendTap(Object& target);

}  // namespace korvo::ui
