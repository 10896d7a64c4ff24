// The ads service. Its local form shows driving tips: a slim banner, and a card that pauses the game until
// it is closed. Every callback runs on the main thread and ends with its owner.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace korvo {

class Object;

namespace Ads {

void Initialise(std::function<void()> done);
/// Whether the provider can be reached. The local one always can, unless the setting "adProvider" is
/// "unreachable".
bool Reachable();

}  // namespace Ads

/// Letting go of it removes it from the screen.
class BannerAd : public Living {
 public:
  explicit BannerAd(std::string unit) : unit(std::move(unit)) {}
  ~BannerAd() override;

  Event<> onLoaded;

  void Load();
  void SetVisible(bool visible);

 private:
  std::string unit;
  Ref<Object> view;
};

/// An interstitial or a rewarded ad. It can be shown once.
class FullScreenAd : public Living {
 public:
  using Ptr = std::shared_ptr<FullScreenAd>;

  /// `done` gets the ad, or null and the reason.
  static void Load(const std::string& unit, const Living* owner,
                   std::function<void(Ptr, const std::string& error)> done);

  Event<> onClosed, onPaid;
  Event<const std::string&> onFailedToShow;

  bool CanShow() const { return !shown; }
  /// `onReward` runs when the ad has been seen, just before onClosed.
  void Show(std::function<void()> onReward = {});
  const std::string& ResponseInfo() const { return responseInfo; }

 private:
  bool shown = false;
  std::string responseInfo;
};

}  // namespace korvo
