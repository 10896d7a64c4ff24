// How a loaded 40 t tractor and semi-trailer drives, unless a test builds something else.
#include "platform/dynamics/CruiseControl.h"
#include "platform/dynamics/RigTest.h"

namespace korvo {
namespace {

class HandlingTest : public RigTest {
 protected:
  // Returns the trailer, which tests need for its fold and must destroy themselves before they
  // build another rig.
  Vehicle& AddSemi() { return Rigs::Coupled(*truck, Rigs::Semi()); }
  void Cruise(float kmh) {
    truck->cruise->target = kmh / kKmhPerMps;
    truck->cruise->active = true;
  }
  // The steering stays at the given value afterwards, so a test that wants to go straight has to
  // set it back to 0.
  void SteerFor(float seconds, float steering) {
    truck->input.steering = steering;
    tilt = std::max(tilt, Peak(seconds, [&] { return Tilt(); }));
  }
  // Measures along z only, so the truck must be heading that way. The run lasts 8 s whatever the
  // frame rate, and the brakes are released at the end so that the next launch can roll.
  float StoppingDistance(double frameRate) {
    Launch(96.6f);
    float start = truck->Owner().Position().z;
    truck->input.brakes = 1;
    for (int i = 0; i < 8 * frameRate; ++i) engine->Frame(1 / frameRate);
    truck->input.brakes = 0;
    EXPECT_NEAR(Kmh(), 0, 0.05f);
    return truck->Owner().Position().z - start;
  }
  /// m that any vehicle of the rig strays in a minute.
  float Drift() {
    // The first step records where each vehicle's roof is, and later steps compare with that. A
    // point 3 m up moves when the body rocks, not only when it slides.
    std::map<const Vehicle*, Vec3> start;
    return Peak(60, [&] {
      return Worst([&](const Vehicle& vehicle) {
        Vec3 roof = vehicle.Owner().ToWorldPoint({1, 3, 2});
        return Distance(start.try_emplace(&vehicle, roof).first->second, roof);
      });
    });
  }

