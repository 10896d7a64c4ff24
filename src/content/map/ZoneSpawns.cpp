/*
 * Hands the zone's spawn points, local areas and town squares to the components that act on them
 * while the game runs.
 */
#include "content/map/ZoneSpawns.h"

#include "content/map/ZoneScenes.h"
#include "platform/render/MeshRenderer.h"
#include "shell/zones/Spawning.h"
#include "shell/zones/WorldContour.h"

namespace korvo {

void WireSpawns(const BuiltZone& zone) {
  const SpawnAreaPlan& area = zone.plan.spawn;
  auto& spawn = zone.root.AddChild("Spawn").Add<GameSpawn>();
  for (const Spot& point : area.points)
    spawn.Locais.push_back({static_cast<uint16_t>(area.id), point.position + kUp * 0.05f, point.Rotation()});
  // Each volume gets its own trigger, but all of them carry the one spawn area's id.
  for (const Volume& volume : area.localAreas)
    AddTrigger(zone.root, "LocalArea", volume).Add<SetLocalCount>().LocalID = area.id;
}

void WireDetailAreas(const BuiltZone& zone) {
  auto& contour = zone.root.Add<WorldContour>();
  contour.distLOD1 = 120;
  // The detailed mesh goes first, the light one second.
  for (const BuiltZone::DetailArea& area : zone.detailAreas)
    contour.LODS.push_back({{area.detailed, area.light}, area.outline});
}

}  // namespace korvo
