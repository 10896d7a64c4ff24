#include "shell/widgets/ExpandingPanel.h"

#include "shell/widgets/Fading.h"

namespace korvo {

void UIUtils::OnStart() {
  painelOther->Owner().SetLocalScale(Vec3(toggle->IsOn() ? 1 : 0));
  toggle->onChanged.Add(this, &UIUtils::OnToggleChanged);
  started = true;
}

// Switching the object off ends the routines, which would leave the panel half grown, or open for good.
void UIUtils::OnEnable() {
  if (started) OnToggleChanged(toggle->IsOn());
}

void UIUtils::OnToggleChanged(bool on) {
  collapsing.Stop();
  ScaleTowards(on ? 1 : 0);
  if (on) collapsing = Start(CollapseAfterDelay());
}

void UIUtils::ScaleTowards(float target) {
  scaling.Stop();
  scaling = Start(AnimateScale(target));
}

Routine UIUtils::AnimateScale(float target) {
  Vec3 from = painelOther->Owner().LocalScale();
  co_await Tween(animationDuration, [=, this](float share) {
    painelOther->Owner().SetLocalScale(Lerp(from, Vec3(target), share));
  });
  if (target == 0) toggle->Set(false);
}

Routine UIUtils::CollapseAfterDelay() {
  co_await Seconds(delayBeforeCollapse);
  ScaleTowards(0);
}

void UtilsUI::OnCreate() {
  if (!hintLabel) hintLabel = Get<ui::Label>();
  if (!triggerButton) triggerButton = Get<ui::Button>();
  SetAlpha(0);
}

void UtilsUI::OnStart() {
  showing = Start(ActivateObjectAfterDelay());
  UIUtils::OnStart();
}

// The same for the controls that were still to come and for a hint cut off halfway, whose button would
// otherwise stay dead.
void UtilsUI::OnEnable() {
  UIUtils::OnEnable();
  if (started && !shown && !showing.Running()) showing = Start(ActivateObjectAfterDelay());
  if (fading.Running()) return;
  SetAlpha(0);
  if (triggerButton) triggerButton->interactable = true;
}

Routine UtilsUI::ActivateObjectAfterDelay() {
  co_await Seconds(delay);
  shown = true;
  if (controles) controles->SetActive(true);
}

Routine UtilsUI::FadeTextRoutine() {
  if (triggerButton) triggerButton->interactable = false;
  co_await Fade(0, 1, fadeDuration);
  co_await Seconds(activeDuration);
  co_await Fade(1, 0, fadeDuration);
  if (triggerButton) triggerButton->interactable = true;
}

Routine UtilsUI::Fade(float start, float end, float duration) {
  return Tween(duration, [=, this](float share) { SetAlpha(Lerp(start, end, share)); });
}

void UtilsUI::SetAlpha(float alpha) {
  if (hintLabel) hintLabel->color.a = alpha;
}

}  // namespace korvo
