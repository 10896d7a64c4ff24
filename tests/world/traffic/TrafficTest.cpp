/*
 * Drives traffic cars along lanes laid in code and judges them by position, crash flag and
 * overtaking state. The fixture lays a straight 2 km road along z; tests add further lanes, put
 * cars on them by distance from the lane's start, and place a plain truck body as an obstacle.
 * They then step the simulation until a condition holds or time runs out. A lane must exist before
 * a car is put on it, since spawning needs one of its waypoints. The last tests use the same
 * helpers for engine sound, lettering and trailers.
 */
#include <set>

#include "content/traffic/TrafficTemplates.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/traffic/TrafficSound.h"
#include "platform/traffic/TrafficSpawner.h"
#include "shell/Layers.h"
#include "shell/settings/Options.h"
#include "support/EngineTest.h"
#include "world/props/Props.h"
#include "world/traffic/TrafficOvertake.h"
#include "world/traffic/TrafficTrailer.h"
#include "world/traffic/TrafficTrailerFollower.h"

namespace korvo {
namespace {

using enum TrafficOvertake::State;
using Car = TrafficCarController;

class Traffic : public EngineTest {
 protected:
  /// With a waypoint every 5 m.
  static TrafficLane& Lane(Vec3 from, Vec3 to) {
    std::vector<Vec3> points;
    // The even spacing is what lets Put turn metres into an index. The end point gets a waypoint
    // of its own when the length is a multiple of 5.
    for (float along = 0; along <= Distance(from, to); along += 5)
      points.push_back(MoveTowards(from, to, along));
    return Object::Create("Lane").Add<TrafficLane>(points);
  }
  static TrafficLane& Oncoming() { return Lane({-3.5f, 0, 2000}, {-3.5f, 0, 0}); }

  /// A road through (500, 0, 0): the lane up to the junction, and the way through it.
  static std::pair<TrafficLane*, TrafficLane*> Crossing(Vec3 heading, bool yields) {
    // Along the heading, the lane in runs from -120 to -20 m, the way through from -15 to 20 m,
    // and the lane out from 25 to 400 m. The way through is a lane of its own because the junction
    // and yield flags and the claims belong to a lane.
    Vec3 center(500, 0, 0);
    TrafficLane &in = Lane(center - heading * 120.f, center - heading * 20.f),
                &way = Lane(center - heading * 15.f, center + heading * 20.f);
    way.junction = true;
    way.yields = yields;
    in.LeadTo(way);
    way.LeadTo(Lane(center + heading * 25.f, center + heading * 400.f));
    return {&in, &way};
  }

  // Metres count from the lane's start in its own direction, in steps of 5: 1800 on the oncoming
  // lane is z = 200. The kind must be the exact name of a template, as the search result is used
  // unchecked. The car starts at 40 km/h or at its top speed if that is lower.
  static Car& Put(const std::string& kind, TrafficLane& lane, int metres, float maxKmh = 90) {
    std::vector<Template> templates = TrafficTemplates();
    Car& car = *Instantiate(*std::ranges::find(templates, kind, &Template::name), {0, -100, 0}).Get<Car>();
    car.maxSpeed = maxKmh;
    car.Spawn(lane.waypoints[metres / 5], std::min(maxKmh, 40.f));
    return car;
  }

  /// A 10 m vehicle that is not of the traffic.
  static Body& Park(float rearAt) {
    Object& truck = Object::Create("Truck");
    truck.layer = Layers::kVehicle;
    // The box is 10 m long and centred on the object, so a rear at 220 puts the position at 225.
    truck.SetPosition({0, 0, rearAt + 5});
    truck.Add<Collider>(BoxShape{{2.5f, 3, 10}}, Vec3(0, 1.8f, 0));
    Body& body = truck.Add<Body>();
    // Without gravity the truck stays at the height it is given and needs no ground. Tests compare
    // its position exactly to learn whether something pushed it.
    body.useGravity = false;
    return body;
  }

