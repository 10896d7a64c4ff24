/*
 * Turns pointer events into clicks, switches and slider values, and tints a graphic to show the
 * state. Constructors bind the handlers, so a derived control keeps the press and hover tracking
 * of its base. Values go through a silent setter that stores and shows them; the loud one adds the
 * event when the value differs.
 */
#include "platform/ui/Controls.h"

namespace korvo::ui {
namespace {

constexpr float kNudgesPerRange = 20;

}  // namespace

Control::Control() {
  // Several pointers may hold it at once; it stays pressed until the last one lifts.
  onDown.Bind(*this, [this](const PointerEvent& event) { holders.push_back(event.pointer); });
  onUp.Bind(*this, [this](const PointerEvent& event) { std::erase(holders, event.pointer); });
  onEnter.Bind(*this, [this](const PointerEvent&) { hovered = true; });
  onExit.Bind(*this, [this](const PointerEvent&) { hovered = false; });
}

bool Control::Usable() const {
  if (!interactable || !Live()) return false;
  // One forbidding group on the object or above it is enough; a disabled group has no say.
  for (const Object* object = &Owner(); object; object = object->Parent())
    if (const Group* group = object->Get<Group>(); group && group->Enabled() && !group->interactable)
      return false;
  return true;
}

void Control::Arrange() {
  Graphic* graphic = tinted ? tinted.Get() : Background();
  if (!graphic || !tints) return;
  graphic->stateTint = !Usable()   ? tints->disabled
                       : Pressed() ? tints->pressed
                       : hovered   ? tints->hovered
                                   : tints->normal;
}

Button::Button() {
  onTap.Bind(*this, [this](const PointerEvent&) {
    if (Usable()) onClick.Raise();
  });
}

Toggle::Toggle() {
  onTap.Bind(*this, [this](const PointerEvent&) {
    if (Usable()) Set(radio || !on);
  });
}

void Toggle::Set(bool value) {
  bool changed = value != on;
  SetSilently(value);
  if (changed) onChanged.Raise(value);
}

void Toggle::SetSilently(bool value) {
  on = value;
  if (checkmark) checkmark->SetActive(on);
}

Slider::Slider() {
  onDown.Bind(*this, &Slider::FollowPointer);
  onDrag.Bind(*this, &Slider::FollowPointer);
}

void Slider::Set(float newValue) {
  float before = Value();
  SetSilently(newValue);
  if (value != before) onChanged.Raise(value);
}

void Slider::SetSilently(float newValue) {
  // NaN differs even from itself, so Set would take it for a change.
  if (std::isnan(newValue)) return;
  value = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
  Slider::Arrange();
}

bool Slider::Nudge(Vec2 direction) {
  // A range of 0 to 10 gives steps of 0.5, which whole numbers raise to 1 so that rounding cannot
  // swallow them.
  float step = (maxValue - minValue) / kNudgesPerRange;
  if (direction[vertical] != 0) Set(Value() + direction[vertical] * (wholeNumbers ? std::ceil(step) : step));
  return direction[vertical] != 0;
}

void Slider::Arrange() {
  Control::Arrange();
  float share = InverseLerp(minValue, maxValue, value);
  if (fill) {
    fill->anchorMin[vertical] = 0;
    fill->anchorMax[vertical] = share;
  }
  if (handle) handle->anchorMin[vertical] = handle->anchorMax[vertical] = share;
}

void Slider::FollowPointer(const PointerEvent& event) {
  const Rect* moving = handle ? handle : fill;
  // Anchors are shares of the parent, so the track is the parent's rectangle and not the moving
  // part.
  const Rect* track = moving ? moving->Owner().Parent()->GetInParents<Rect>() : Get<Rect>();
  if (event.pointer == kPretendPointer || !track || track->Size()[vertical] <= 0) return;
  // ToLocal measures from the pivot, so adding the pivot counts from the low end: 50 past the
  // middle of a track 200 long is 0.25 + 0.5 = 0.75.
  Set(Lerp(minValue, maxValue,
           track->ToLocal(event.position)[vertical] / track->Size()[vertical] + track->pivot[vertical]));
}

}  // namespace korvo::ui
