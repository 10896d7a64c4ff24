/*
 * Adds up how far each drag moves the pointer's bearing around the hub, within maxAngle either
 * way, and runs the wheel back to the centre while it is not held.
 */
#include "controls/TouchSteeringWheel.h"

namespace korvo {
namespace {

/// Near the hub a tiny movement would spin the wheel.
constexpr float kHubRadius = 20;  ///< units

// With x before y the bearing runs clockwise from straight up: (0, 1) gives 0 and (1, 0) gives 90.
float Bearing(Vec2 spoke) { return std::atan2(spoke.x, spoke.y) * kRadToDeg; }

}  // namespace

TouchSteeringWheel::TouchSteeringWheel() {
  onDown.Bind(*this, [this](const ui::PointerEvent&) { held = true; });
  onUp.Bind(*this, [this](const ui::PointerEvent&) { held = false; });
  onDrag.Bind(*this, &TouchSteeringWheel::Turn);
}

void TouchSteeringWheel::Turn(const ui::PointerEvent& event) {
  const ui::Rect& rect = *Get<ui::Rect>();
  Vec2 hub = rect.ToLocal(rect.ScreenCenter());
  Vec2 from = rect.ToLocal(event.position - event.delta) - hub, to = rect.ToLocal(event.position) - hub;
  if (Length(from) > kHubRadius && Length(to) > kHubRadius)
    angle = Clamp(angle + DeltaAngle(Bearing(from), Bearing(to)), -maxAngle, maxAngle);
}

void TouchSteeringWheel::OnFrame() {
  if (!held) angle = MoveTowards(angle, 0, returnToCenterSpeed * Time::Delta());
  // The angle counts clockwise, a positive turn about z anticlockwise, hence the minus.
  if (rim) rim->SetLocalRotation(Euler(0, 0, -angle));
}

void TouchSteeringWheel::OnDisable() {
  // Without this, a wheel hidden in mid-drag could come back still held and never recentre.
  held = false;
  angle = 0;
}

}  // namespace korvo
