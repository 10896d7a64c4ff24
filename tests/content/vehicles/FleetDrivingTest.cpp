/*
 * Puts the game's trucks and trailers on a flat ground and checks how they stand, pull away,
 * corner, stop, change gear and tow. The tests spawn vehicles from templates, write their inputs
 * directly and step the simulation with RunFor and RunUntil. Some RunUntil predicates also act on
 * each step: they record gears or work the throttle. Inputs stay as the last helper left them, so
 * the order of calls within a test matters.
 */
#include <algorithm>

#include "content/vehicles/Templates.h"
#include "support/EngineTest.h"
#include "support/Rigs.h"
#include "vehicle/gearbox/CambioAuto.h"

namespace korvo {
namespace {

class FleetDriving : public EngineTest {
 protected:
  /// Far enough from the others never to meet them.
  static Vehicle& Spawn(const Template& recipe, int lane, float z = 0) {
    // Lane 0 lies at x = -2000, lane 5 at 0 and lane 6 at 400.
    Vehicle& vehicle = *Instantiate(recipe, {lane * 400.f - 2000, 0, z}).Get<Vehicle>();
    vehicle.input.fromPlayer = false;
    return vehicle;
  }

  void ExpectStandsLevelAndStill(const Vehicle& vehicle) {
    // The first 4 s let the vehicle settle; over the next 10 s it may shift by less than 1 mm,
    // which catches a slow creep.
    RunFor(4);
    Vec3 settled = vehicle.Owner().Position();
    RunFor(10);
    EXPECT_LT(Distance(vehicle.Owner().Position(), settled), 0.001f);
    EXPECT_NEAR(settled.y, 0, 0.02f);
    EXPECT_LT(Angle(vehicle.Owner().Up(), kUp), 0.5f);
  }

  static float Kmh(const Vehicle& vehicle) { return vehicle.ForwardVelocity() * kKmhPerMps; }

  // Gives full throttle in D and waits until the truck is faster than kmh; false means the time
  // ran out first. The throttle is still at 1 on return, so the truck goes on accelerating until
  // the caller changes it.
  bool PullsAway(Vehicle& truck, float kmh, double seconds) {
    truck.engine.Start();
    truck.brakes.handbrake = 0;
    truck.input.throttle = 1;
    truck.Get<CambioAuto>()->EngataD();
    return RunUntil([&] { return Kmh(truck) > kmh; }, seconds);
  }

  // Leaves the brakes fully on, so a test that drives on afterwards has to release them.
  bool Stops(Vehicle& truck, double seconds) {
    truck.input.throttle = 0;
    truck.input.brakes = 1;
    return RunUntil([&] { return truck.Speed() < 0.02f; }, seconds);
  }

