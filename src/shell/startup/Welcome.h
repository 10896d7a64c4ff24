// The splash: the logo, then a loading panel that plays a timed list of messages. Nothing really loads.
#pragma once

#include "platform/core/Curve.h"
#include "platform/ui/Label.h"

namespace korvo {

struct LoadingMessage {
  std::string message;
  float displayTime = 1;  ///< s; also its share of the bar
  /// Shows a megabyte counter in place of the message.
  bool isDownloadProgress = false;
};

class Welcome : public Component {
 public:
  static constexpr float kBarWidth = 1314;

  Ref<Object> painelLogo, painelLoad;  ///< each with a Group
  Ref<ui::Rect> loadBar;
  Curve curvaBar = Curve::EaseInOut();
  float logoDisplayTime = 2;  ///< s
  float fadeDuration = 1;     ///< s
  std::string nomeDaCena;
  Ref<ui::Label> loadingText;
  std::vector<LoadingMessage> firstTimeLoadingMessages, returningLoadingMessages;

 protected:
  void OnStart() override;

 private:
  Routine FakeLoading();
  Routine FadeIn(Ref<ui::Group> group) const;
  Routine FadeOut(Ref<ui::Group> group) const;
  Routine DisplayLoadingMessagesWithProgress();
  Routine AnimateProgress(float duration, float totalDuration);
  Routine AnimateDownloadProgress(float duration, float totalDuration);
  Routine Download(float target, float duration);
  void UpdateLoadingBar(float progress);
  float CalculateTotalMessageTime() const;

  const std::vector<LoadingMessage>* currentLoadingMessages = nullptr;
  Ref<ui::Group> canvasGroup1, canvasGroup2;
  float currentProgress = 0;
};

}  // namespace korvo
