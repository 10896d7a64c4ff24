// Buys what is in preview at half price, for an ad.
#pragma once

#include "garage/workshop/TrailerManager.h"
#include "garage/workshop/TruckGarage.h"
#include "shell/ads/AdManager.h"
#include "shell/ads/RewardedAdapter.h"

namespace korvo {

// Ties a rewarded ad to the confirmation in two workshops: each show method gives GrantAndShow a
// callback that runs ConfirmChangesAds on the truck's or the trailer's garage. Both buttons follow
// HasAd, so they can be pressed only while it reports an ad.
class RAUnlockCustom : public RewardedAdapter {
 public:
  RAUnlockCustom() : RewardedAdapter(AdManager::PremiadoID_UNLOCKCUSTOM, "Carregando Rewarded [OFICINA]") {}

  Ref<ui::Button> buttonTruck, buttonTrailer;
  Ref<TruckGarage> truckGarage;
  Ref<TrailerManager> trailerGarage;

  void ShowRewardedTruckOficina() {
    GrantAndShow([this] { truckGarage->ConfirmChangesAds(); });
  }
  void ShowRewardedTrailerOficina() {
    GrantAndShow([this] { trailerGarage->ConfirmChangesAds(); });
  }

 protected:
  void RefreshButton() override { buttonTruck->interactable = buttonTrailer->interactable = HasAd(); }
};

}  // namespace korvo
