// The ads that come up by themselves when a scene starts. Either kind delays the other.
#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Ads.h"

namespace korvo {

/// At least 40 s after the last interstitial.
class InterLoadGame : public Component {
 public:
  void ShowInter();

 protected:
  void OnStart() override;

 private:
  void Request();

  FullScreenAd::Ptr interstitialAd;
};

/// At least 90 s after the last interstitial.
class InterTrocaCena : public Component {
 public:
  void ShowInter();

 protected:
  void OnStart() override { Load(); }

 private:
  void Load();
  void Keep(FullScreenAd::Ptr ad);

  static inline FullScreenAd::Ptr interstitialAd;
};

}  // namespace korvo
