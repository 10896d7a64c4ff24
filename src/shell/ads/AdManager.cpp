/*
 * Starts the ads service and holds back work that needs it. The state is static, so it outlives
 * any one component and scene: OnStart moves it from Off to Starting, the service's callback to
 * Ready, and actions queued by WhenReady then run once.
 */
#include "shell/ads/AdManager.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/Ads.h"
#include "platform/storage/Config.h"

namespace korvo {

const std::string& AdManager::Unit(const char* setting) { return Config::Text(setting); }

bool AdManager::HasNetwork() { return Ads::Reachable(); }

void AdManager::WhenReady(const Living* owner, std::function<void()> action) {
  if (!action) return;
  if (Initialized())
    action();
  else
    OnInitialized.Add(owner, std::move(action));
}

void AdManager::OnStart() {
  DISABLE_AD = disableAds;
  // A later AdManager still updates the switch above, but does not start the service a second
  // time.
  if (!DeviceSupportAD() || state != State::Off) return;
  state = State::Starting;
  Log::Info("[AdManager] Iniciando o SDK");
  Ads::Initialise([since = Time::RealNow()] {
    // Ready is set before the event is raised, so a listener that calls WhenReady runs its action
    // at once instead of joining a list about to be cleared.
    state = State::Ready;
    Log::Info("[AdManager] SDK pronto em {}s", Text::Fixed(Time::RealNow() - since, 1));
    OnInitialized.Raise();
    OnInitialized.ClearListeners();
  });
}

}  // namespace korvo
