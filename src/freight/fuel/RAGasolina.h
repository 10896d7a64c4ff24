// Holds the rewarded ad that pays for fuel. It loads one only when the tank is nearly dry or a station asks.
#pragma once

#include "platform/services/Ads.h"
#include "platform/ui/Controls.h"

namespace korvo {

class RAGasolina : public Component {
 public:
  Ref<ui::Button> button;  ///< usable exactly while there is an ad

  void RequestAd();
  bool HasAd() const { return rewarded && rewarded->CanShow(); }
  /// Grants nothing: the station fills the tank itself.
  void PostoShowRewardedAd();
  /// Grants the emergency refill.
  void ShowRewardedAd();

 protected:
  void OnStart() override;

 private:
  void Tick();
  void Receive(FullScreenAd::Ptr ad, const std::string& error);
  void DestroyAD() { rewarded.reset(); }

  FullScreenAd::Ptr rewarded;
  uint8_t failCount = 0;
  bool isLoadingAd = false;
  TaskHandle retry;
};

}  // namespace korvo
