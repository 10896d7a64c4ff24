// A screen's objects as a flat list in drawing order, which layout, hit-testing and drawing all work from.
#pragma once

#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/Pointer.h"

namespace korvo::ui {

/// Where a rectangle lies in the window. Local points are measured from its pivot.
struct Placement {
  Vec2 origin, right{1, 0}, up{0, 1};  ///< window pixels; the axes are one unit long
  Vec2 size, pivot;

  static Placement Of(const Object& object);
  /// An object without a Rect covers its parent.
  Placement Child(const Object& object, const Rect* rect) const;

  Vec2 LowerLeft() const { return -pivot * size; }
  Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }
  Vec2 ToLocal(Vec2 screenPoint) const;
  bool Contains(Vec2 screenPoint) const;
  /// Left, bottom, right and top, in window pixels.
  Vec4 Box() const;
};

/// The size that a rectangle has in a parent of that size.
inline Vec2 SizeIn(Vec2 parentSize, const Rect* rect) {
  return rect ? parentSize * (rect->anchorMax - rect->anchorMin) + rect->size : parentSize;
}

/// An object and its enabled screen components.
struct Node {
  Object* object = nullptr;
  int parent = -1;
  int end = 0;  ///< one past its last descendant, and so its next sibling if it has one

  Rect* rect = nullptr;
  Image* image = nullptr;
  Label* label = nullptr;
  Stack* stack = nullptr;
  Grid* grid = nullptr;
  FitContent* fit = nullptr;
  LayoutHints* hints = nullptr;
  Group* group = nullptr;
  Mask* mask = nullptr;

  // What its ancestors make of it; filled by Place.
  Placement place;
  Vec4 clip;
  float alpha = 1;
  bool blocksPointer = true;

  Graphic* Shown() const { return image ? static_cast<Graphic*>(image) : label; }
};

/// A snapshot: it must not be kept while game code runs.
struct ScreenTree {
  /// Holds what is switched on under `root`, and the way down to `also` even if that is off. Canvases
  /// further down are screens of their own.
  explicit ScreenTree(Object& root, const Object* also = nullptr);

  /// Sizes and positions the children of stacks and grids, and whatever fits its content.
  void SolveLayout();
  void Place();

  std::vector<Node> nodes;
  std::vector<std::pair<int, PointerArea*>> areas;  ///< each with its node

 private:
  void Gather(Object& object, int parent, const Object* also);
};

}  // namespace korvo::ui
