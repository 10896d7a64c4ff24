// The steps that screens built in code are written in. Each works on an object with a rectangle and hands
// back what it made, so that calls nest. Sizes are canvas units; colours and sprites are always given, so
// that each screen keeps its own look.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace korvo::ui {

// Structure.
/// A bare child.
inline Object& Child(Object& parent, std::string name) { return AddRect(parent, std::move(name)).Owner(); }
inline Rect& RectOf(const Object& object) { return *object.Get<Rect>(); }
inline LayoutHints& HintsOf(Object& object) { return object.GetOrAdd<LayoutHints>(); }
/// Over the whole parent, less the insets from its left, bottom, right and top.
Object& Stretched(Object& object, float left = 0, float bottom = 0, float right = 0, float top = 0);
/// A band across the parent, `inset` in from its sides and `away` from its edge at `level` (0 bottom, 1 top).
Object& Band(Object& object, float level, float away, float height, float inset = 0);
/// Children side by side from the left.
Stack& RowStack(Object& object, float spacing, Padding padding = {});
/// Children one under another, as wide as the column.
Stack& ColumnStack(Object& object, float spacing, Padding padding = {});
/// A column of items in `area` that scrolls up and down, as high as its items; returns the column.
Object& ScrollingColumn(Object& area, float inset, float spacing, Padding padding, float wheelStep);

// Sizes.
/// Asks the layout for this size; a negative number leaves that direction to the content.
Object& FixSize(Object& object, Vec2 size);
/// Takes this share of the room that the rest of its row leaves. It asks for no width of its own, so that a
/// long text wraps instead of squeezing its neighbours.
Object& Flexible(Object& object, float share = 1);

// Looks.
Image& Paint(Object& object, Color color, SpritePtr sprite = nullptr);
/// Lets the two colours show as they are, top to bottom.
void Shade(Image& image, Color from, Color to);
Label& Write(Object& object, std::string text, float size, Color color, Align align);
/// Lighter under the pointer, darker while pressed, faded while disabled.
constexpr StateTints PressTints(float disabledAlpha) {
  return {.hovered = kWhite, .pressed = Color::Grey(0.75f), .disabled = Color::Grey(0.55f, disabledAlpha)};
}

}  // namespace korvo::ui
