// A screen button that input providers can poll. Components may listen to its clicks as well.
#pragma once

#include "platform/ui/Controls.h"

namespace korvo {

class TouchButton : public ui::Button {
 public:
  /// After the vehicles have polled their providers, so that every press reaches exactly one poll.
  static constexpr int kOrder = 200;

  TouchButton();
  ~TouchButton() override;

  // Setting both from code is a single short press.
  bool hasBeenClicked = false;  ///< from the press until the end of that frame's polling
  bool isPressed = false;

  /// Keys and code press hidden buttons too, and those get no frames of their own to let go in.
  static void SettleHidden();

 protected:
  void OnFrame() override { Settle(); }
  int Order() const override { return kOrder; }

 private:
  void Settle();
};

}  // namespace korvo
