// Holds one rewarded ad and turns it into a reward, which is granted at the press, before the ad is shown.
#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Ads.h"

namespace korvo {

class RewardedAdapter : public Component {
 public:
  uint8_t max_fail = 3;

 protected:
  /// `unitSetting` is one of AdManager's; `loadingLine` is logged with each request.
  RewardedAdapter(const char* unitSetting, const char* loadingLine)
      : unitSetting(unitSetting), loadingLine(loadingLine) {}

  void OnStart() override;
  bool HasAd() const { return rewarded && rewarded->CanShow(); }
  /// Does nothing without an ad.
  void GrantAndShow(const std::function<void()>& grant);
  /// Called twice a second, to keep the buttons usable exactly while there is an ad.
  virtual void RefreshButton() = 0;
  virtual void OnLoaded(const FullScreenAd&) {}
  virtual void OnLoadFailed() {}
  void RequestAD();

  FullScreenAd::Ptr rewarded;
  uint8_t falhas = 0;

 private:
  void Receive(FullScreenAd::Ptr ad, const std::string& error);

  const char* unitSetting;
  const char* loadingLine;
};

}  // namespace korvo
