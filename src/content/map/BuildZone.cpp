/*
 * Builds a map zone in two stages: plain scenery data first, then the scene objects made from it.
 * Generate does the first stage with parallel jobs, and PrepareZone can run it ahead of time and
 * leave the result in a single slot guarded by a mutex. BuildZone takes that result if it is for
 * the right zone, or generates it on the spot, and then adds all objects inside one Assemble call.
 * The parent objects for vegetation and night have to exist before any scenery is added.
 */
#include <mutex>

#include "content/map/ZoneScenes.h"
#include "content/map/models/ServiceParts.h"
#include "content/map/scenery/Boundary.h"
#include "content/map/scenery/Countryside.h"
#include "content/map/scenery/Landmarks.h"
#include "content/map/scenery/MapView.h"
#include "content/map/scenery/RoadFurniture.h"
#include "content/map/scenery/Roadway.h"
#include "content/map/scenery/Services.h"
#include "content/map/scenery/Terrain.h"
#include "content/map/scenery/Towns.h"
#include "content/map/scenery/Yards.h"
#include "platform/core/Jobs.h"
#include "platform/render/Light.h"

namespace korvo {
namespace {

using namespace mapping;

constexpr const char* kLooseGroundTag = "Sand";

struct Prepared {
  int zone = 0;
  std::vector<Scenery> sceneries;
  Fixtures fixtures;
};

std::mutex preparedMutex;
// Holds one zone at most: preparing another replaces it.
std::optional<Prepared> prepared;

Scenery MakeStructures(const Land& land, Fixtures& fixtures) {
  Works works(land);
  BuildYards(works);
  BuildServices(works);
  BuildLandmarks(works);
  BuildRoadFurniture(works);
  BuildTowns(works);
  BuildCountryside(works);
  // Read only after all the builders have run, as any of them may add fixtures to the shared
  // works.
  fixtures = works.fixtures;
  return works.Finish();
}

Prepared Generate(int zone) {
  const Land land(LayoutOf(zone));
  Prepared made{zone};
  // Only the first maker writes to the fixtures, so the jobs need no lock between them.
  const std::function<Scenery(const Land&)> makers[] = {
      [&](const Land&) { return MakeStructures(land, made.fixtures); },
      MakeTerrain,
      MakeFarWoods,
      MakeRoadway,
      MakeBoundary,
      MakeMapView};
  // Sized before the jobs start, so each writes to a slot of its own and nothing is moved
  // meanwhile. The order of the results is that of the makers, whichever finishes first.
  made.sceneries.resize(std::size(makers));
  Jobs::ForEach(std::size(makers), [&](int i) { made.sceneries[i] = makers[i](land); });
  return made;
}

Prepared Take(int zone) {
  std::lock_guard lock(preparedMutex);
  // Empties the slot even when it holds another zone, whose data is then dropped.
  std::optional<Prepared> taken = std::exchange(prepared, std::nullopt);
  // The lock is still held here, so Generate must never take this mutex itself.
  return taken && taken->zone == zone ? std::move(*taken) : Generate(zone);
}

void AddScenery(const Scenery& scenery, BuiltZone& zone) {
  // In the order of Group.
  Object* parents[] = {&zone.root, zone.night, zone.vegetation[0], zone.vegetation[1], zone.vegetation[2]};
  for (const Scenery::Piece& piece : scenery.pieces) {
    // The group's number is the index into the parents, so a new group needs an entry there at the
    // same place.
    Object& object = parents[static_cast<int>(piece.drawing.group)]->AddChild("Scenery");
    object.layer = piece.drawing.layer;
    MeshRenderer& renderer = piece.model.AddTo(object);
    renderer.details = piece.details;
    renderer.drawDistance = piece.drawing.distance;
    renderer.drawFrom = piece.drawFrom;
    renderer.groupBounds = piece.group;
    renderer.castShadows = piece.drawing.shadows;
  }
  for (const Scenery::Solid& solid : scenery.solids) {
    Object& object = zone.root.AddChild("Solid");
    object.layer = solid.layer;
    // Dirt and sand share one tag, while the collider keeps the exact ground.
    if (solid.ground == Ground::Dirt || solid.ground == Ground::Sand) object.tag = kLooseGroundTag;
    auto& collider = object.Add<Collider>(solid.shape);
    collider.ground = solid.ground;
    if (solid.trigger) collider.SetTrigger();
  }
}

MeshRenderer& AddModel(Object& parent, const char* name, const Spot& spot, const Model& model,
                       float drawDistance) {
  MeshRenderer& renderer = model.AddTo(parent.AddChild(name, spot.position, spot.Rotation()));
  renderer.drawDistance = drawDistance;
  return renderer;
}

Light& AddLamp(Object& parent, Vec3 position, float intensity, float range) {
  Light& light = parent.AddChild("Lamp", position).Add<Light>();
  light.color = Color::Hex(0xFFDDA8);
  light.intensity = intensity;
  light.range = range;
  // Lamps start switched off. The callers keep pointers to them in the zone so that they can be
  // lit later.
  light.SetEnabled(false);
  return light;
}

void AddServiceParts(BuiltZone& zone) {
  for (const TollPlazaPlan& plaza : zone.plan.plazas) {
    // One list for each plaza, in the plan's order, so both can be read with the same index.
    auto& booms = zone.booms.emplace_back();
    for (const TollBoothPlan& booth : plaza.booths)
      booms.push_back(&AddModel(zone.root, "Boom", booth.boom, BoomModel(), 300).Owner());
  }
  for (const FuelStationPlan& station : zone.plan.stations) {
    // Added before the check for a wash, so a station without one still gets an empty list and the
    // later stations keep their index.
    auto& pistols = zone.pistols.emplace_back();
    if (!station.wash) continue;
    for (const Spot& stand : station.wash->pistols) {
      pistols.push_back(&AddModel(zone.root, "Pistol", stand, HangingPistolModel(), 80).Owner());
      zone.washLamps.push_back(&AddLamp(zone.root, stand.ToWorld({0, 5, 2}), 60, 14));
    }
  }
  // These hang under the night object, which starts inactive, so a lamp needs both itself and that
  // parent switched on.
  for (const Spot& lamp : zone.plan.lamps)
    zone.lamps.push_back(&AddLamp(*zone.night, lamp.ToWorld(kLampHead - kUp * 0.4f), 350, 32));
}

void AddFixtures(const Fixtures& fixtures, BuiltZone& zone) {
  for (const Spot& hub : fixtures.rotors)
    zone.rotors.push_back(&AddModel(zone.root, "Rotor", hub, RotorModel(), 700).Owner());
  for (const Fixtures::Square& square : fixtures.squares) {
    // Two versions of the square stand on the same spot. The light one is disabled below, so that
    // they are not drawn over each other.
    auto& area = zone.detailAreas.emplace_back(
        BuiltZone::DetailArea{&AddModel(zone.root, "Square", square.spot, square.detailed, 600),
                              &AddModel(zone.root, "FarSquare", square.spot, square.light, 600)});
    area.light->SetEnabled(false);
    zone.squares.push_back(square.surroundings.center);
    // The outline is seen from above: x and z are kept and the height is dropped.
    for (Vec3 corner : square.surroundings.Corners()) area.outline.emplace_back(corner.x, corner.z);
  }
  for (const Volume& volume : fixtures.dust) AddTrigger(zone.root, "Dust", volume).tag = kLooseGroundTag;
}

}  // namespace

void PrepareZone(int zone) {
  // Generated before the lock is taken, so the mutex is held only for the short move into the
  // slot.
  Prepared made = Generate(zone);
  std::lock_guard lock(preparedMutex);
  prepared = std::move(made);
}

BuiltZone BuildZone(int index) {
  Prepared made = Take(index);
  BuiltZone zone{TheMap().zones.at(index), Object::Create("Zone")};
  Assemble([&] {
    // The order fixes what each vegetation index means: 0 for roadside trees, 1 for woods, 2 for
    // undergrowth. AddScenery counts on all three being there.
    for (const char* name : {"RoadsideTrees", "Woods", "Undergrowth"})
      zone.vegetation.push_back(&zone.root.AddChild(name));
    zone.night = &zone.root.AddChild("Night");
    zone.night->SetActive(false);
    for (const Scenery& scenery : made.sceneries) AddScenery(scenery, zone);
    AddServiceParts(zone);
    AddFixtures(made.fixtures, zone);
  });
  return zone;
}

// Returns the object so that the caller can go on with it, as the dust volumes do to set their
// tag.
Object& AddTrigger(Object& parent, std::string name, const Volume& volume) {
  Object& object = parent.AddChild(std::move(name));
  object.SetPose(volume.center.position, volume.center.Rotation());
  object.Add<Collider>(BoxShape{volume.size}).SetTrigger();
  return object;
}

}  // namespace korvo
