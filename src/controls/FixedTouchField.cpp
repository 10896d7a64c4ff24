/*
 * Pointer events only record where the finger is; OnFrame then publishes the distance covered
 * since the frame before.
 */
#include "controls/FixedTouchField.h"

namespace korvo {

FixedTouchField::FixedTouchField() {
  onDown.Bind(*this, [this](const ui::PointerEvent& event) {
    Follow(event);
    // A new touch starts with no movement, or the view would jump from where the last one ended.
    lastPos = currentPos;
  });
  onDrag.Bind(*this, &FixedTouchField::Follow);
  onUp.Bind(*this, [this](const ui::PointerEvent&) { Lift(); });
}

void FixedTouchField::OnFrame() {
  if (!drag) return;
  Vec2 delta = sensi * (currentPos - std::exchange(lastPos, currentPos));
  x = delta.x;
  y = delta.y;
}

void FixedTouchField::Follow(const ui::PointerEvent& event) {
  currentPos = Get<ui::Rect>()->ToLocal(event.position);
  drag = true;
}

void FixedTouchField::Lift() {
  x = y = 0;
  drag = false;  // or every frame would wipe what the controller writes
}

}  // namespace korvo
