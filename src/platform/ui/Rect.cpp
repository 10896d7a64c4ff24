/*
 * Sets rectangles from anchors and offsets, and answers where they lie in the window. The queries
 * settle the enclosing canvas before reading the placement; without a canvas they read it as it
 * stands.
 */
#include "platform/ui/Rect.h"

#include "platform/render/Graphics.h"
#include "platform/ui/Screens.h"

namespace korvo::ui {
namespace {

Placement Settled(const Rect& rect) {
  if (Canvas* canvas = rect.Owner().GetInParents<Canvas>()) Screens::Settle(*canvas);
  return Placement::Of(rect.Owner());
}

}  // namespace

Rect& Rect::Place(Vec2 anchor, Vec2 newPosition, Vec2 newSize) {
  anchorMin = anchorMax = pivot = anchor;
  position = newPosition;
  size = newSize;
  return *this;
}

Rect& Rect::Stretch(float left, float bottom, float right, float top) {
  anchorMin = Vec2(0);
  anchorMax = Vec2(1);
  return SetOffsets({left, bottom}, {-right, -top});
}

Rect& Rect::SetOffsets(Vec2 lowerLeft, Vec2 upperRight) {
  size = upperRight - lowerLeft;
  // Offsets of 10 and -30 with a centred pivot give size -40 and position 10 - 20 = -10.
  position = lowerLeft + size * pivot;
  return *this;
}

Vec2 Rect::Size() const { return Settled(*this).size; }
Vec2 Rect::ToLocal(Vec2 screenPoint) const { return Settled(*this).ToLocal(screenPoint); }
Vec2 Rect::ToScreen(Vec2 localPoint) const { return Settled(*this).ToScreen(localPoint); }
// ToScreen measures from the pivot: a 200 by 100 rectangle with pivot (0, 0) has its centre at
// (100, 50).
Vec2 Rect::ScreenCenter() const { return ToScreen((0.5f - pivot) * Size()); }
bool Rect::Contains(Vec2 screenPoint) const { return Settled(*this).Contains(screenPoint); }

Rect& AddRect(Object& parent, std::string name) {
  Object& object = parent.AddChild(std::move(name));
  object.layer = kLayer;
  return object.Add<Rect>();
}

float Canvas::Scale() const {
  // The floor of 1 keeps the scale above zero for an empty window. At 3840 by 1080 the default
  // ratios are 2 and 1: a match of 0.5 gives about 1.41, and fit gives 1.
  Vec2 ratio = glm::max(Graphics::ScreenSize(), 1.f) / referenceSize;
  return fit ? std::min(ratio.x, ratio.y) : std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void Canvas::OnCreate() {
  Owner().GetOrAdd<Rect>();
  Screens::Register(*this);
}

}  // namespace korvo::ui
