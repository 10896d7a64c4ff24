/*
 * Shorthand for assembling screens: the helpers place an object or add and set up a component,
 * then mostly return it so that calls can be nested. ScrollingColumn combines several of them into
 * a complete scrolling list.
 */
#include "platform/ui/Building.h"

#include "platform/ui/ScrollView.h"

namespace korvo::ui {

Object& Stretched(Object& object, float left, float bottom, float right, float top) {
  return RectOf(object).Stretch(left, bottom, right, top).Owner();
}

// `away` is measured inwards from the nearer edge: at level 1 an `away` of 10 becomes an offset of
// -10, at level 0 it stays 10. With the anchors then spread over the full width, an inset of 12
// makes the band 24 narrower than its parent.
Object& Band(Object& object, float level, float away, float height, float inset) {
  Rect& rect = RectOf(object).Place({0.5f, level}, {0, level > 0.5f ? -away : away}, {-2 * inset, height});
  rect.anchorMin.x = 0;
  rect.anchorMax.x = 1;
  return object;
}

Stack& RowStack(Object& object, float spacing, Padding padding) {
  auto& row = object.Add<Stack>(Stack::Direction::Row, spacing);
  row.align = Align::Left;
  row.padding = padding;
  return row;
}

Stack& ColumnStack(Object& object, float spacing, Padding padding) {
  auto& column = object.Add<Stack>(Stack::Direction::Column, spacing);
  column.expandWidth = true;
  column.padding = padding;
  return column;
}

Object& ScrollingColumn(Object& area, float inset, float spacing, Padding padding, float wheelStep) {
  Object& viewport = Stretched(Child(area, "Viewport"), inset, inset, inset, inset);
  viewport.Add<Mask>();
  // Pinned to the top with no height of its own, which is left to FitContent. Callers add their
  // rows to this object, not to `area`.
  Object& content = Band(Child(viewport, "Content"), 1, 0, 0);
  ColumnStack(content, spacing, padding);
  content.Add<FitContent>();
  auto& view = area.Add<ScrollView>();
  view.content = RectOf(content);
  view.wheelStep = wheelStep;
  return content;
}

Object& FixSize(Object& object, Vec2 size) {
  HintsOf(object).min = HintsOf(object).preferred = size;
  return object;
}

Object& Flexible(Object& object, float share) {
  HintsOf(object).flexible.x = share;
  // Clearing the preferred width keeps the content's own width from skewing the shares.
  HintsOf(object).preferred.x = 0;
  return object;
}

Image& Paint(Object& object, Color color, SpritePtr sprite) {
  auto& image = object.Add<Image>();
  image.color = color;
  image.sprite = std::move(sprite);
  return image;
}

void Shade(Image& image, Color from, Color to) {
  // Replaces any colour set by Paint, leaving the tint to the gradient.
  image.color = kWhite;
  image.gradient = Gradient{from, to};
}

Label& Write(Object& object, std::string text, float size, Color color, Align align) {
  auto& label = object.Add<Label>();
  label.text = std::move(text);
  label.fontSize = size;
  label.color = color;
  label.align = align;
  return label;
}

}  // namespace korvo::ui
