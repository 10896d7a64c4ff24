/*
 * Keeps a rewarded ad loaded for a button that offers something in return. RequestAD loads one,
 * Receive stores it, and closing it or failing to show it leads back to RequestAD.
 */
#include "shell/ads/RewardedAdapter.h"

#include "platform/core/Log.h"
#include "shell/ads/AdManager.h"

namespace korvo {

void RewardedAdapter::OnStart() {
  AdManager::WhenReady(this, [this] { RequestAD(); });
  Every(1, 0.5, [this] { RefreshButton(); });
}

void RewardedAdapter::RequestAD() {
  // The comparison is strict: with a max_fail of 3, requests go on after the third failure and
  // stop after the fourth.
  if (falhas > max_fail || !AdManager::DeviceSupportAD()) return;
  if (!AdManager::HasNetwork()) {
    // Waiting for the network does not count as a failure, so this repeats each second for as long
    // as it takes.
    After(1, [this] { RequestAD(); });
    return;
  }
  rewarded.reset();
  Log::Info("{}", loadingLine);
  FullScreenAd::Load(AdManager::Unit(unitSetting), this, std::bind_front(&RewardedAdapter::Receive, this));
}

void RewardedAdapter::Receive(FullScreenAd::Ptr ad, const std::string& error) {
  if (!ad) {
    ++falhas;
    OnLoadFailed();
    return Log::Error("Rewarded ad failed to load an ad with error : {}", error);
  }
  rewarded = std::move(ad);
  OnLoaded(*rewarded);
  rewarded->onClosed.Add(this, [this] { RequestAD(); });
  rewarded->onFailedToShow.Add(this, [this](const std::string&) { RequestAD(); });
}

void RewardedAdapter::GrantAndShow(const std::function<void()>& grant) {
  if (!HasAd()) return;
  // The grant runs before the ad is shown and must leave `rewarded` in place, as the next line
  // uses it.
  grant();
  rewarded->Show();
}

}  // namespace korvo
