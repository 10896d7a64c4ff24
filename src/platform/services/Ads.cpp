/*
 * Plays the part of an ads service with local views from Presenters. Load results and refusals are
 * handed over through ServiceHost::Later rather than inside the call, and `openCard` is shared by
 * all full-screen ads so that one card is up at a time.
 */
#include "platform/services/Ads.h"

#include "platform/services/Presenters.h"
#include "platform/services/ServiceHost.h"
#include "platform/storage/Config.h"

namespace korvo {
namespace {

Ref<Object> openCard;

}  // namespace

void Ads::Initialise(std::function<void()> done) { ServiceHost::Later(nullptr, std::move(done)); }

bool Ads::Reachable() { return Config::Text("adProvider") != "unreachable"; }

BannerAd::~BannerAd() {
  if (view) view->Destroy();
}

void BannerAd::Load() {
  ServiceHost::Later(this, [this] {
    if (view || unit.empty() || !Presenters::Current().banner) return;
    view = ServiceHost::Present(Presenters::Current().banner);
    onLoaded.Raise();
  });
}

void BannerAd::SetVisible(bool visible) {
  if (view) view->SetActive(visible);
}

void FullScreenAd::Load(const std::string& unit, const Living* owner,
                        std::function<void(Ptr, const std::string&)> done) {
  ServiceHost::Later(owner, [unit, done = std::move(done)] {
    if (unit.empty()) return done(nullptr, "no ad unit is set");
    auto ad = std::make_shared<FullScreenAd>();
    ad->responseInfo = "driving tip for " + unit;
    done(ad, "");
  });
}

void FullScreenAd::Show(std::function<void()> onReward) {
  const auto& present = Presenters::Current().adCard;
  // `shown` is set first, so a refused attempt uses the ad up too.
  if (std::exchange(shown, true) || openCard || !present)
    return ServiceHost::Later(this, [this] { onFailedToShow.Raise("the ad cannot be shown now"); });

  // The card can outlive the ad, whose owner may go while it is up.
  auto close = [ad = Ref(this), onReward = std::move(onReward), scale = Time::Scale()] {
    // A second close finds no card and does nothing, so the reward is given once.
    if (!openCard) return;
    std::exchange(openCard, nullptr)->Destroy();
    Time::SetScale(scale);
    if (ad && onReward) onReward();
    // Tested again, as `onReward` may have let the ad go.
    if (ad) ad->onClosed.Raise();
  };
  openCard = ServiceHost::Present([&]() -> Object& { return present(close); });
  // `close` already holds the scale from before this, and puts it back.
  Time::SetScale(0);
  onPaid.Raise();
}

}  // namespace korvo
