#include "content/map/ZoneScenes.h"

#include "content/freight/ZoneServices.h"
#include "content/map/ZoneSpawns.h"
#include "content/traffic/ZoneTraffic.h"
#include "content/world/Life.h"
#include "content/world/Weather.h"
#include "platform/scene/Scenes.h"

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

std::string ZoneSceneName(int zone) { return "Zona_" + std::to_string(zone); }

void DefineZoneScenes() {
  for (int zone = 0; zone < kZoneCount; ++zone)
    Scenes::Define(
        ZoneSceneName(zone), [zone] { Wire(BuildZone(zone)); }, [zone] { PrepareZone(zone); });
}

}  // namespace korvo