  static float Z(const Component& thing) { return thing.Owner().Position().z; }
  static float X(const Component& thing) { return thing.Owner().Position().x; }

  std::set<TrafficOvertake::State> StatesOver(const Car& car, double seconds) {
    std::set<TrafficOvertake::State> states;
    // The comma makes the condition false whatever the insert returns, so the run lasts the full
    // time and gathers the states it sees on the way.
    RunUntil([&] { return states.insert(car.Get<TrafficOvertake>()->CurrentState()), false; }, seconds);
    return states;
  }

  TrafficLane& road = Lane({0, 0, 0}, {0, 0, 2000});
};

TEST_F(Traffic, PassesASlowVehicleInTheOncomingLaneAndReturns) {
  Oncoming();
  Car &slow = Put("Farm lorry", road, 60, 30), &car = Put("Saloon", road, 0);
  // The sets must match exactly, so a pass that went through Aborting or Backing would fail here.
  EXPECT_EQ(StatesOver(car, 35), (std::set{Following, Waiting, PullingOut, Passing, Returning, Cooldown}));
  EXPECT_GT(Z(car), Z(slow) + 20);
  EXPECT_NEAR(X(car), 0, 0.05);
  EXPECT_FALSE(car.crashed || slow.crashed);
}

TEST_F(Traffic, DoesNotCutInWhereItCouldNotStopForAParkedTruck) {
  Oncoming();
  Body& truck = Park(220);  // beyond what it looks at when it decides to pass
  Car &slow = Put("Farm lorry", road, 60, 30), &car = Put("Saloon", road, 0);
  ASSERT_TRUE(RunUntil([&] { return X(car) < -3; }));
  EXPECT_TRUE(RunUntil([&] { return car.crashed || (Z(car) > 260 && X(car) > -0.05f); }, 60));
  EXPECT_FALSE(car.crashed || slow.crashed);
  EXPECT_EQ(truck.Owner().Position(), Vec3(0, 0, 225)) << "it was touched";
}

TEST_F(Traffic, WaitsForOncomingTrafficBeforePassing) {
  Car &slow = Put("Farm lorry", road, 40, 30), &car = Put("Saloon", road, 0);
  // This starts at z = 200 and drives towards z = 0, so it meets the car while the car is still
  // behind the lorry.
  Car& oncoming = Put("Saloon", Oncoming(), 1800, 60);
  ASSERT_TRUE(RunUntil([&] { return X(car) < -0.5f; }));
  EXPECT_LT(Z(oncoming), Z(car));
  EXPECT_TRUE(RunUntil([&] { return Z(car) > Z(slow); }));
}

TEST_F(Traffic, AbortsWhenSomethingComesTheOtherWay) {
  TrafficLane& other = Oncoming();
  Car &slow = Put("Farm lorry", road, 60, 30), &car = Put("Saloon", road, 0);
  ASSERT_TRUE(RunUntil([&] { return X(car) < -1; }));
  // The oncoming lane starts at z = 2000, so this sum places the new car about 130 m ahead of the
  // passing one.
  Car& oncoming = Put("Saloon", other, 2000 - RoundToInt(Z(car)) - 130, 60);
  EXPECT_TRUE(StatesOver(car, 6).contains(Aborting));
  EXPECT_NEAR(X(car), 0, 0.05);
  EXPECT_LT(Z(car), Z(slow));
  EXPECT_FALSE(car.crashed || oncoming.crashed);
}

TEST_F(Traffic, DoesNotPassAConvoyOrACrawler) {
  // A free lane beside the road means that the refusal to pass cannot come from lack of room.
  Oncoming();
  for (int metres : {60, 80, 100}) Put("Hatchback", road, metres, 30);
  Put("Hatchback", road, 1030, 6);
  Car &behindConvoy = Put("Saloon", road, 20), &behindCrawler = Put("Saloon", road, 1000);
  EXPECT_FALSE(RunUntil([&] { return X(behindConvoy) < -0.1f || X(behindCrawler) < -0.1f; }, 30));
}

TEST_F(Traffic, ChangesLanesToPassAndKeepsRightAfterwards) {
  Lane({-3.5f, 0, 0}, {-3.5f, 0, 2000});
  Car &slow = Put("Farm lorry", road, 60, 30), &car = Put("Box lorry", road, 0);
  ASSERT_TRUE(RunUntil([&] { return X(car) < -3.4f; }));
  EXPECT_TRUE(RunUntil([&] { return X(car) > -0.1f; }));
  EXPECT_GT(Z(car), Z(slow));
  // Position alone would not prove the return: the car must also be following the waypoints of its
  // first lane.
  EXPECT_EQ(car.currentWaypoint->lane, &road);
}

TEST_F(Traffic, StopsBehindAParkedTruckThenBacksUpAndGoesRoundIt) {
  Body& truck = Park(150);
  Car& car = Put("Saloon", road, 0);
  auto& driver = *car.Get<TrafficOvertake>();
  driver.passStoppedVehicles = false;
  RunFor(40);
  // The front offset turns the car's position into that of its nose, so this is the gap to the
  // truck's rear, allowed to be 2.5 to 5.5 m.
  EXPECT_NEAR(150 - Z(car) - car.front, 4, 1.5);
  Oncoming();
  driver.SetEnabled(false);  // forgets that there was no lane beside it
  driver.SetEnabled(true);
  driver.passStoppedVehicles = true;
  EXPECT_TRUE(StatesOver(car, 30).contains(Backing));
  EXPECT_GT(Z(car), 180);
  EXPECT_NEAR(X(car), 0, 0.05);
  EXPECT_EQ(truck.Owner().Position(), Vec3(0, 0, 155)) << "it was touched";
}

TEST_F(Traffic, AnAbortedPassDoesNotTuckInWhereItCouldNotStopForAQueue) {
  // It passes a slow lorry towards a car that waits behind a parked truck, and something comes the other way.
  for (auto [behind, far] : {std::pair(15, 350), {20, 350}, {25, 350}, {20, 150}}) {
    SCOPED_TRACE(testing::Message() << "waiting " << behind << " m behind the truck, oncoming " << far
                                    << " m off");
    RunFor(0.2);  // till the last truck is gone
    TrafficLane& other = Oncoming();
    Body& truck = Park(300);
    Car& waiting = Put("Hatchback", road, 300 - behind, 0);
    waiting.Spawn(road.waypoints[(300 - behind) / 5], 0);
    Put("Farm lorry", road, 60, 30);
    Car& car = Put("Saloon", road, 0);
    ASSERT_TRUE(RunUntil([&] { return car.Get<TrafficOvertake>()->CurrentState() == Passing; }));
    // The distance is counted from where the car is once it has begun to pass, so the cases do not
    // depend on how long it waited first.
    Car& oncoming = Put("Saloon", other, 2000 - RoundToInt(Z(car)) - far, 60);
    EXPECT_TRUE(StatesOver(car, 40).contains(Aborting));
    EXPECT_FALSE(car.crashed || oncoming.crashed || waiting.crashed);
    EXPECT_EQ(truck.Owner().Position(), Vec3(0, 0, 305)) << "it was touched";
    // The rounds share one scene, so the truck, the extra lane and the cars have to go before the
    // next round lays its own.
    truck.Owner().Destroy();
    other.Owner().Destroy();
    for (Car* each : Object::FindAll<Car>()) each->Despawn();
  }
}

TEST_F(Traffic, QueuesAtAWaitingPointWithoutPassing) {
  Oncoming();
  // Waypoint 30 stands at 150 m. Checking after 9 of the 10 seconds gives the second car time to
  // close up while the first is still held.
  road.waypoints[30].waitTime = 10;
  Car &first = Put("Hatchback", road, 40), &second = Put("Saloon", road, 0);
  ASSERT_TRUE(RunUntil([&] { return first.waitedTime > 9; }));
  EXPECT_NEAR(Z(first), 150, 2.5);
  EXPECT_LT(second.Speed(), 3);
  EXPECT_EQ(X(second), 0);
  EXPECT_TRUE(RunUntil([&] { return Z(second) > 170; }));
}

TEST_F(Traffic, ASideRoadGivesWayAtACrossing) {
  auto [mainRoad, through] = Crossing(kForward, false);
  auto [sideRoad, across] = Crossing(kRight, true);
  TrafficLane::FindConflicts({through, across});
  // The side car starts 110 m from the centre and the main car 120 m, so the side car would tend
  // to arrive first if it did not give way.
  Car &main = Put("Saloon", *mainRoad, 0), &side = Put("Saloon", *sideRoad, 10);
  ASSERT_TRUE(RunUntil([&] { return side.OnJunction(); }));
  EXPECT_GT(Z(main), 10);
  EXPECT_TRUE(RunUntil([&] { return X(side) > 540; }));
  // Claims left behind after both cars have gone through would keep the junction taken.
  EXPECT_EQ(through->claims + across->claims, 0);
}

TEST_F(Traffic, ASideRoadWaitsForATruckThatIsStillFarOffButComingFast) {
  auto [mainRoad, through] = Crossing(kForward, false);
  auto [sideRoad, across] = Crossing(kRight, true);
  TrafficLane::FindConflicts({through, across});
  // The car stands at its line, and the truck is too far off to be in the way of a quick car, not of this
  // one.
  for (auto [kind, far] : {std::pair("Saloon", 100.f), {"Semi", 140.f}}) {
    SCOPED_TRACE(kind);
    Car& side = Put(kind, *sideRoad, 90);
    side.Spawn(sideRoad->waypoints[18], 0);
    Body& truck = Park(0);
    // At 16 m/s the truck needs about 6 s for 100 m and 9 s for 140 m.
    truck.Owner().SetPosition({500, 0, -far});
    truck.SetVelocity({0, 0, 16});
    bool entered = false;
    // The comma records any entry into the junction first and then tests whether the truck is well
    // past, so an early entry is not lost.
    ASSERT_TRUE(RunUntil([&] { return entered |= side.OnJunction(), Z(truck) > 40; }, 20));
    EXPECT_FALSE(entered);
    EXPECT_TRUE(RunUntil([&] { return X(side) > 540; }, 40));
    EXPECT_FALSE(side.crashed);
    truck.Owner().Destroy();
    side.Despawn();
  }
}

TEST_F(Traffic, ACarWithTheRightOfWayLetsATruckThatIsAlreadyCrossingGetOut) {
  auto [mainRoad, through] = Crossing(kForward, false);
  Car& car = Put("Saloon", *mainRoad, 0);
  // A slow truck pulls out of a yard beside the junction across the car's way, 40 m ahead of it.
  ASSERT_TRUE(RunUntil([&] { return Z(car) > -60; }));
  Body& truck = Park(0);
  truck.Owner().SetPose({488, 0, 0}, LookRotation(kRight));
  truck.SetVelocity({2, 0, 0});
  bool metInTheJunction = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        // The truck is 10 m long and lies across the road, so within 6 m of x = 500 it covers the
        // car's line, with a metre to spare.
        metInTheJunction |= car.OnJunction() && std::abs(X(truck) - 500) < 6;
        return Z(car) > 60;
      },
      60));
  EXPECT_FALSE(metInTheJunction);
  EXPECT_FALSE(car.crashed);
  EXPECT_EQ(through->claims, 0);
}