  Ref<Collider> ground = Rigs::Plain();
};

TEST_F(FleetDriving, EveryTruckStandsStillPullsAwayCornersAndStops) {
  for (const TruckDesign& design : TruckDesigns()) {
    SCOPED_TRACE(design.id);
    Vehicle& truck = Spawn(TruckTemplate(design), design.index);
    truck.brakes.handbrake = 1;
    ExpectStandsLevelAndStill(truck);
    EXPECT_NEAR(truck.engine.settings.peakTorque, design.engine.torque, design.engine.torque * 0.02f)
        << "the shop would show a false figure";

    // Added only after the standing check, so the truck settles empty and drives loaded.
    if (!design.IsLight()) truck.body->mass += 5000;  // a heavy load
    EXPECT_TRUE(PullsAway(truck, 70, 30)) << Kmh(truck);
    truck.input.steering = 1;
    // The expected result is false, so this runs the full 5 s, which is also the time the truck
    // has to turn before its heading is read.
    EXPECT_FALSE(RunUntil([&] { return Angle(truck.Owner().Up(), kUp) > 8; }, 5));
    EXPECT_GT(truck.Owner().Forward().x, 0.4f);
    truck.input.steering = 0;
    EXPECT_TRUE(Stops(truck, 6));
    truck.Owner().Destroy();
  }
}

class FleetGearbox : public FleetDriving, public testing::WithParamInterface<int> {
 protected:
  /// The gears that it goes through in 15 s from a standstill.
  std::vector<int> PullAway(Vehicle& truck, float throttle) {
    CambioAuto& gearbox = *truck.Get<CambioAuto>();
    truck.brakes.handbrake = 0;
    truck.input.throttle = throttle;
    gearbox.EngataD();
    // The leading 0 gives gears.back() something to compare with on the first step. A truck that
    // starts in 2 and goes to 4 and 5 yields {0, 2, 4, 5}, just enough for the caller's size
    // check.
    std::vector<int> gears{0};
    // The predicate never returns true, so it serves as a loop body for the whole 15 s and the
    // result is ignored.
    RunUntil(
        [&] {
          EXPECT_LT(std::abs(gearbox.Inclinacao()), 1) << "at " << Kmh(truck) << " km/h";
          if (truck.transmission.Gear() != gears.back()) gears.push_back(truck.transmission.Gear());
          return false;
        },
        15);
    return gears;
  }
};

// A slope read from the truck's own pitch, or from something else than the road, would start it in a climbing
// gear; a start gear or a skip under the downshift point would have it change down again at once.
TEST_P(FleetGearbox, EveryTruckLadenOrNotReadsTheFlatAsLevelAndOnlyChangesUpPullingAway) {
  const TruckDesign& design = TruckDesigns()[GetParam()];
  // Laden is a tractor with a box trailer and any other truck with 5 t on board.
  for (bool laden : {false, true}) {
    if (laden && design.IsLight()) continue;
    for (float throttle : {1.f, 0.5f}) {
      SCOPED_TRACE(testing::Message() << (laden ? "laden" : "empty") << " at throttle " << throttle);
      Vehicle& truck = Spawn(TruckTemplate(design), 0);
      Ref<Vehicle> trailer;
      if (laden && design.IsTractor()) {
        trailer = Spawn(TrailerTemplate(TrailerDesigns()[0]), 0, -20);
        Rigs::Coupled(truck, *trailer);
      } else if (laden) {
        truck.body->mass += 5000;
      }
      truck.engine.Start();
      truck.brakes.handbrake = 1;
      RunFor(3);
      EXPECT_LT(std::abs(truck.Get<CambioAuto>()->Inclinacao()), 1);
      std::vector<int> gears = PullAway(truck, throttle);
      // PullAway stores a gear only when it differs from the last one, so a sorted list means that
      // no step changed down; 4, 5, 4 would fail.
      EXPECT_TRUE(std::ranges::is_sorted(gears)) << testing::PrintToString(gears);
      EXPECT_GT(gears.size(), 3u) << testing::PrintToString(gears);
      // The next pass spawns in lane 0 again, so truck and trailer have to be gone first.
      truck.Owner().Destroy();
      if (trailer) trailer->Owner().Destroy();
      Frames();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTruck, FleetGearbox,
                         testing::Range(0, static_cast<int>(TruckDesigns().size())));

// The first truck changes up at full throttle where the gearbox's own points say: about 1800 rpm of road
// speed.
TEST_F(FleetDriving, TheStarterTruckChangesUpAtTheFullThrottlePoint) {
  // Dereferenced without a check, so the table must hold a free design.
  const TruckDesign& starter = *std::ranges::find_if(TruckDesigns(), &TruckDesign::free);
  Vehicle& truck = Spawn(TruckTemplate(starter), 0);
  truck.engine.Start();
  RunFor(2);
  truck.input.throttle = 1;
  truck.Get<CambioAuto>()->EngataD();
  int gear = 0, shifts = 0;
  float rpm = 0;
  RunUntil(
      [&] {
        int now = truck.transmission.Gear();
        // Tests the rpm stored on the previous step, while the old gear was in; the new ratio
        // would already give a lower figure. Asking for gear > 0 leaves out the first move from 0
        // into the start gear.
        if (now > gear && gear > 0) {
          EXPECT_GT(rpm, 1700) << "into " << now;
          EXPECT_LT(rpm, 2050) << "into " << now;
          ++shifts;
        }
        gear = now;
        // Engine speed worked out from the road: 10 m/s on a 0.5 m wheel is 20 rad/s, about 191
        // rpm, and a ratio of 9.5 makes that about 1814.
        rpm = truck.Speed() / truck.wheels.back()->settings.radius * kRpmPerRadian *
              truck.transmission.RatioOf(gear);
        return false;
      },
      20);
  EXPECT_GE(shifts, 3);
}

TEST_F(FleetDriving, EveryTrailerStandsHitchesAndFollowsThroughABend) {
  // Trailers take the tractors in turn: with three of them, trailer 4 gets the one at 4 % 3 = 1.
  // The list must not be empty, or the remainder would divide by zero.
  std::vector<const TruckDesign*> tractors;
  for (const TruckDesign& design : TruckDesigns())
    if (design.IsTractor()) tractors.push_back(&design);

  for (const TrailerDesign& design : TrailerDesigns()) {
    SCOPED_TRACE(design.id);
    Vehicle& trailer = Spawn(TrailerTemplate(design), design.index);
    ExpectStandsLevelAndStill(trailer);

    // The tractor reverses under it, as the player does.
    Vehicle& truck = Spawn(TruckTemplate(*tractors[design.index % tractors.size()]), design.index, 14);
    Vec3 parked = trailer.Owner().Position();
    Frames(2);
    truck.engine.Start();
    truck.Get<CambioAuto>()->EngataR();
    ASSERT_TRUE(RunUntil(
        [&] {
          // Throttle only below 1 m/s keeps the approach at a crawl, so the tractor can stop under
          // the trailer without pushing it.
          truck.input.throttle = truck.Speed() < 1 ? 0.3f : 0;
          return truck.hitch->attachmentPoint->Position().z <
                 trailer.trailer->attachmentPoint->Position().z + 0.3f;
        },
        30));
    EXPECT_TRUE(Stops(truck, 3));
    EXPECT_LT(Distance(trailer.Owner().Position(), parked), 0.01f) << "it was rammed";
    truck.hitch->Toggle();
    ASSERT_TRUE(truck.hitch->Attached());
    truck.input.brakes = 0;

    trailer.body->mass += 5000;
    EXPECT_TRUE(PullsAway(truck, 40, 25)) << Kmh(truck);
    truck.input.throttle = 0.3f;
    truck.input.steering = 0.7f;
    // A forward axis with negative z has turned through more than 90 degrees from the spawn
    // heading.
    EXPECT_TRUE(RunUntil([&] { return truck.Owner().Forward().z < 0; }, 15));
    truck.input.steering = 0;
    RunFor(10);
    size_t units = 0;
    // Walks from the truck back through each towed unit. A unit that came loose would end the
    // chain early, so the count is compared with the design's as well as the angles and coupling
    // gaps.
    for (const Vehicle* towed = truck.Towed(); towed; towed = towed->Towed(), ++units) {
      EXPECT_LT(Angle(towed->Owner().Rotation(), truck.Owner().Rotation()), 3);
      EXPECT_LT(Distance(towed->trailer->attachmentPoint->Position(),
                         towed->Towing()->hitch->attachmentPoint->Position()),
                0.05f);
    }
    EXPECT_EQ(units, design.units.size());
    EXPECT_TRUE(Stops(truck, 6));
    truck.Owner().Destroy();
    trailer.Owner().Destroy();
  }
}

}  // namespace
}  // namespace korvo
