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
    Vehicle& vehicle = *Instantiate(recipe, {lane * 400.f - 2000, 0, z}).Get<Vehicle>();
    vehicle.input.fromPlayer = false;
    return vehicle;
  }

  void ExpectStandsLevelAndStill(const Vehicle& vehicle) {
    RunFor(4);
    Vec3 settled = vehicle.Owner().Position();
    RunFor(10);
    EXPECT_LT(Distance(vehicle.Owner().Position(), settled), 0.001f);
    EXPECT_NEAR(settled.y, 0, 0.02f);
    EXPECT_LT(Angle(vehicle.Owner().Up(), kUp), 0.5f);
  }

  static float Kmh(const Vehicle& vehicle) { return vehicle.ForwardVelocity() * kKmhPerMps; }

  bool PullsAway(Vehicle& truck, float kmh, double seconds) {
    truck.engine.Start();
    truck.brakes.handbrake = 0;
    truck.input.throttle = 1;
    truck.Get<CambioAuto>()->EngataD();
    return RunUntil([&] { return Kmh(truck) > kmh; }, seconds);
  }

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

    if (!design.IsLight()) truck.body->mass += 5000;  // a heavy load
    EXPECT_TRUE(PullsAway(truck, 70, 30)) << Kmh(truck);
    truck.input.steering = 1;
    EXPECT_FALSE(RunUntil([&] { return Angle(truck.Owner().Up(), kUp) > 8; }, 5));
    EXPECT_GT(truck.Owner().Forward().x, 0.4f);
    truck.input.steering = 0;
    EXPECT_TRUE(Stops(truck, 6));
    truck.Owner().Destroy();
  }
}

TEST_F(FleetDriving, EveryTrailerStandsHitchesAndFollowsThroughABend) {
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
    EXPECT_TRUE(RunUntil([&] { return truck.Owner().Forward().z < 0; }, 15));
    truck.input.steering = 0;
    RunFor(10);
    size_t units = 0;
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