TEST_F(Traffic, OfTwoCarsThatBlockEachOtherOneBacksOffAndNeitherDrivesThroughTheOther) {
  // Each stands with its nose in the other's way, a hand's breadth apart.
  float front = Put("Saloon", road, 1000).front;
  // The first car's nose ends 0.95 m short of the second's centre line, and the second's nose 0.5
  // m short of the first's. Each lane starts back by the measured front offset to bring this
  // about.
  Car &first = Put("Saloon", Lane({0, 0, 99.05f - front}, {0, 0, 400}), 0),
      &second = Put("Saloon", Lane({-0.5f - front, 0, 100}, {400, 0, 100}), 0);
  for (Car* car : {&first, &second}) {
    car->Spawn(*car->previousWaypoint, 0);
    // With overtaking off, the cars have to settle the deadlock without a pass.
    car->Get<TrafficOvertake>()->SetEnabled(false);
  }
  // Both stand square to the world, so their boxes' bounds are the boxes themselves.
  auto overlap = [](const Car& one, const Car& other) {
    Bounds a = one.Get<Collider>()->WorldBounds(), b = other.Get<Collider>()->WorldBounds();
    Vec3 low = glm::max(a.min, b.min), high = glm::min(a.max, b.max);
    // The boxes overlap only when they do so on both axes, hence the smaller value. Overlaps of
    // 1.5 m in x and -0.2 m in z give -0.2, which means a gap.
    return std::min(high.x - low.x, high.z - low.z);
  };
  float deepest = -INFINITY;
  ASSERT_TRUE(RunUntil(
      [&] {
        deepest = std::max(deepest, overlap(first, second));
        return Z(first) > 130 && X(second) > 30;
      },
      60));
  EXPECT_LT(deepest, 0.3f);
  EXPECT_FALSE(first.crashed || second.crashed);
}

