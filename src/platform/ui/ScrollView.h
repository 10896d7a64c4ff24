// Moves `content` inside its parent by wheel and by dragging, also when the drag starts on a button.
#pragma once

#include "platform/ui/Pointer.h"

namespace korvo::ui {

class ScrollView : public PointerArea {
 public:
  ScrollView();

  Ref<Rect> content;
  bool horizontal = false, vertical = true;
  bool elastic = false;  ///< may be pulled past its ends, and springs back
  float wheelStep = 90;  ///< units per notch
  /// Optional; its anchors show which part is in view, and it hides when everything is.
  Ref<Rect> thumb;

  /// 0 at the top (or left) and 1 at the far end.
  float Progress() const;
  void SetProgress(float progress);
  /// Scrolls just far enough to show a descendant of the content.
  void Reveal(const Rect& item);

 protected:
  void OnFrame() override;
  void Arrange() override;

 private:
  /// How far the view is from the content's top left corner, and how far it can go; units, right and down.
  struct Travel {
    Vec2 offset, range;
    Vec2 Overshoot() const { return offset - glm::clamp(offset, Vec2(), range); }
  };
  Travel Measure() const;
  void Move(Vec2 distance);
  void MoveWithinEnds(Vec2 distance);
  void Drag(const PointerEvent& event);

  Vec2 velocity;  ///< units/s
  Vec2 dragged;   ///< units, this frame
  bool dragging = false, springing = false;
};

}  // namespace korvo::ui
