// Where a screen object sits in its parent. Units are the canvas's, with Y up. The object's local scale
// and its roll about Z apply around the pivot.
#pragma once

#include "platform/scene/Component.h"

namespace korvo::ui {

inline constexpr int kLayer = 5;

class Rect : public Component {
 public:
  Vec2 anchorMin{0.5f}, anchorMax{0.5f};  ///< shares of the parent
  Vec2 pivot{0.5f};
  Vec2 position;   ///< of the pivot, from the anchors
  Vec2 size{100};  ///< beyond the span of the anchors

  /// Anchors and pivot at one point of the parent: `Place({1, 1}, {-30, -30}, {300, 90})` is top right.
  Rect& Place(Vec2 anchor, Vec2 newPosition, Vec2 newSize);
  /// Covers the parent, less the insets.
  Rect& Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  /// Sets the corners' offsets from the present anchors.
  Rect& SetOffsets(Vec2 lowerLeft, Vec2 upperRight);

  /// The size that the anchors and the last layout give it.
  Vec2 Size() const;
  /// Between window pixels and this rectangle's units, measured from its pivot.
  Vec2 ToLocal(Vec2 screenPoint) const;
  Vec2 ToScreen(Vec2 localPoint) const;
  Vec2 ScreenCenter() const;
  bool Contains(Vec2 screenPoint) const;

  Event<> onResized;

 private:
  friend class Screens;
  Vec2 announcedSize;
};

/// A new screen object under `parent`.
Rect& AddRect(Object& parent, std::string name);

/// The root of a screen; its object's Rect covers the window. Disabled, it is neither drawn nor hit.
class Canvas : public Component {
 public:
  int sortOrder = 0;
  Vec2 referenceSize{1920, 1080};
  /// 0 scales with the window's width and 1 with its height.
  float match = 0.5f;
  /// Scales so that the whole reference size always fits, in place of `match`.
  bool fit = false;
  /// Off for screens that are up while driving or walking, where the arrows and d-pad have other work.
  bool navigable = true;

  /// Window pixels per unit.
  float Scale() const;

 protected:
  void OnCreate() override;

 private:
  friend class Screens;
  int64_t laidOutAt = -1;  ///< frame
};

/// Fades and switches everything under it.
class Group : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksPointer = true;
};

/// Clips drawing and hits under it to its rectangle.
class Mask : public Component {};

}  // namespace korvo::ui