  // Degrees. Carries over from one SteerFor to the next until a test sets it to 0.
  float tilt = 0;
};

TEST_F(HandlingTest, GathersSpeedLikeALoadedTruck) {
  AddSemi();
  RunFor(1.5);
  truck->input.throttle = 1;
  double start = Time::Now();
  ASSERT_TRUE(RunUntil([&] { return Kmh() >= 60; }, 50));
  // The lower bound matters as much as the limit above: a loaded truck that gets to 60 km/h sooner
  // is too lively.
  EXPECT_GE(Time::Now() - start, 25);
  EXPECT_TRUE(RunUntil([&] { return Kmh() >= 90; }, 90));
}

TEST_F(HandlingTest, StopsInTheLegalDistanceAtAnyFrameRate) {
  AddSemi();
  float distance = StoppingDistance(60);
  EXPECT_GE(distance, 55);
  EXPECT_LE(distance, 76);
  for (double frameRate : {20, 144})
    EXPECT_NEAR(StoppingDistance(frameRate), distance, 0.02f * distance) << frameRate;
}

TEST_F(HandlingTest, DoesNotJackKnifeUnderAnyBrakeInABend) {
  Vehicle& semi = AddSemi();
  // The run with the handbrake comes second because nothing lets the handbrake go again.
  for (bool handbrake : {false, true}) {
    Launch(96.6f);
    SteerFor(1.5f, 0.5f);
    truck->input.steering = 0;
    (handbrake ? truck->brakes.handbrake : truck->input.brakes) = 1;
    float fold = Peak(12, [&] {
      // In the handbrake run the wheels behind the front axle get enough extra torque to lock
      // them. It is added again after every frame, while the front wheels stay free to steer.
      for (Wheel* wheel : truck->wheels) wheel->brakeTorque += handbrake && wheel->group > 0 ? 100000 : 0;
      return std::abs(Fold(semi));
    });
    EXPECT_LT(fold, 6) << handbrake;
    EXPECT_NEAR(Kmh(), 0, 0.05f);
    truck->input.brakes = 0;
  }
}

TEST_F(HandlingTest, ParksOnATenPerCentSlopeAndPullsAway) {
  // A rise of 0.1 in 1 is about 5.7 degrees. The negative pitch turns the truck's nose uphill, so
  // rolling back lowers its z.
  Quat slope = Euler(-std::atan(0.1f) * kRadToDeg, 0, 0);
  ground->Owner().SetRotation(slope);
  truck->Owner().SetRotation(slope);
  AddSemi();
  truck->brakes.handbrake = 1;
  RunFor(2);
  EXPECT_LT(Drift(), 0.02f);

  float start = truck->Owner().Position().z;
  truck->transmission.shiftType = Transmission::ShiftType::Manual;
  truck->transmission.ShiftInto(1, true);
  truck->input.throttle = 1;
  truck->brakes.handbrake = 0;
  // A stalled engine counts as 99 m rolled back, so one limit catches both failures.
  EXPECT_LT(Peak(10, [&] { return truck->engine.Running() ? start - truck->Owner().Position().z : 99; }),
            0.3f);
  EXPECT_GT(Kmh(), 6);
}

TEST_F(HandlingTest, TheTrailerCutsASlowCircleAsGeometrySays) {
  Vehicle& semi = AddSemi();
  truck->transmission.shiftType = Transmission::ShiftType::Manual;
  truck->transmission.ShiftInto(1);
  truck->input.throttle = 0.6f;
  SteerFor(60, 0.35f);
  auto radius = [&](Vec3 point) {
    return Length(semi.body->VelocityAt(point)) / std::abs(semi.body->AngularVelocity().y);
  };
  // Speed over yaw rate is the radius of the circle on which a point of the trailer moves.
  float kingpin = radius(semi.trailer->attachmentPoint->Position());
  // The axle trails 8 m behind the kingpin and at a right angle to its own radius, so Pythagoras
  // gives its circle: a kingpin at 17 m puts the axle at 15 m.
  float expected = std::sqrt(kingpin * kingpin - 8 * 8);
  EXPECT_LT(kingpin, 20);
  EXPECT_NEAR(radius(semi.Owner().Find("Axle1")->Position()), expected, 0.05f * expected);
}

TEST_F(HandlingTest, SwayDiesOutAfterALaneChange) {
  for (auto build : {Rigs::Semi, Rigs::RoadTrain}) {
    // Replace destroys the truck only, hence the trailer is destroyed separately at the end of
    // each round.
    Replace(Rigs::kTractor);
    Vehicle& trailer = Rigs::Coupled(*truck, build());
    Launch(80);
    Cruise(80);
    SteerFor(1.2f, 1);
    SteerFor(1.5f, -1);
    SteerFor(4, 0);
    EXPECT_GT(truck->Owner().Position().x, 3);
    auto sway = [](const Vehicle& vehicle) {
      return std::abs(vehicle.body->AngularVelocity().y) * kRadToDeg;
    };
    EXPECT_LT(Peak(3, [&] { return Worst(sway); }), 0.3f);
    // The lean is not reset between rounds, so the limit covers both rigs together.
    EXPECT_LT(tilt, 8);
    trailer.Owner().Destroy();
  }
}

TEST_F(HandlingTest, AKeyHeldDownAtSpeedNeitherRollsNorSpinsAnyTruck) {
  for (const TruckLayout* layout : {&Rigs::kPickup, &Rigs::kTwinSteer, &Rigs::kTractor}) {
    for (float kmh : {35, 90}) {
      Replace(*layout);
      // Layouts with a hitch tow the semi-trailer in the fast run only; at 35 km/h they drive
      // alone.
      Vehicle* semi = layout->hitch && kmh > 50 ? &AddSemi() : nullptr;
      Launch(kmh);
      truck->input.throttle = 1;
      truck->input.steering = 1;
      tilt = 0;
      float slide =
          Peak(6, [&] { return Angle(Flat(truck->body->Velocity()), Flat(truck->Owner().Forward())); });
      // Yaw rate times speed is the sideways acceleration in m/s²: at 25 m/s, 3.5 means turning by
      // 0.14 rad/s. It has to be read before the steering is thrown the other way.
      float cornering = truck->body->AngularVelocity().y * truck->Speed();
      SteerFor(3, -1);
      EXPECT_LT(slide, 10) << layout->mass << " kg at " << kmh;
      EXPECT_NEAR(cornering, 3.5f, 1) << layout->mass << " kg at " << kmh;
      EXPECT_LT(tilt, 6) << layout->mass << " kg at " << kmh;
      if (semi) semi->Owner().Destroy();
    }
  }
}

TEST_F(HandlingTest, ReversingFoldsTheTrailerAndTheJointGainsNoEnergy) {
  Vehicle& semi = AddSemi();
  truck->transmission.ShiftInto(-1);
  truck->input.throttle = 0.4f;
  SteerFor(4, 0.15f);
  truck->input.steering = 0;
  ASSERT_TRUE(RunUntil([&] { return std::abs(Fold(semi)) > 10; }));
  // With the tractor straight, tan(fold / 2) grows e-fold with each trailer length reversed.
  Vec3 start = truck->Owner().Position();
  ASSERT_TRUE(RunUntil([&] { return std::abs(Fold(semi)) > 50; }));
  // Folds of 10 and 50 degrees have halves of 5 and 25, so the distance is 8 * ln(0.466 / 0.0875),
  // about 13.4 m.
  float expected = 8 * std::log(std::tan(25 * kDegToRad) / std::tan(5 * kDegToRad));
  EXPECT_NEAR(Distance(start, truck->Owner().Position()), expected, 0.15f * expected);

  RunFor(15);
  EXPECT_LT(std::abs(Fold(semi)), 102);
  // In neutral and without throttle nothing drives the rig any more, so any gain in speed would
  // come from the folded joint pushing back.
  truck->transmission.ShiftInto(0, true);
  truck->input.throttle = 0;
  auto speed = [&] { return Worst([](const Vehicle& vehicle) { return Length(vehicle.body->Velocity()); }); };
  float released = speed();
  EXPECT_LE(Peak(20, speed), released + 0.1f);
  EXPECT_LT(speed(), 0.01f);
  EXPECT_LT(Tilt(), 5);
}

TEST_F(HandlingTest, EverythingStandsStillAndLevelFarFromTheOrigin) {
  for (const TruckLayout* layout : {&Rigs::kPickup, &Rigs::kTwinSteer, &Rigs::kTractor}) {
    Replace(*layout);
    // At 1500 m neighbouring floats lie about 0.00012 m apart, so the drift allowed below is only
    // some eight of those steps.
    truck->Owner().SetPose({1500, 0.1f, -1200}, Euler(0, 37, 0));
    truck->brakes.handbrake = 1;
    RunFor(5);
    EXPECT_LT(Drift(), 0.001f) << layout->mass;
    EXPECT_NEAR(truck->Owner().Position().y, 0, 0.005f) << layout->mass;
  }
  // The loop ends with the tractor, still braked and far out, and the road train is coupled to
  // that one.
  Rigs::Coupled(*truck, Rigs::RoadTrain());
  RunFor(5);
  EXPECT_LT(Drift(), 0.001f);
  EXPECT_LT(Tilt(), 0.2f);
}

TEST_F(HandlingTest, ACrackIsNotFeltAndAKerbThrowsNothing) {
  ground->Owner().SetPosition({0, -0.5f, 0});
  // Plates 2.96 m long are laid every 3 m, which leaves a crack of 4 cm between them.
  for (int i = -10; i < 100; ++i) Rigs::Slab({30, 0.4f, 2.96f}, {0, 0, 3.f * i});
  // The kerb stands 0.15 m high from z = 120 to 180 and begins at x = 0.5, so only the wheels on
  // the right climb it. At 60 km/h the first 5 s cover about 83 m and end before it.
  Rigs::Slab({5, 0.4f, 60}, {3, 0.15f, 150});
  AddSemi();
  Launch(60);
  EXPECT_LT(Peak(5, [&] { return Bounce(); }), 0.03f);
  EXPECT_LT(Peak(9, [&] { return Bounce(); }), 0.8f);
  EXPECT_GT(truck->Owner().Position().z, 200);
  EXPECT_LT(Angle(truck->Owner().Forward(), kForward), 3);
}

TEST_F(HandlingTest, LooseGroundLengthensTheStop) {
  // No trailer is coupled here. Both stops use the same frame rate, so the ground is the only
  // difference.
  float onAsphalt = StoppingDistance(50);
  ground->ground = Ground::Grass;
  EXPECT_GT(StoppingDistance(50), 1.1f * onAsphalt);
}

}  // namespace
}  // namespace korvo
