// The ads that come up by themselves when a scene starts. Either kind delays the other.
#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Ads.h"

namespace korvo {

/// At least 40 s after the last interstitial.
class InterLoadGame : public Component {
 public:
  /// Raised once it is known whether the card comes: as it shows, or as soon as it is clear that none will.
  Event<> onSettled;

  void ShowInter();
  bool Settled() const { return settled; }

 protected:
  void OnStart() override;

 private:
  void Request();
  void Settle();

  FullScreenAd::Ptr interstitialAd;
  bool settled = false;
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
