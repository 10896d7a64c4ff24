/*
 * Couples, parts, teleports, crashes and overturns the truck with its trailers, and measures how
 * well the joints hold. Gap tells how far a coupling has opened, while Bounce and Tilt from the
 * fixture show whether a joint kicks the bodies about. A road train has two roots, the truck and
 * the trailer that Coupled returns, and tests that move the whole rig place both.
 */
#include "platform/dynamics/FlipOver.h"
#include "platform/dynamics/RigTest.h"

namespace korvo {
namespace {

class HitchTest : public RigTest {
 protected:
  /// m, at the loosest coupling.
  float Gap() const {
    // The truck tows but is not towed, so it counts as 0 and the result comes from the trailers.
    return Worst([](const Vehicle& vehicle) {
      if (!vehicle.Towing()) return 0.f;
      return Distance(vehicle.trailer->attachmentPoint->Position(),
                      vehicle.Towing()->hitch->attachmentPoint->Position());
    });
  }
  // Takes in every body there is, so the rear trailers are frozen without the test having to find
  // them.
  static void SetKinematic(bool on) {
    for (Body* body : Object::FindAll<Body>()) body->SetKinematic(on);
  }
};

TEST_F(HitchTest, DrawsInATrailerThatIsRoughlyInPlaceAndLeavesItStanding) {
  Vehicle& semi = Rigs::Semi();
  std::string events;
  semi.trailer->onAttach.Add(&semi, [&] { events += "on "; });
  semi.trailer->onDetach.Add(&semi, [&] { events += "off "; });
  // At 2.5 m behind its place the trailer is out of reach, and the toggle must do nothing. At 1 m
  // back and 0.6 m aside, as tried next, it is drawn in.
  Rigs::PlaceBehind(*truck, semi, {0, 0, -2.5f});
  truck->brakes.handbrake = 1;
  RunFor(1);
  truck->hitch->Toggle();
  EXPECT_FALSE(truck->hitch->Attached());
  EXPECT_FALSE(semi.Enabled());

  Rigs::PlaceBehind(*truck, semi, {0.6f, 0, -1});
  RunFor(1);
  truck->hitch->Toggle();
  EXPECT_TRUE(semi.Enabled());
  EXPECT_EQ(Vehicle::Current(), truck);
  EXPECT_LT(Peak(4, [&] { return Bounce(); }), 0.15f);
  EXPECT_LT(Gap(), 0.005f);

  Vec3 parked = semi.Owner().Position();
  truck->hitch->Toggle();
  truck->brakes.handbrake = 0;
  truck->input.throttle = 0.5f;
  EXPECT_LT(Peak(6, [&] { return Distance(semi.Owner().Position(), parked); }), 0.03f);
  EXPECT_GT(truck->Owner().Position().z, 5);
  // The attempt that failed must not have raised an event.
  EXPECT_EQ(events, "on off ");
}

TEST_F(HitchTest, AHitchedRoadTrainMayBeDestroyedAtSpeed) {
  Vehicle& lead = Rigs::Coupled(*truck, Rigs::RoadTrain());
  Launch(60);
  lead.Owner().Destroy();
  EXPECT_LT(Peak(2, [&] { return Bounce(); }), 0.15f);
  EXPECT_FALSE(truck->hitch->Attached());
  EXPECT_NEAR(Kmh(), 58, 3);
}

TEST_F(HitchTest, ARoadTrainIsTeleportedFrozenAndReleasedAtSpeed) {
  Vehicle& lead = Rigs::Coupled(*truck, Rigs::RoadTrain());
  Launch(60);
  truck->input.steering = 0.6f;
  // Frames of 1/70 s while steering bend the rig before it is moved, so the joints are not simply
  // in line.
  for (int i = 0; i < 200; ++i) engine->Frame(1.0 / 70);
  truck->input.steering = 0;

  // As the game does it: only the two roots are moved, and only they get their speed back.
  Vec3 offset = truck->Owner().ToLocalPoint(lead.Owner().Position());
  truck->Owner().SetPose({900, 40, -700}, Euler(0, 200, 0));
  lead.Owner().SetPose(truck->Owner().ToWorldPoint(offset), truck->Owner().Rotation());
  SetKinematic(true);
  // Frozen bodies need no ground to rest on. The new slab must be there before they are released,
  // or the rig would fall.
  ground->Owner().Destroy();
  RunFor(2);
  ground = Rigs::Slab({2000, 2, 2000}, {900, 40, -700});
  SetKinematic(false);
  for (Vehicle* root : {truck.Get(), &lead})
    root->body->SetVelocity(truck->Owner().Forward() * (60 / kKmhPerMps));

  float gap = 0, tilt = 0;
  // Peak returns one value, so the gap and the tilt are gathered on the side during the same 3 s.
  float bounce = Peak(3, [&] {
    gap = std::max(gap, Gap());
    tilt = std::max(tilt, Tilt());
    return Bounce();
  });
  EXPECT_LT(bounce, 0.5f);
  EXPECT_LT(gap, 0.02f);
  EXPECT_LT(tilt, 5);
  EXPECT_NEAR(Kmh(), 58, 3);
}

TEST_F(HitchTest, TheTrailersFollowATruckThatIsTeleportedAlone) {
  Rigs::Coupled(*truck, Rigs::RoadTrain());
  Launch(60);
  // A yaw of 90 degrees faces the truck along kRight, the direction in which it is then given its
  // speed. The trailers are not touched.
  truck->Owner().SetPose({500, 0, 0}, Euler(0, 90, 0));
  truck->body->SetVelocity(kRight * (60 / kKmhPerMps));
  EXPECT_LT(Peak(2, [&] { return Bounce(); }), 0.15f);
  EXPECT_LT(Gap(), 0.005f);
  EXPECT_NEAR(Kmh(), 58, 3);
}

TEST_F(HitchTest, ACrashOnlyTakesEnergyAway) {
  Rigs::Coupled(*truck, Rigs::RoadTrain());
  Rigs::Slab({60, 6, 1}, {0, 6, 30}, Euler(0, 15, 0));
  Launch(90);
  auto energy = [&] {
    float joules = 0;
    for (Vehicle* part = truck; part; part = part->Towed())
      joules += part->body->mass * Dot(part->body->Velocity(), part->body->Velocity()) / 2;
    return joules;
  };
  float start = energy(), least = start;
  // Compares each step with the lowest energy so far: 100, 60, 62 gives 2 regained. While the
  // energy only falls the result stays 0.
  float regained = Peak(10, [&] { return energy() - (least = std::min(least, energy())); });
  EXPECT_LT(regained / start, 0.03f);
  // The wall stands at z = 30, so this shows that the truck did not pass through it.
  EXPECT_LT(truck->Owner().Position().z, 40);
  EXPECT_LT(Gap(), 0.02f);
}

TEST_F(HitchTest, AnOverturnedRigIsRightedAndABuriedOneClimbsOut) {
  Vehicle& lead = Rigs::Coupled(*truck, Rigs::RoadTrain());
  for (Vehicle* root : {truck.Get(), &lead}) root->Owner().SetPose({200, 1.3f, 0}, Euler(0, 0, 90));
  RunFor(3);
  ASSERT_GT(Tilt(), 60);
  truck->Get<FlipOver>()->Recover();
  RunFor(4);
  EXPECT_LT(Tilt(), 1);

  truck->Owner().SetPosition({0, -0.9f, 0});
  // The truck has to rise from 0.9 m down without being flung into the air.
  EXPECT_LT(Peak(4, [&] { return truck->Owner().Position().y; }), 0.15f);
  EXPECT_NEAR(lead.Owner().Position().y, 0, 0.01f);
}

}  // namespace
}  // namespace korvo
