// Putting the rig or the walker at the map's places, and reading the job, the tank and the dirt.
#include "content/map/MapPlan.h"
#include "content/world/Life.h"
#include "freight/REALCarga.h"
#include "freight/jobs/FreteLoop.h"
#include "freight/route/DesenharRota.h"
#include "freight/wash/VapSend.h"
#include "platform/core/Text.h"
#include "platform/dynamics/FuelTank.h"
#include "platform/render/WorldGraphics.h"
#include "play/runner/Player.h"
#include "shell/zones/ZoneManager.h"
#include "vehicle/FindCarga.h"
#include "vehicle/FindTruck.h"
#include "vehicle/dirt/DirtControl.h"

namespace korvo {
namespace {

// Spots are places to stand on, so the centre is lowered by half the height: a volume 3 m high
// centred at 1.5 m gives a spot at 0.
Spot Foot(const Volume& volume) {
  return {volume.center.position - kUp * volume.size.y / 2.f, volume.center.yaw};
}

// A company in another zone fails just like an unknown id, since its places are not in the loaded
// scene. Any part other than board or delivery gives the trailer spot.
Spot YardSpot(const std::string& part, const std::string& id) {
  auto company = std::ranges::find(TheMap().companies, id, &CompanyPlan::id);
  if (company == TheMap().companies.end() || company->zone != ZoneManager::CurrentZone)
    throw PlayFailure("this zone has no such company");
  return part == "board" ? Foot(company->board) : part == "delivery" ? company->delivery : company->trailer;
}

// Picks the point of the leaving lane that is nearest to the border's trigger on the flat, so the
// rig stands on the road and not at the trigger's centre. The heading is the trigger's.
Spot BorderSpot(const ZonePlan& zone, int neighbour) {
  auto crossing = std::ranges::find(zone.crossings, neighbour, &CrossingPlan::toZone);
  if (crossing == zone.crossings.end()) throw PlayFailure("this zone has no such border");
  const std::vector<Vec3>& lane = TheMap().lanes[crossing->leavingLane].points;
  auto fromTrigger = [&](Vec3 point) { return Length(Flat(point - crossing->trigger.center.position)); };
  return {std::ranges::min(lane, {}, fromTrigger), crossing->trigger.center.yaw};
}

/// Where an object of the scene stands, looking the way it does.
Spot ObjectSpot(const std::string& name) {
  const Object* object = Object::FindByName(name);
  if (!object) throw PlayFailure("the scene has no such object");
  return {object->Position(), object->EulerAngles().y};
}

// The order matters: a leading # is taken first, so an object's name may contain a colon. Next
// come names of two parts, such as "border:2" for the border with zone 2, and last the plain
// words, which take the zone's first place of that kind.
Spot SpotNamed(const std::string& name) {
  const ZonePlan& zone = TheMap().zones[ZoneManager::CurrentZone];
  if (name.starts_with('#')) return ObjectSpot(name.substr(1));
  if (auto parts = Text::Split(name, ':'); parts.size() == 2)
    return parts[0] == "border" ? BorderSpot(zone, RoundToInt(NumberIn(parts[1])))
                                : YardSpot(parts[0], parts[1]);
  if (name == "country") return OnLongestRoad(zone.index, 0.5f);
  // Half a lane to the right of the town's centre, which puts the rig in a lane instead of on the
  // middle line.
  if (name == "town") return zone.towns.at(0).center.Moved(kLaneWidth / 2, 0);
  if (name == "pump") return zone.stations.at(0).pump;
  if (name == "booth") return Foot(zone.plazas.at(0).booths.at(0).charge);
  const auto& wash = zone.stations.at(0).wash;
  // A station may have no wash; the three names then fall through to the failure at the end.
  if (wash && name == "wash") return wash->bay;
  if (wash && name == "pistol") return Foot(wash->pistolTriggers.at(0));
  if (wash && name == "mud") return Foot(wash->dirtSpot);
  throw PlayFailure("this zone has no such place");
}

/// "PLACE [METRES]", so far ahead of the place.
Spot SpotOf(const std::string& arguments) {
  auto [name, ahead] = SplitWord(arguments);
  return SpotNamed(name).Moved(0, ahead.empty() ? 0 : static_cast<float>(NumberIn(ahead)));
}

// Looks through the truck object and its children. A missing truck and a missing component raise
// the same failure, so callers can use the reference unchecked.
template <class T>
T& OnTruck() {
  T* found = FindTruck::TruckObject ? FindTruck::TruckObject->GetInChildren<T>() : nullptr;
  if (!found) throw PlayFailure("there is no truck with that");
  return *found;
}

PlayCommand place("place", [](Player& player, const std::string& arguments) {
  Spot spot = SpotOf(arguments);
  Body& body = OnTruck<Body>();
  // Both velocities are cleared before the move, or the truck would arrive still carrying its old
  // motion. It is set down 5 cm above the spot.
  body.SetVelocity({});
  body.SetAngularVelocity({});
  FindTruck::SetPosRot(spot.position + kUp * 0.05f, spot.Rotation());
  if (FindTruck::Engatado()) {
    // The trailer keeps its current position but takes on the truck's new heading, so that the two
    // are in line when the trailer is reset.
    FindCarga::SetPosRot(FindCarga::Current->Main->Owner().Position(), spot.Rotation());
    FindCarga::InvokeResetTrailer();
  }
  player.Wait(0.5);
});

PlayCommand roll("roll", [](Player& player, const std::string& kmh) {
  // The handbrake is released first, as it would brake the speed given next. That speed is set
  // once and not held: 72 km/h becomes 20 m/s along the truck's heading.
  OnTruck<Vehicle>().brakes.handbrake = 0;
  OnTruck<Body>().SetVelocity(FindTruck::TruckObject->Forward() *
                              static_cast<float>(NumberIn(kmh) / kKmhPerMps));
  player.Frame();
});

PlayCommand stand("stand", [](Player& player, const std::string& arguments) {
  Object* walker = Object::FindByTag("Personagem");
  if (!walker) throw PlayFailure("nobody is on foot");
  Spot spot = SpotOf(arguments);
  // The walker's origin goes 1.1 m above the spot, because spots mark the ground.
  walker->SetPose(spot.position + kUp * 1.1f, spot.Rotation());
  player.Wait(0.5);
});

PlayCommand fuel("fuel", [](Player&, const std::string& litres) {
  // Written as given, with no check against the tank's size here.
  OnTruck<FuelTank>().amount = static_cast<float>(NumberIn(litres));
});

PlayCommand dirty("dirty", [](Player&, const std::string& level) {
  OnTruck<DirtControl>().currentDirtLevel = static_cast<float>(NumberIn(level));
});

double RoutePoints() {
  // A route that is not live counts as 0 points, even if its line still holds some.
  const DesenharRota& route = *FreteLoop::Instance->desenhar;
  return route.Live() ? static_cast<double>(route.lineRenderer->Points().size()) : 0;
}

// Only direct children of the scene's roots are looked at. A boom counts as up when its forward
// axis points more than about 64 degrees above the horizontal, where the sine passes 0.9.
double BoomsUp() {
  int raised = 0;
  for (Object* root : Object::Roots())
    for (const Object* child : root->Children()) raised += child->name == "Boom" && child->Forward().y > 0.9f;
  return raised;
}

// Without a truck, litres, grime and shine fail instead of reading 0, while load reads 0 when
// there is no cargo.
const PlayProbe probes[] = {
    {"job", [] { return JJFrete::GetReward(); }},
    {"route", RoutePoints},
    {"booms", BoomsUp},
    {"load", [] { return REALCarga::Current ? static_cast<int>(REALCarga::Current->CurrentCarga) : 0; }},
    {"trailers", [] { return Object::FindAllByTag("Trailer").size(); }},
    {"coupled", FindTruck::Engatado},
    {"litres", [] { return OnTruck<FuelTank>().amount; }},
    {"grime", [] { return OnTruck<DirtControl>().currentDirtLevel; }},
    {"shine", [] { return OnTruck<DirtControl>().pretinhoLevel; }},
    {"pistol", [] { return Object::FindFirst<VapSend>() != nullptr; }},
    {"spraying", [] { return Object::FindFirst<TruckWash>() != nullptr; }}};

}  // namespace
}  // namespace korvo
