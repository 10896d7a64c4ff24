// Rents the truck on show in the shop for an ad.
#pragma once

#include "shell/ads/AdManager.h"
#include "shell/ads/RewardedAdapter.h"
#include "shell/trucks/TruckManager.h"

namespace korvo {

class RAUnlockTruck : public RewardedAdapter {
 public:
  RAUnlockTruck() : RewardedAdapter(AdManager::PremiadoID_UNLOCKTRUCK, "Carregando Rewarded [ALUGAR]") {}

  Ref<ui::Button> button;
  Ref<TruckManager> truckManager;

  void ShowRewardedAd() {
    GrantAndShow([this] { truckManager->RentTruck(); });
  }

 protected:
  void RefreshButton() override { button->interactable = HasAd() && truckManager->Alugar(); }
};

}  // namespace korvo