TEST_F(Traffic, ACarStuckInAJunctionBehindATruckBacksOutOfItsWayOnceAndWaitsForIt) {
  // The truck stands across the junction 2 m ahead of the car, and might be waiting for the car in turn.
  auto [in, way] = Crossing(kForward, false);
  for (bool leaves : {true, false}) {
    SCOPED_TRACE(leaves ? "a truck that leaves once the car has backed away" : "a truck that stays");
    Car& car = Put("Semi", *way, 5);
    car.Spawn(way->waypoints[1], 0);
    Body& truck = Park(0);
    float face = Z(car) + car.front + 2;
    // Turned sideways, the truck shows its 2.5 m width to the car, so adding half of that puts its
    // near side exactly at face.
    truck.Owner().SetPose({500, 0, face + 1.25f}, LookRotation(kRight));
    int backings = 0, lastDirection = 1;
    float nearest = INFINITY, farthest = 0;
    RunUntil(
        [&] {
          // Counts changes from forward to reverse, so one long backing counts once and a car that
          // shuffles to and fro counts more.
          backings += car.direction < 0 && lastDirection > 0;
          lastDirection = car.direction;
          float gap = face - Z(car) - car.front;
          // Past x = 507 the truck's tail is at 502 and out of the lane, so driving by it must not
          // count as coming close.
          if (X(truck) < 507) nearest = std::min(nearest, gap);
          farthest = std::max(farthest, gap);
          // The truck moves off once the car has left it more than 6 m. The test for zero velocity
          // keeps this from being repeated at every step.
          if (leaves && gap > 6 && Length(truck.Velocity()) == 0) truck.SetVelocity({6, 0, 0});
          return Z(car) > 40;
        },
        60);
    EXPECT_EQ(backings, 1);
    EXPECT_GT(farthest, 6);
    EXPECT_GT(nearest, 0.3f) << "it touched the truck";
    // If the truck stays, the run uses up its 60 s and the car must still be waiting.
    EXPECT_EQ(Z(car) > 40, leaves);
    EXPECT_FALSE(car.crashed);
    truck.Owner().Destroy();
    car.Despawn();
  }
}

