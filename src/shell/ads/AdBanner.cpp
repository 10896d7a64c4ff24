/*
 * Loads the menu's banner once the ads service is ready and shows or hides it. Without network or
 * with ads off at the start, no banner is made and this component does not try again.
 */
#include "shell/ads/AdBanner.h"

#include "platform/core/Log.h"
#include "shell/ads/AdManager.h"

namespace korvo {
namespace {

// Keeps a banner alive after its component has gone, until the next one is created.
std::shared_ptr<BannerAd> leftBehind;

}  // namespace

void AdBanner::OnStart() {
  if (AdManager::HasNetwork() && AdManager::DeviceSupportAD())
    AdManager::WhenReady(this, [this] { CreateBanner(); });
}

void AdBanner::CreateBanner() {
  leftBehind.reset();
  bannerAd = std::make_shared<BannerAd>(AdManager::Unit(AdManager::BannerID_MENU));
  // Added before Load, so the event cannot be missed. `visible` is read when the banner arrives,
  // so a toggle made while it was loading counts.
  bannerAd->onLoaded.Add(this, [this] {
    Log::Info("Banner Loaded");
    ShowBanner(visible);
  });
  bannerAd->Load();
}

void AdBanner::ShowBanner(bool show) {
  if (AdManager::DeviceSupportAD() && bannerAd) bannerAd->SetVisible(show);
}

void AdBanner::OnDestroy() {
  if (!destroy) leftBehind = bannerAd;
  bannerAd.reset();
}

}  // namespace korvo
