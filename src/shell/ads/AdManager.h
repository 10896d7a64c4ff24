// The gate in front of the ads service, which it starts once for the process.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class AdManager : public Component {
 public:
  // The settings that hold the ad units.
  static constexpr char BannerID_MENU[] = "BannerID_MENU";
  static constexpr char InterID_LOADGAME[] = "InterID_LOADGAME";
  static constexpr char InterID_LOADCENA[] = "InterID_LOADCENA";
  static constexpr char PremiadoID_FRETE[] = "PremiadoID_FRETE";
  static constexpr char PremiadoID_GASOLINA[] = "PremiadoID_GASOLINA";
  static constexpr char PremiadoID_UNLOCKCUSTOM[] = "PremiadoID_UNLOCKCUSTOM";
  static constexpr char PremiadoID_UNLOCKTRUCK[] = "PremiadoID_UNLOCKTRUCK";

  /// When the last interstitial of either kind was shown.
  static inline DateTime InterLastTime;

  static const std::string& Unit(const char* setting);
  static bool HasNetwork();
  static bool DeviceSupportAD() { return !DISABLE_AD; }
  static bool Initialized() { return state == State::Ready; }
  /// Runs `action` now, or once the service has started unless `owner` has gone by then.
  static void WhenReady(const Living* owner, std::function<void()> action);

  bool disableAds = false;

 protected:
  void OnStart() override;
  /// Before the components that ask whether ads are on.
  int Order() const override { return -100; }

 private:
  enum class State { Off, Starting, Ready };

  static inline bool DISABLE_AD = false;
  static inline State state = State::Off;
  static inline Event<> OnInitialized;
};

/// A marker without behaviour.
class AdBlock : public Component {};

}  // namespace korvo
