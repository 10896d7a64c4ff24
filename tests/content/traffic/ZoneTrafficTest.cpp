/*
 * Runs traffic in each zone for minutes of game time and checks the cars once a second. Handlers
 * count the spawns and check that cars appear and vanish out of the camera's sight, and at the end
 * the traffic option is set to zero to see the zone empty.
 */
#include <cstdlib>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "shell/Layers.h"
#include "support/BusyZone.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

class TrafficSoak : public EngineTest, public testing::WithParamInterface<int> {};

bool OnRoad(Vec3 position) {
  // The ray starts 1 m up and is 1.4 m long, so with the distance check the ground must lie within
  // 0.4 m above or below the car.
  auto ground =
      Physics::Raycast(position + kUp, -kUp, 1.4f, {.layers = MaskOf(Layers::kDefault, Layers::kRoad)});
  return ground && ground->collider->ground != Ground::Grass && ground->distance > 0.6f;
}

/// The camera would have the point close by, or ahead with nothing in between.
bool Seen(const Object& camera, Vec3 point) {
  Vec3 local = camera.ToLocalPoint(point);
  // Within 100 m any direction counts, even behind. Further out the point must be less than 45
  // degrees to either side: 200 ahead and 50 across counts, 150 ahead and 200 across does not.
  return Length(local) < 100 ||
         (Length(local) < 350 && local.z > std::abs(local.x) &&
          !Physics::Linecast(camera.Position(), point + kUp * 1.5f, {.sceneryOnly = true}));
}

// KORVO_SOAK_MINUTES=30 gives the long run.
TEST_P(TrafficSoak, CarsKeepToTheRoadKeepMovingAndComeAndGoUnseen) {
  const char* asked = std::getenv("KORVO_SOAK_MINUTES");
  const int seconds = 60 * (asked ? std::atoi(asked) : 4);
  BusyZone zone(GetParam());
  int spawned = 0;
  TrafficCarController::onSpawned.Add(&zone.camera, [&](TrafficCarController& car) {
    ++spawned;
    EXPECT_FALSE(Seen(zone.camera, car.Owner().Position()));
  });
  bool switchedOff = false;
  TrafficCarController::onDespawned.Add(&zone.camera, [&](TrafficCarController& car) {
    EXPECT_TRUE(switchedOff || !Seen(zone.camera, car.Owner().Position()));
  });
  for (int second = 0; second < seconds; ++second) {
    // Every two minutes the watched place changes: 0, then 7, then 14.
    if (second % 120 == 0) zone.Watch(second / 120 * 7);
    RunFor(1);
    for (const TrafficCarController* car : zone.spawner->Cars()) {
      Vec3 at = car->Owner().Position();
      SCOPED_TRACE(fmt::format("{} at {:.0f} {:.0f} after {} s", car->Owner().name, at.x, at.z, second));
      ASSERT_TRUE(OnRoad(at));
      ASSERT_FALSE(car->crashed);
      ASSERT_LT(car->standingTime, 58);  // the spawner clears it away at 60
    }
  }
  EXPECT_GT(spawned, 30);

  // Set before the option changes, because cars may then vanish in plain view.
  switchedOff = true;
  Options::Get().trafico->Set(0);
  RunFor(1);
  EXPECT_TRUE(zone.spawner->Cars().empty());
}
INSTANTIATE_TEST_SUITE_P(Zones, TrafficSoak, testing::Range(0, kZoneCount));

}  // namespace
}  // namespace korvo