TEST_F(Traffic, ACarAtTheEndOfItsRoadWaitsThereUntilNobodyWatches) {
  TrafficLane& lane = Lane({0, 0, 3000}, {0, 0, 3600});
  Object& eye = Object::Create("Camera");
  eye.Add<Camera>();
  // The eye stands just past the lane's end and looks back along it, so the waiting car is in
  // view.
  eye.SetPosition({6, 3, 3610});
  eye.LookAt({0, 3, 3000});
  Options::Get().trafico->Set(1);
  auto& spawner = Make<TrafficSpawner>([](TrafficSpawner& made) {
    made.templates = TrafficTemplates();
    made.density = Options::Get().trafico;
    made.carsByDensity = {0, 1};
  });
  ASSERT_TRUE(RunUntil([&] { return !spawner.Cars().empty(); }, 5));
  Car& car = *spawner.Cars().front();
  ASSERT_TRUE(RunUntil([&] { return car.Speed() < 0.1f && Z(car) > 3500; }, 120));
  RunFor(10);
  EXPECT_TRUE(car.Live());
  EXPECT_NEAR(Z(car), lane.waypoints.back().position.z, 2.5);

  // Moved but not turned, the eye still faces towards smaller z, which leaves the car behind it
  // and some 1600 m away.
  eye.SetPosition({0, 3, 2000});
  EXPECT_TRUE(RunUntil([&] { return !car.Live(); }, 1));
}

