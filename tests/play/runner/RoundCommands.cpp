// Goes round the world and back to the menu again and again, to show what stays in memory.
#include <fmt/format.h>

#include "platform/core/Process.h"
#include "play/runner/Player.h"
#include "shell/zones/ZoneManager.h"

namespace korvo {
namespace {

constexpr int kZonesPerRound = 5;  ///< loaded in each visit, the first by the spawn panel

double afterFirstRound = 0, afterLastRound = 0;  ///< MB resident

void ChangeZone(Player& player, int index) {
  bool loaded = false;
  ZoneManager::LoadZone(index, [&] { loaded = true; });
  player.Await([&] { return loaded; }, "the zone did not load");
  player.Run(fmt::format("scene {}", ZoneManager::zones[index]));
  player.Wait(1);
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
    player.Run(fmt::format("scene {}", ZoneManager::zones[zone]));
    player.Wait(1);
    for (int visit = 1; visit < kZonesPerRound; ++visit)
      ChangeZone(player, (zone + visit * 2) % std::ssize(ZoneManager::zones));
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
