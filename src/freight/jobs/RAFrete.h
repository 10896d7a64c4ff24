// Doubles a delivery's pay for an ad.
#pragma once

#include "freight/jobs/FreteUI.h"
#include "platform/core/Log.h"
#include "shell/ads/AdManager.h"
#include "shell/ads/RewardedAdapter.h"

namespace korvo {

// Lets the button be pressed only while an ad is held, and passes FreteUI::ReceberAd to
// GrantAndShow when the ad is to be shown. RefreshButton follows button without a check, so it
// must be set before then.
class RAFrete : public RewardedAdapter {
 public:
  RAFrete() : RewardedAdapter(AdManager::PremiadoID_FRETE, "Loading the rewarded ad.") {}

  Ref<ui::Button> button;

  void ShowRewardedAd() { GrantAndShow(FreteUI::ReceberAd); }

 protected:
  void RefreshButton() override { button->interactable = HasAd(); }
  void OnLoaded(const FullScreenAd& ad) override {
    Log::Info("Rewarded ad loaded with response : {}", ad.ResponseInfo());
  }
};

}  // namespace korvo
