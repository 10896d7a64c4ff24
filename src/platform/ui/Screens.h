// The canvases that exist, and keeping their layout fresh.
#pragma once

#include "platform/ui/ScreenTree.h"

namespace korvo::ui {

class Screens {
 public:
  static void Register(Canvas& canvas);
  /// The live canvases, bottom first.
  static std::vector<Canvas*> InOrder();

  /// Lays the canvas out unless that was already done this frame. Whatever reads a position calls this,
  /// so a simulated game need not lay out screens that nobody looks at.
  static void Settle(Canvas& canvas);
  /// The settled and placed tree of a canvas.
  static ScreenTree Look(Canvas& canvas);
  /// Settles every screen and tells the rectangles that changed size.
  static void Refresh();
  /// Makes the next Settle work again, after something may have changed the screens.
  static void Unsettle();

 private:
  static void AnnounceSizes(Canvas& canvas);
};

}  // namespace korvo::ui
