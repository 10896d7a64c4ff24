// Rows, columns and grids. They are solved every frame before drawing: widths first, then heights, so that
// wrapped text can ask for the height that its width needs.
#pragma once

#include "platform/ui/Rect.h"

namespace korvo::ui {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How much of the spare room lies to the left and above: 0, a half or 1.
inline Vec2 AlignShares(Align align) {
  return Vec2(static_cast<int>(align) % 3, static_cast<int>(align) / 3) / 2.f;
}

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;

  static Padding All(float inset) { return {inset, inset, inset, inset}; }
};

/// Overrides what an object asks of the layout above it; a negative number leaves that wish alone.
class LayoutHints : public Component {
 public:
  Vec2 min{-1}, preferred{-1}, flexible{-1};
  bool ignoreLayout = false;
};

/// Lines up its active children: each gets its minimum, then its preferred size, then a share of the rest.
class Stack : public Component {
 public:
  enum class Direction { Row, Column };
  explicit Stack(Direction direction, float spacing = 0) : direction(direction), spacing(spacing) {}

  Direction direction;
  float spacing;
  Padding padding;
  Align align = Align::TopLeft;
  bool controlWidth = true, controlHeight = true;  ///< otherwise children keep their own size
  bool expandWidth = false, expandHeight = false;  ///< every child is flexible
};

/// Equal cells, filled row by row.
class Grid : public Component {
 public:
  Vec2 cellSize{100}, spacing;
  Padding padding;
  Align align = Align::TopLeft;
  int columns = 0;  ///< 0 for as many as fit
};

/// Sizes its own rectangle to what its content prefers.
class FitContent : public Component {
 public:
  bool width = false, height = true;
};

/// Solves the layouts of the object's screen now, for code that needs the sizes.
void LayOut(Object& object);

}  // namespace korvo::ui
