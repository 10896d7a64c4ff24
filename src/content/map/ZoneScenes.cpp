#include "content/map/ZoneScenes.h"

#include "content/freight/ZoneServices.h"
#include "content/map/ZoneSpawns.h"
#include "content/traffic/ZoneTraffic.h"
#include "content/world/Life.h"
#include "content/world/Weather.h"
#include "platform/scene/Scenes.h"
#include "shell/zones/ZoneManager.h"

namespace korvo {
namespace {

/// Gives the scenery its behaviour: one line for each part of the game that lives in the zones.
void Wire(const BuiltZone& zone) {
  WireSpawns(zone);
  WireDetailAreas(zone);
  WireServices(zone);
  WireDayAndNight(zone);
  WireTraffic(zone);
  WireSquares(zone);
  WireNightEggs(zone);
  WireGifts(zone);
}

}  // namespace

void DefineZoneScenes() {
  for (int zone = 0; zone < kZoneCount; ++zone)
    Scenes::Define(
        ZoneManager::zones.at(zone), [zone] { Wire(BuildZone(zone)); }, [zone] { PrepareZone(zone); });
}

}  // namespace korvo
