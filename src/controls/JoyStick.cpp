/*
 * Turns press and drag into a direction at most 1 long and moves the handle with it; release sets
 * both back to zero.
 */
#include "controls/JoyStick.h"

namespace korvo {

JoyStick::JoyStick() {
  onDown.Bind(*this, &JoyStick::Follow);
  onDrag.Bind(*this, &JoyStick::Follow);
  onUp.Bind(*this, [this](const ui::PointerEvent&) { Point({}); });
}

void JoyStick::Follow(const ui::PointerEvent& event) {
  const ui::Rect& jsContainer = *Get<ui::Rect>();
  // On an image 300 units wide, a touch 75 right of the centre gives 2 * 75 / 300 = 0.5.
  Vec2 direction = 2.f * jsContainer.ToLocal(event.position) / jsContainer.Size();
  Point(Length(direction) > 1 ? Normalized(direction) : direction);
}

void JoyStick::Point(Vec2 direction) {
  InputDirection = {direction, 0};
  Owner().Child(0).Get<ui::Rect>()->position = direction * Get<ui::Rect>()->Size() / 3.f;
}

}  // namespace korvo