TEST_F(Traffic, AnEngineIsHeardNearByAndChangesUpAsTheCarGathersSpeed) {
  Car& car = Put("Saloon", road, 0, 90);
  car.Spawn(road.waypoints[0], 0);
  auto& sound = *car.Get<TrafficSound>();
  Frames();
  int changes = 0;
  float last = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        EXPECT_TRUE(sound.engine->IsPlaying());
        // Pitch climbs with speed within a gear, so a sudden drop of more than 0.2 marks a change
        // up.
        changes += sound.engine->pitch < last - 0.2f;
        last = sound.engine->pitch;
        return car.Speed() > 74;
      },
      60));
  EXPECT_EQ(changes, 3);
  car.detailed = false;
  Frames();
  EXPECT_FALSE(sound.engine->IsPlaying());
}

TEST_F(Traffic, ALorryIsLetteredAfreshEachTimeItIsSentOutAndAloneInIt) {
  Car &lorry = Put("Box lorry", road, 0), &other = Put("Box lorry", road, 500);
  auto lettering = [](const Car& car) {
    return car.Get<ChangeTexture>()->mesh->materials[0]->GetTexture("_BaseMap").get();
  };
  std::set<const Texture*> seen;
  for (int i = 0; i < 12; ++i) {
    lorry.Spawn(road.waypoints[0], 0);
    seen.insert(lettering(lorry));
  }
  EXPECT_GT(seen.size(), 2);
  // A shared material would make relettering one lorry reletter the other.
  EXPECT_NE(lorry.Get<ChangeTexture>()->mesh->materials[0], other.Get<ChangeTexture>()->mesh->materials[0]);
}

TEST_F(Traffic, ATrailerSnapsOntoItsHitchHoldsItsAngleAndCrashesItsTruck) {
  Car& truck = Put("Semi", road, 500);
  auto& trailer = *truck.Owner().GetInChildren<TrafficTrailerFollower>();
  RunFor(2);
  // The oncoming lane runs the opposite way, so the truck jumps and turns half round at once, and
  // the trailer has one frame run to follow.
  truck.Spawn(Oncoming().waypoints[10], 0);
  Frames();
  EXPECT_LT(Distance(trailer.kingpin->Position(), trailer.hitchPoint->Position()), 0.01);
  EXPECT_LT(Angle(trailer.Owner().Forward(), -kForward), 1);

  // The controller is switched off so that it does not steer the truck back. Turning from 180 to
  // 80 degrees leaves the trailer 100 degrees off, and it has to be held at 75.
  truck.SetEnabled(false);
  truck.Owner().SetRotation(Euler(0, 80, 0));
  Frames();
  EXPECT_NEAR(Angle(trailer.Owner().Forward(), truck.Owner().Forward()), 75, 0.5);

  Body& other = Park(0);
  other.Owner().SetPosition(trailer.rearAxle->Position() + Vec3(-8, -0.5f, 6));
  other.SetVelocity({10, 0, 0});
  // At 10 m/s the body covers its 8 m in under a second. It strikes the trailer, yet the crash has
  // to show on the truck.
  EXPECT_TRUE(RunUntil([&] { return truck.crashed; }, 2));
}

