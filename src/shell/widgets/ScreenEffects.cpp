/*
 * Small effects for screens: a group that fades out and destroys its object, text highlighting, a
 * blinking image, and a container that follows the width of its label.
 */
#include "shell/widgets/ScreenEffects.h"

#include "platform/core/Log.h"
#include "shell/widgets/Fading.h"

namespace korvo {

void Fade::OnCreate() {
  canvasGroup = Get<ui::Group>();
  if (!canvasGroup)
    Log::Error("\"{}\" não tem um grupo de transparência. Adicione um para o fade funcionar.", Owner().name);
}

void Fade::OnStart() {
  started = true;
  if (canvasGroup) fading = Start(FadeOutAndDestroy());
}

// Switching the object off ends the routine; back on, the group is shown for its delay again and then goes.
void Fade::OnEnable() {
  // Before OnStart has run, started is false and the fade is left to OnStart.
  if (started && canvasGroup && !fading.Running()) fading = Start(FadeOutAndDestroy());
}

Routine Fade::FadeOutAndDestroy() {
  canvasGroup->alpha = 1;
  co_await Seconds(delayBeforeFade);
  co_await FadeGroup(canvasGroup, canvasGroup->alpha, 0, fadeDuration);
  Owner().Destroy();
}

void ColorButton::Highlight(size_t index, size_t count) {
  // An index at or beyond count highlights nothing.
  for (size_t i = 0; i < texts.size(); ++i)
    texts[i]->color = i == index && i < count ? selectedText : normalText;
}

void PiscarImage::OnFrame() {
  // A triangle wave: as the product runs 0, 1, 1.5, 2, alpha goes 0, 1, 0.5, 0.
  image->color.a = static_cast<float>(1 - std::abs(std::fmod(Time::Now() * velocidade, 2) - 1));
}

void TextContainerFitter::OnFrame() {
  if (textLabel && textLabel->PreferredSize().x != m_PreferredHeight) SetHeight();
}

void TextContainerFitter::SetHeight() {
  if (!textLabel) return;
  // Holds the width before clamping. Storing 560 for a text of 800 would make OnFrame lay it out
  // again every frame.
  m_PreferredHeight = textLabel->PreferredSize().x;
  textLabel->maxLines = 1;
  textLabelRect->size.x = Clamp(m_PreferredHeight, 220, 560);
  SetDirty();
}

void TextContainerFitter::SetDirty() {
  if (Live() && MainContentRect) ui::LayOut(MainContentRect->Owner());
}

}  // namespace korvo
