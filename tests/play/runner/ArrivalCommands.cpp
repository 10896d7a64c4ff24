// Getting into the world from whatever a start shows, for profiles whose state a script cannot foresee.
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Inspect.h"
#include "platform/ui/Rect.h"
#include "play/runner/Player.h"
#include "shell/zones/ZoneManager.h"

namespace korvo {
namespace {

/// What a player presses on the way from the splash to the first zone, the most urgent first; a switch only
/// after the button that it enables.
const std::vector<std::string> kWayIn{"#closeStorageNotice", "#closeAd",         "#closeReview",
                                      "#confirmarIdioma",    "#confirmarTermos", "#aceitarTermos",
                                      "#confirmarNome",      "#iniciar",         "#spawn0"};

bool InWorld() {
  for (const char* zone : ZoneManager::zones)
    if (Scenes::IsLoaded(zone)) return !Scenes::Busy();
  return false;
}

/// A usable control of that name with nothing over its centre.
ui::PointerArea* Pressable(const std::string& target) {
  for (ui::PointerArea* control : ControlsNamed(target)) {
    if (!control->Usable()) continue;
    Object* hit = ui::HitTest(control->Get<ui::Rect>()->ScreenCenter());
    if (hit && hit->IsUnder(control->Owner())) return control;
  }
  return nullptr;
}

/// `arrive`: through the onboarding, the cards and the menu, to the first zone.
PlayCommand arrive("arrive", [](Player& player, const std::string&) {
  double end = Time::RealNow() + 2 * Player::kPatience, stuckSince = Time::RealNow();
  while (!InWorld()) {
    if (Time::RealNow() > end) throw PlayFailure("the world was never reached");
    if (ui::PointerArea* name = Pressable("#campoNome"); name && !Pressable("#confirmarNome")) {
      player.Click(name->Get<ui::Rect>()->ScreenCenter());
      Input::Push({.kind = InputEvent::Kind::Text, .text = "Tester"});
    }
    auto next = std::ranges::find_if(kWayIn, [](const std::string& target) { return Pressable(target); });
    if (next != kWayIn.end()) {
      player.Click(Pressable(*next)->Get<ui::Rect>()->ScreenCenter());
      stuckSince = Time::RealNow();
    } else if (Time::RealNow() - stuckSince > 5) {
      // Something unforeseen is open: close it as a player would.
      Input::Push({.kind = InputEvent::Kind::KeyDown, .text = "Escape"});
      Input::Push({.kind = InputEvent::Kind::KeyUp, .text = "Escape"});
      stuckSince = Time::RealNow();
    }
    player.Frame();
  }
});

}  // namespace
}  // namespace korvo