TEST_F(Traffic, ACoupledTrailerStaysOnItsPinAndInLaneRoundABend) {
  // 200 m straight, then a quarter circle of 40 m radius to the right, then straight on.
  std::vector<Vec3> points;
  for (float z = 0; z < 200; z += 5) points.emplace_back(0, 0, z);
  for (float degrees = 0; degrees <= 90; degrees += 7.5f)
    points.push_back(Vec3(40, 0, 200) +
                     Vec3(-std::cos(degrees * kDegToRad), 0, std::sin(degrees * kDegToRad)) * 40.f);
  for (float x = 45; x < 400; x += 5) points.emplace_back(x, 0, 240);
  TrafficLane& bend = Object::Create("Bend").Add<TrafficLane>(points);
  Car& truck = Put("Coupled semi", bend, 0, 50);
  const auto& coupling = *truck.Owner().GetInChildren<TrafficTrailer>();
  float widest = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        EXPECT_LT(Distance(coupling.trailerHook->Position(), coupling.truckHook->Position()), 0.05);
        Vec3 tail = coupling.Owner().Position();
        // Measures the distance from the middle of the lane by section: x = 0 before the bend, z =
        // 240 after it, and in between the difference from the 40 m radius around (40, 200).
        float off = tail.z < 200  ? std::abs(tail.x)
                    : tail.x > 40 ? std::abs(tail.z - 240)
                                  : std::abs(Distance(Flat(tail), {40, 0, 200}) - 40);
        widest = std::max(widest, off);
        return X(truck) > 150;
      },
      60));
  EXPECT_TRUE(coupling.joint);
  EXPECT_LT(widest, 1);
  EXPECT_FALSE(truck.crashed);

  // Sent out again from the middle of the bend, it comes straight.
  truck.Spawn(bend.waypoints[0], 0);
  // Waits until the bend has folded the pair by more than 5 degrees, so that straightening on the
  // next spawn is really put to the test.
  ASSERT_TRUE(RunUntil([&] { return Angle(coupling.Owner().Forward(), truck.Owner().Forward()) > 5; }, 30));
  truck.Spawn(Oncoming().waypoints[10], 0);
  Frames();
  EXPECT_LT(Angle(coupling.Owner().Forward(), truck.Owner().Forward()), 0.5);
  // Motion left over from the bend would swing the trailer out again during these seconds, even if
  // it was straight at first.
  RunFor(5);
  EXPECT_LT(Angle(coupling.Owner().Forward(), truck.Owner().Forward()), 2);
  EXPECT_LT(Distance(coupling.trailerHook->Position(), coupling.truckHook->Position()), 0.05);
}

TEST_F(Traffic, ATrailerWithoutItsPointsSwitchesItselfOff) {
  EXPECT_FALSE(Make<TrafficTrailerFollower>().Enabled());
  EXPECT_TRUE(TakeLog("[Subject] TrafficTrailerFollower: faltam referências"));
}

TEST_F(Traffic, AJointTrailerCouplesToTheBodyAboveTheHookOrNotAtAll) {
  Body& truck = Park(0);
  // The new hooks have no body above them, so the attempt to couple at the start must log its
  // message and make no joint.
  auto& trailer = Make<TrafficTrailer>([](TrafficTrailer& made) { made.CreateHooks(); });
  Frames();
  EXPECT_TRUE(TakeLog("não pertence a um corpo"));
  EXPECT_FALSE(trailer.joint);

  trailer.truckHook->SetParent(&truck.Owner());
  // The start has already passed, so coupling has to be asked for again once the hook hangs under
  // the truck.
  trailer.CreateJoint();
  ASSERT_TRUE(trailer.joint);
  EXPECT_EQ(trailer.joint->connected.Get(), &truck);
}

}  // namespace
}  // namespace korvo
