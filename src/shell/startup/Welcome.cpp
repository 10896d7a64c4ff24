/*
 * Plays the splash as one routine: the logo fades in and out, the loading panel plays its
 * messages, then the scene nomeDaCena is loaded. OnStart first picks the message list by a stored
 * flag. Each entry then moves the bar on by its part of the total time, and currentProgress
 * carries the bar's place from one entry to the next.
 */
#include "shell/startup/Welcome.h"

#include "platform/core/Text.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Store.h"
#include "shell/widgets/Fading.h"

namespace korvo {
namespace {

constexpr char kPlayedKey[] = "HasPlayedBefore";
constexpr float kDownloadMegabytes = 20;

}  // namespace

void Welcome::OnStart() {
  canvasGroup1 = painelLogo->Get<ui::Group>();
  canvasGroup2 = painelLoad->Get<ui::Group>();
  // Read before the flag is set below, so the first run still gets the first-time list.
  bool returning = Store::GetInt(kPlayedKey) != 0;
  currentLoadingMessages = returning ? &returningLoadingMessages : &firstTimeLoadingMessages;
  if (!returning) {
    Store::SetInt(kPlayedKey, 1);
    Store::Save();
  }
  Start(FakeLoading());
}

Routine Welcome::FakeLoading() {
  co_await FadeIn(canvasGroup1);
  co_await Seconds(logoDisplayTime);
  co_await FadeOut(canvasGroup1);
  co_await FadeIn(canvasGroup2);
  co_await DisplayLoadingMessagesWithProgress();
  co_await FadeOut(canvasGroup2);
  Scenes::Load(nomeDaCena);
}

Routine Welcome::FadeIn(Ref<ui::Group> group) const { return FadeGroup(group, 0, 1, fadeDuration); }

Routine Welcome::FadeOut(Ref<ui::Group> group) const { return FadeGroup(group, 1, 0, fadeDuration); }

Routine Welcome::DisplayLoadingMessagesWithProgress() {
  float totalDuration = CalculateTotalMessageTime();
  for (const LoadingMessage& entry : *currentLoadingMessages) {
    if (entry.isDownloadProgress) {
      co_await AnimateDownloadProgress(entry.displayTime, totalDuration);
    } else {
      loadingText->text = entry.message;
      co_await AnimateProgress(entry.displayTime, totalDuration);
    }
  }
}

Routine Welcome::AnimateProgress(float duration, float totalDuration) {
  // An entry of 3 s in a list of 12 s moves the bar by 0.25, so the whole list adds up to 1.
  float initial = currentProgress, target = initial + duration / totalDuration;
  return Tween(duration, [=, this](float share) {
    // The last step sets the target itself, so the next entry starts from the right place whatever
    // the curve's end value.
    UpdateLoadingBar(share < 1 ? Lerp(initial, target, curvaBar.Evaluate(share)) : target);
  });
}

Routine Welcome::AnimateDownloadProgress(float duration, float totalDuration) {
  float target = currentProgress + duration / totalDuration;
  // From an empty bar with target 0.5, this part reaches 0.425 in 80% of the time. The pause comes
  // on top of displayTime.
  co_await Download(0.85f * target, 0.8f * duration);
  co_await Seconds(0.5);  // a real download stalls near its end too
  co_await Download(target, 0.2f * duration);
  loadingText->text = "Download de Dados: 20.00MB / 20MB";
}

Routine Welcome::Download(float target, float duration) {
  return Tween(duration, [this, target, initial = currentProgress](float share) {
    UpdateLoadingBar(Lerp(initial, target, share));
    // Reads currentProgress, so the bar must be updated first; half a bar shows 10.00MB.
    loadingText->text =
        "Download de Dados: " + Text::Fixed(currentProgress * kDownloadMegabytes, 2) + "MB / 20MB";
  });
}

void Welcome::UpdateLoadingBar(float progress) {
  currentProgress = progress;
  loadBar->size.x = kBarWidth * Clamp01(progress);
}

float Welcome::CalculateTotalMessageTime() const {
  float total = 0;
  for (const LoadingMessage& entry : *currentLoadingMessages) total += entry.displayTime;
  return total;
}

}  // namespace korvo
