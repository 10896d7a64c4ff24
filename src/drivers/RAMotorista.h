// The rewarded ad that skips a driver's wait or renews the offers. Its reward comes after the ad, not before.
#pragma once

#include "shell/ads/RewardedAdapter.h"

namespace korvo {

class RAMotorista : public RewardedAdapter {
 public:
  RAMotorista();

  void Mostrar(const std::function<void()>& recompensa);

 protected:
  void OnCreate() override;
  /// Its buttons are always usable, and answer with a notice while there is no ad.
  void RefreshButton() override {}
  void OnLoaded(const FullScreenAd&) override { falhas = 0; }
  void OnLoadFailed() override;

 private:
  TaskHandle retry;
};

}  // namespace korvo
