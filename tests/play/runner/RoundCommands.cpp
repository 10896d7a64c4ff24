// Goes round the world and back to the menu again and again, to show what stays in memory.
#include <fmt/format.h>

#include "platform/core/Process.h"
#include "platform/scene/Scenes.h"
#include "play/runner/Player.h"
#include "shell/zones/ZoneManager.h"

namespace korvo {
namespace {

constexpr int kZonesPerRound = 5;  ///< loaded in each visit, the first by the spawn panel

double afterFirstRound = 0, afterLastRound = 0;  ///< MB resident

/// Waits until `ready`, closing the card that now and then comes up over a zone as it loads, as a player
/// would.
void AwaitPastCard(Player& player, const std::function<bool()>& ready, const std::string& complaint) {
  auto card = [] { return !ControlsNamed("#closeAd").empty(); };
  for (int closed = 0; closed < 3; ++closed) {
    player.Await([&] { return ready() || card(); }, complaint);
    if (!card()) return;
    player.Run("click #closeAd");
  }
  player.Await(ready, complaint);
}

void AwaitZone(Player& player, int index) {
  const std::string& name = ZoneManager::zones[index];
  AwaitPastCard(
      player, [&] { return Scenes::IsLoaded(name) && !Scenes::Busy(); }, name + " never loaded");
  player.Wait(1);
}

void ChangeZone(Player& player, int index) {
  bool loaded = false;
  ZoneManager::LoadZone(index, [&] { loaded = true; });
  AwaitPastCard(
      player, [&] { return loaded; }, "the zone did not load");
  AwaitZone(player, index);
}

/// `rounds N`: N times from the menu into a zone, four more zones, and back to the menu.
PlayCommand rounds("rounds", [](Player& player, const std::string& count) {
  const int total = static_cast<int>(NumberIn(count));
  for (int round = 0; round < total; ++round) {
    player.Run("click #iniciar");
    // The interstitial card comes now and then, in place of the spawn panel.
    player.Await([] { return !ControlsNamed("#spawn0").empty() || !ControlsNamed("#closeAd").empty(); },
                 "neither the spawn panel nor the card came");
    if (!ControlsNamed("#closeAd").empty()) player.Run("click #closeAd");
    int zone = round % std::ssize(ZoneManager::zones);
    player.Run(fmt::format("click #spawn{}", zone));
    AwaitZone(player, zone);
    for (int visit = 1; visit < kZonesPerRound; ++visit)
      ChangeZone(player, (zone + visit * 2) % std::ssize(ZoneManager::zones));
    AwaitPastCard(
        player, [] { return true; }, "");
    player.Run("key Escape");
    player.Run("click #leave");
    player.Run("see #iniciar");
    player.Wait(2);
    (round == 0 ? afterFirstRound : afterLastRound) = Process::MemoryMB();
    fmt::print("round {}: {:.1f} MB\n", round + 1, Process::MemoryMB());
  }
});

const PlayProbe probes[] = {
    {"memoryAfterFirstRound", [] { return afterFirstRound; }},
    {"memoryGrowth", [] { return afterFirstRound > 0 ? (afterLastRound / afterFirstRound - 1) * 100 : 0; }},
};

}  // namespace
}  // namespace korvo
