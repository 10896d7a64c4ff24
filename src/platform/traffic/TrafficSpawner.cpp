#include "platform/traffic/TrafficSpawner.h"

#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace korvo {
namespace {

constexpr double kPeriod = 0.2;  ///< s
// Distances from the camera, in m. Mirrors look back, so the nearest cars count as seen all round.
constexpr float kDetailed = 90, kAlwaysSeen = 150, kNeverSeen = 380, kFarthestStart = 500, kFarthest = 560;
constexpr float kStartRoom = 35;     ///< m to any other vehicle
constexpr float kStartSpeed = 35;    ///< km/h
constexpr float kGiveUpTime = 60;    ///< s of standing
constexpr float kGridlockTime = 20;  ///< s of standing in a ring that cannot free itself
constexpr float kEndingRoad = 80;    ///< m to the end of a car's road, within which it may go
constexpr int kRunUp = 8;            ///< waypoints of plain road ahead of a start
constexpr int kLitRoads = 3;         ///< cars whose headlights light the road

bool HasRunUp(const Waypoint& start) {
  const Waypoint* at = &start;
  for (int i = 0; i < kRunUp; ++i, at = at->next)
    if (!at->active || at->waitTime > 0 || !at->next) return false;
  return true;
}

}  // namespace

void TrafficSpawner::OnStart() {
  Every(kPeriod, kPeriod, [this] { Tend(); });
}

std::vector<TrafficCarController*> TrafficSpawner::Cars() const {
  std::vector<TrafficCarController*> cars;
  for (TrafficCarController* car : pool)
    if (car && car->Live()) cars.push_back(car);
  return cars;
}

bool TrafficSpawner::InPlainView(Vec3 point) const {
  constexpr float kRoofHeight = 4.5f;  // m
  float distance = Distance(point, eye.position);
  if (distance < kAlwaysSeen || distance > kNeverSeen) return distance < kAlwaysSeen;
  return Dot(point - eye.position, eye.rotation * kForward) > 0 &&
         !Physics::Linecast(eye.position, point + kUp * kRoofHeight,
                            {.layers = coverMask, .sceneryOnly = true});
}

bool TrafficSpawner::Spent(const TrafficCarController& car, bool surplus) const {
  Vec3 position = car.Owner().Position();
  if (Distance(position, eye.position) > kFarthest) return true;
  // Whatever its reason, a car is taken away only where nobody sees it go.
  bool overdue =
      car.crashed ? car.crashClock < 0 : car.standingTime > (car.gridlocked ? kGridlockTime : kGiveUpTime);
  bool ending = car.reachedEnd || car.roadEnd < kEndingRoad;
  return (surplus || overdue || ending) && !InPlainView(position);
}

Waypoint* TrafficSpawner::FindStart() const {
  constexpr int kTries = 6;
  std::vector<Waypoint*> inRange;
  for (TrafficLane* lane : TrafficLane::All()) {
    if (lane->junction) continue;
    for (Waypoint& waypoint : lane->waypoints)
      if (Distance(waypoint.position, eye.position) < kFarthestStart) inRange.push_back(&waypoint);
  }
  for (int i = 0; i < kTries && !inRange.empty(); ++i) {
    Waypoint* start = Random::Shared().Pick(inRange);
    if (HasRunUp(*start) && !InPlainView(start->position) &&
        Physics::OverlapSphere(start->position, kStartRoom, {.layers = vehicleMask}).empty())
      return start;
  }
  return nullptr;
}

TrafficCarController& TrafficSpawner::TakeCar() {
  const Template& recipe = Random::Shared().Pick(templates);
  for (TrafficCarController* car : pool)
    if (car && !car->Live() && car->Owner().name == recipe.name) return *car;
  return *pool.emplace_back(Instantiate(recipe, Owner()).Get<TrafficCarController>());
}

void TrafficSpawner::Tend() {
  const Camera* camera = Camera::Main();
  if (!camera || !Live()) return;
  eye = {camera->Owner().Position(), camera->Owner().Rotation()};
  int wanted = carsByDensity[std::clamp<int>(density->Value(), 0, std::ssize(carsByDensity) - 1)];
  std::vector<TrafficCarController*> cars = Cars();
  int count = static_cast<int>(cars.size());
  // Each lamp is paid for in every pixel that it reaches, so only the nearest few cars light the road.
  std::ranges::sort(cars, {}, [this](const TrafficCarController* car) {
    return Distance(car->Owner().Position(), eye.position);
  });
  for (int i = 0; TrafficCarController * car : cars) car->lightsRoad = i++ < kLitRoads;
  for (TrafficCarController* car : cars) {
    car->detailed = Distance(car->Owner().Position(), eye.position) < kDetailed;
    if (wanted > 0 && !Spent(*car, count > wanted)) continue;
    car->Despawn();
    --count;
  }
  if (Waypoint* start = count < wanted ? FindStart() : nullptr) TakeCar().Spawn(*start, kStartSpeed);
}

}  // namespace korvo
