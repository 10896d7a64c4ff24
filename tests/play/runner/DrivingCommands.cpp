// The stages of a delivery, driven rather than teleported.
#include <set>

#include "content/map/plan/ZoneLayout.h"
#include "freight/jobs/FreteLoop.h"
#include "freight/route/DesenharRota.h"
#include "platform/dynamics/Hitch.h"
#include "platform/scene/Scenes.h"
#include "play/runner/Autopilot.h"
#include "shell/zones/ZoneManager.h"
#include "vehicle/FindCarga.h"
#include "vehicle/FindTruck.h"

namespace korvo {
namespace {

using namespace mapping::Yard;

constexpr float kRoadSpeed = 20, kYardSpeed = 4;  ///< m/s

// A set, so repeating a crossing adds nothing, while the way back is a pair of its own. DriveJob
// fills it over all the jobs of a run and bordersLeft reads its size.
std::set<std::pair<int, int>> crossedWithTrailer;  ///< from one zone to another

// Companies of other zones are put at infinity, so one in the current zone wins by its trailer
// spot's distance to the truck. Callers need a company in this zone: with none, all tie and the
// map's first is returned.
const CompanyPlan& NearestCompany() {
  auto distance = [](const CompanyPlan& company) {
    return company.zone == ZoneManager::CurrentZone
               ? Distance(company.trailer.position, FindTruck::TruckObject->Position())
               : INFINITY;
  };
  return *std::ranges::min_element(TheMap().companies, {}, distance);
}

/// Points given as so far to the right of the nearest yard's gate, and so far in.
std::vector<Vec3> InYard(const std::vector<Vec2>& places) {
  std::vector<Vec3> points;
  points.reserve(places.size());
  for (Vec2 place : places) points.push_back(NearestCompany().gate.Moved(place.x, place.y).position);
  return points;
}

// Joins the points of the route's legs in driving order, leaving out lanes of other zones. The
// result holds only until the zone changes, so DriveJob asks again after each border.
std::vector<Vec3> RouteInThisZone() {
  std::vector<Vec3> points;
  for (const auto& leg : FreteLoop::Instance->desenhar->Route())
    if (const LanePlan& lane = TheMap().lanes[leg.lane]; lane.zone == ZoneManager::CurrentZone)
      points.insert(points.end(), lane.points.begin(), lane.points.end());
  if (points.empty()) throw PlayFailure("the route does not pass through this zone");
  return points;
}

}  // namespace

// Looks at the route's turns in this zone and pairs the start of each with the ways to watch
// there. A turn that traffic also drives takes over that way's own rule; any other turn is checked
// by geometry.
std::vector<Autopilot::GiveWay> GiveWaysInThisZone() {
  constexpr float kPassingRoom = 3.2f;  // m between two ways that meet
  std::vector<Autopilot::GiveWay> found;
  for (const auto& leg : FreteLoop::Instance->desenhar->Route()) {
    const LanePlan& plan = TheMap().lanes[leg.lane];
    if (plan.zone != ZoneManager::CurrentZone || plan.kind != LanePlan::Kind::Turn) continue;
    // The traffic's own way through starts at the second point, since the first is the road's last.
    auto own = std::ranges::find_if(TrafficLane::All(), [&](const TrafficLane* way) {
      // The same way is recognised by both ends lying within 10 cm of the plan's, which needs a
      // turn of at least two points.
      return way->junction && Distance(way->waypoints.front().position, plan.points[1]) < 0.1f &&
             Distance(way->waypoints.back().position, plan.points.back()) < 0.1f;
    });
    if (own != TrafficLane::All().end()) {
      // A way that does not yield has priority, so nothing is added for it and the geometric check
      // below is skipped too.
      if ((*own)->yields) found.push_back({plan.points.front(), (*own)->Conflicts()});
      continue;
    }
    // The traffic never drives into or out of a driveway, so the truck gives way there to every way that it
    // meets, but for those that follow it from its own road.
    auto sameRoad = [&](const TrafficLane* way) {
      // A way counts as coming from the truck's own road when some lane ends where this turn
      // starts and lists that way among its connections.
      return std::ranges::any_of(TrafficLane::All(), [&](const TrafficLane* road) {
        return Distance(road->waypoints.back().position, plan.points.front()) < 0.1f &&
               std::ranges::count(road->Connections(), way, &Ref<TrafficLane>::Get) > 0;
      });
    };
    Autopilot::GiveWay giveWay{plan.points.front()};
    // Compares points, not the lines between them: one waypoint within 3.2 m of one point of the
    // turn is enough to count as meeting.
    for (TrafficLane* way : TrafficLane::All())
      if (way->junction && !sameRoad(way) && std::ranges::any_of(way->waypoints, [&](const Waypoint& theirs) {
            return std::ranges::any_of(
                plan.points, [&](Vec3 mine) { return Distance(mine, theirs.position) < kPassingRoom; });
          }))
        giveWay.crossing.emplace_back(way);
    if (!giveWay.crossing.empty()) found.push_back(std::move(giveWay));
  }
  return found;
}

namespace {

/// A rig that has just been hitched stands in the middle of the yard, and leaves straight for the gate.
void JoinFromTrailerPoint(std::vector<Vec3>& route) {
  // Changes the route only for a hitched rig within 4 m to either side of the gate's axis, on a
  // route that starts within 10 m of the company's board. In all other cases the route is left as
  // it was.
  const CompanyPlan& company = NearestCompany();
  Vec3 standing = company.gate.ToLocal(FindTruck::TruckObject->Position());
  if (!FindTruck::Engatado() || std::abs(standing.x) > 4 ||
      Distance(route.front(), company.board.center.position) > 10)
    return;
  // From the trailer point to 40 m in on the axis, then half a lane to the left as seen looking
  // in, which is the right-hand side when driving out.
  std::vector<Vec3> out = InYard({{0, kTrailer}, {0, 40}, {-kLaneWidth / 2, 12}});
  // Drops the departure lane except for its last point, where the new points join on: a lane of 6
  // points loses 5. This relies on that lane being the route's first leg.
  route.erase(route.begin(), route.begin() + std::ssize(TheMap().lanes[company.departureLane].points) - 1);
  route.insert(route.begin(), out.begin(), out.end());
}

void DriveJob(Player& player) {
  if (!JJFrete::Running()) throw PlayFailure("there is no job");
  Autopilot driver(player);
  // A kinematic body is the sign that the border has taken hold of the vehicle. It ends the drive
  // in each zone, and its end is part of the wait for the next one.
  auto crossing = [] { return Vehicle::Current()->body->Kinematic(); };
  // Running() is tested first because atual is followed right after it. A job within one zone
  // skips the loop.
  while (JJFrete::Running() && ZoneManager::CurrentZone != JJFrete::atual->destino->Zone()) {
    std::vector<Vec3> route = RouteInThisZone();
    JoinFromTrailerPoint(route);
    driver.Follow(route, kRoadSpeed, crossing, GiveWaysInThisZone());
    // Follow can also return at the end of the points, so reaching the end without a crossing is
    // told apart here.
    if (!crossing()) throw PlayFailure("the border was not crossed");
    // Read before the wait, during which CurrentZone changes.
    int from = ZoneManager::CurrentZone;
    player.Await([&] { return !crossing() && !Scenes::Busy(); }, "the next zone did not load");
    if (FindTruck::Engatado()) crossedWithTrailer.emplace(from, ZoneManager::CurrentZone);
  }
  // The loop also ends when the job does, and then there is no destination left to drive to.
  if (!JJFrete::Running()) throw PlayFailure("the job ended on the way");
  // The points are taken afresh, since those of the previous zone no longer apply. The last drive
  // has no stop condition and runs to the route's end.
  std::vector<Vec3> route = RouteInThisZone();
  JoinFromTrailerPoint(route);
  driver.Follow(route, kRoadSpeed, {}, GiveWaysInThisZone());
}

void DriveToBoard(Player& player) {
  // The drive ends as soon as the handbrake is fully on; the last point lies 2 m beyond kBoard so
  // that the truck is still moving when it gets there.
  Autopilot(player).Follow(InYard({{kLoopRadius, kLoopStart}, {kLoopRadius, kBoard + 2}}), kYardSpeed,
                           [] { return Vehicle::Current()->brakes.handbrake == 1; });
}

PlayCommand drive("drive", [](Player& player, const std::string& where) {
  where == "board" ? DriveToBoard(player) : DriveJob(player);
});

/// Starts a job that no board offers, from the yard that the truck is in.
PlayCommand take("take", [](Player& player, const std::string& arguments) {
  auto [cargo, destination] = SplitWord(arguments);
  Frete job{.origem = JJFrete::Find(NearestCompany().id),
            .destino = JJFrete::Find(destination),
            .pesoToneladas = 10,
            .premio = 1000,
            .distancia = 5};
  // Searches the offers of all companies, since the yard's own need not include this cargo. With
  // several matches the last one found is used.
  for (const JJFrete* company : Assets::LoadAll<JJFrete>(JJFrete::kFolder))
    for (const Frete& offered : company->fretes)
      if (offered.carga->name == cargo) job.carga = offered.carga;
  if (!job.carga || !job.destino) throw PlayFailure("there is no such cargo or company");
  FreteLoop::StartFrete(job);
  player.Wait(0.5);
});

// Counts each zone's crossings, so a border with a crossing on both sides counts 2: driving it
// there with a trailer leaves 1, and driving back leaves 0.
PlayProbe bordersLeft("bordersLeft", [] {
  size_t all = 0;
  for (const ZonePlan& zone : TheMap().zones) all += zone.crossings.size();
  return all - crossedWithTrailer.size();
});

/// `hitch` drives round the yard first; `hitch near` starts from just ahead of the trailer, in line with it.
PlayCommand hitch("hitch", [](Player& player, const std::string& how) {
  if (!FindCarga::Current || !FindTruck::Modulo()) throw PlayFailure("there is nothing to hitch");
  Autopilot driver(player);
  const Object& kingpin = *FindCarga::Current->AttachPoint;
  if (how == "near") {
    Vec3 ahead = Flat(kingpin.Forward());
    // Puts the truck 7 m in front of the kingpin, facing away from it, so that the trailer is
    // straight behind for reversing. The 0.3 m of height is lost while it settles in the wait
    // below.
    FindTruck::SetPosRot(kingpin.Position() + ahead * 7.f + kUp * 0.3f, LookRotation(ahead));
    player.Wait(1);
  } else {
    // The route goes in on the right, round a half circle about the axis at kLoopEnd and back on
    // the left, ending on the axis headed for the gate. At 45 degrees a point is 0.707 of the
    // radius to the side and as much further in.
    constexpr float kR = kLoopRadius, kSlant = kR * 0.707f;
    driver.Follow(InYard({{kR, kDelivery},
                          {kR, kLoopEnd},
                          {kSlant, kLoopEnd + kSlant},
                          {0, kLoopEnd + kR},
                          {-kSlant, kLoopEnd + kSlant},
                          {-kR, kLoopEnd},
                          {-kR, 68},
                          {-kR / 2, 50},
                          {0, 34},
                          {0, 24},
                          {0, 16}}),
                  kYardSpeed);
  }
  // Backs towards the kingpin along its heading until the truck's module reports a trailer in
  // reach; only then does the key have something to couple.
  driver.Reverse(kingpin.Position(), Flat(kingpin.Forward()),
                 [] { return FindTruck::Modulo()->TrailerInReach() != nullptr; });
  player.Run("key G");
  player.Wait(2);
  if (!FindTruck::Engatado()) throw PlayFailure("the trailer did not couple");
});

PlayCommand park("park", [](Player& player, const std::string&) {
  Autopilot driver(player);
  // With a trailer on, it is the trailer that must end up in the bay, so its position decides when
  // to stop and not the truck's.
  const Object& parked = FindTruck::Engatado() ? FindCarga::Current->Main->Owner() : *FindTruck::TruckObject;
  const Spot bay = NearestCompany().trailer;
  driver.Follow(
      InYard({{kLoopRadius, kDelivery},
              {22, 78},
              {22, 94},
              {18.5f, 102},
              {11, 105},
              {3, 102},
              {-0.5f, 94},
              {0, 80},
              {0, 60},
              {0, 40}}),
      2.5f,
      [&] { return Distance(parked.Position(), bay.position) < 3 && bay.ToLocal(parked.Position()).z > -1; });
  driver.Stop();
});

}  // namespace
}  // namespace korvo
