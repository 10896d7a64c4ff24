// Moves `content` inside its parent by wheel and by dragging, also when the drag starts on a button.
#pragma once

#include "platform/ui/Pointer.h"

namespace korvo::ui {

class ScrollView : public PointerArea {
 public:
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
};

}  // namespace korvo::ui
