// The menu's banner.
#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Ads.h"

namespace korvo {

class AdBanner : public Component {
 public:
  bool visible = true;
  bool destroy = true;  ///< the banner goes with this component

  void ToggleVisible() { ShowBanner(visible = !visible); }
  void ShowBanner(bool show);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void CreateBanner();

  std::shared_ptr<BannerAd> bannerAd;
};

}  // namespace korvo
