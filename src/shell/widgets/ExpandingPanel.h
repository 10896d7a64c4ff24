// A panel that grows out from behind a toggle and folds away again by itself.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace korvo {

class UIUtils : public Component {
 public:
  Ref<ui::Rect> painelOther;
  Ref<ui::Toggle> toggle;
  float animationDuration = 0.2f, delayBeforeCollapse = 5;  ///< s

  void OnToggleChanged(bool on);

 protected:
  void OnStart() override;
  void OnEnable() override;

 private:
  void ScaleTowards(float target);
  Routine AnimateScale(float target);
  Routine CollapseAfterDelay();

  TaskHandle scaling, collapsing;

 protected:
  bool started = false;
};

/// The same, with controls that appear after a delay and a hint that fades in and out.
class UtilsUI : public UIUtils {
 public:
  // All optional; the last two default to what is on this object.
  Ref<Object> controles;
  Ref<ui::Label> hintLabel;
  Ref<ui::Button> triggerButton;
  float delay = 1, fadeDuration = 1, activeDuration = 2;  ///< s

  void ActivateFade() { fading = Start(FadeTextRoutine()); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;

 private:
  Routine ActivateObjectAfterDelay();
  Routine FadeTextRoutine();
  Routine Fade(float start, float end, float duration);
  void SetAlpha(float alpha);

  TaskHandle showing, fading;
  bool shown = false;
};

}  // namespace korvo
