/*
 * Works the truck's equipment through its public settings: driver input, clutch, fuel, cruise
 * control, brakes, axle mounts, steering, lights and dust. Tests write an input or a setting, let
 * frames run and then read what the vehicle made of it. Pad and Retarder are small components that
 * feed input and brake torque from outside the vehicle. Later checks in a test often rest on the
 * state that earlier ones left, so the order of the steps matters.
 */
#include "platform/dynamics/CruiseControl.h"
#include "platform/dynamics/FuelTank.h"
#include "platform/dynamics/RigTest.h"
#include "platform/dynamics/Surfaces.h"
#include "platform/render/Particles.h"

namespace korvo {
namespace {

using EquipmentTest = RigTest;

struct Pad : VehicleInputProvider {
  float throttle = 0, steering = 0, handbrake = 0;
  float Throttle() override { return throttle; }
  float Steering() override { return steering; }
  float Handbrake() override { return handbrake; }
};

// Adds its torque once a frame, so 20 times a second at 20 frames and 144 times at 144. The
// braking must not grow with the number of calls.
struct Retarder : Component {
  void OnFrame() override { Get<Vehicle>()->brakes.AddTorque(1000, Brakes::Kind::Handbrake); }
};

TEST_F(EquipmentTest, ProvidersAreCombinedAndTheHandbrakeLatches) {
  truck->input.fromPlayer = true;
  Pad &a = Make<Pad>(), &b = Make<Pad>(), &off = Make<Pad>();
  // The throttles add up to 1.4 and are cut to 1. Steering gives -1 + 0.25 = -0.75; it would be
  // -0.5 if the disabled pad counted too.
  a.throttle = b.throttle = 0.7f;
  a.steering = -1;
  b.steering = off.steering = 0.25f;
  off.SetEnabled(false);
  a.handbrake = 1;
  engine->Frame(0.001);
  EXPECT_EQ(truck->input.throttle, 1);
  EXPECT_EQ(truck->input.steering, -0.75f);
  // The frame above already pressed the handbrake once, which put it on. Only a change from
  // released to held flips it: letting go keeps it on, the next press takes it off, holding on
  // changes nothing, and a further press applies it again.
  for (auto [held, applied] : {std::pair(0, 1), {1, 0}, {1, 0}, {0, 0}, {1, 1}}) {
    a.handbrake = held;
    Frames(3);
    EXPECT_EQ(truck->brakes.handbrake, applied);
  }
}

TEST_F(EquipmentTest, TheUsersClutchCanStallTheEngineAndPullAway) {
  std::string events;
  truck->engine.onStart.Add(truck, [&] { events += "start "; });
  truck->engine.onStop.Add(truck, [&] { events += "stop "; });
  truck->clutch.control = Clutch::Control::User;
  truck->transmission.shiftType = Transmission::ShiftType::Manual;
  truck->transmission.ShiftInto(9);
  RunFor(3);
  EXPECT_NEAR(truck->engine.Rpm(), 600, 10);
  // An input of 1 joins the engine to the wheels and 0 parts them. In ninth gear with the
  // handbrake on, joining them drags the idling engine to a halt.
  truck->input.clutch = truck->brakes.handbrake = 1;
  RunFor(2);
  EXPECT_EQ(events, "start stop ");

  truck->input.clutch = truck->brakes.handbrake = 0;
  truck->input.throttle = 1;
  truck->transmission.ShiftInto(3);
  // With the clutch open the engine has come back to life and revs freely, so the peak is where
  // its own limit holds it.
  EXPECT_NEAR(Peak(3, [&] { return truck->engine.Rpm(); }), 2250, 80);
  truck->input.clutch = 1;
  RunFor(5);
  // Speed over radius is the wheel's turning rate in radians per second. Multiplied by the gear's
  // ratio it must match the engine, since a closed clutch leaves no slip.
  float wheelRpm = truck->ForwardVelocity() / truck->wheels[2]->settings.radius * kRpmPerRadian;
  EXPECT_NEAR(truck->engine.Rpm(), wheelRpm * truck->transmission.RatioOf(3), 30);
  EXPECT_EQ(events, "start stop start ");
}

TEST_F(EquipmentTest, FuelIsBurntAndADryEngineWillNotStart) {
  truck->fuel->amount = 800;
  RunFor(60);
  // Consumption is a rate per hour, so one minute burns a sixtieth of it.
  EXPECT_NEAR(800 - truck->fuel->amount, truck->fuel->Consumption() / 60, 0.02f);
  truck->fuel->amount = 0.01f;
  RunFor(10);
  truck->engine.Start();
  RunFor(2);
  EXPECT_FALSE(truck->engine.Running());
  // The tank ends at exactly 0: the last bit burnt may not take the amount below it.
  EXPECT_EQ(truck->fuel->amount, 0);
}

TEST_F(EquipmentTest, CruiseHoldsItsSpeedUntilTheBrakeIsTouched) {
  CruiseControl& cruise = *truck->cruise;
  // The target stays within 20 to 120 km/h: 12 - 5 is raised to 20, and 118 + 5 is cut to 120. The
  // last case leaves 70, the speed that the drive below expects.
  for (auto [from, by, to] : {std::tuple(12, -5, 20), {118, 5, 120}, {65, 5, 70}}) {
    cruise.target = from / kKmhPerMps;
    cruise.Adjust(by);
    EXPECT_NEAR(cruise.target * kKmhPerMps, to, 1e-3f);
  }
  Rigs::Coupled(*truck, Rigs::Semi());
  RunFor(3);
  EXPECT_NEAR(Kmh(), 0, 0.01f);
  Launch(55);
  EXPECT_LT(Peak(60, [&] { return Kmh(); }), 72);
  EXPECT_NEAR(Kmh(), 70, 0.3f);
  // Cruise control drives the truck without writing to the driver's own throttle input.
  EXPECT_EQ(truck->input.throttle, 0);
  truck->input.brakes = 0.2f;
  Frames();
  EXPECT_FALSE(cruise.active);
}

TEST_F(EquipmentTest, TorqueAddedEachFrameBrakesAlikeAtAnyFrameRate) {
  auto speedLost = [&](int frameRate) {
    Launch(60);
    for (int i = 0; i < 3 * frameRate; ++i) engine->Frame(1.0 / frameRate);
    return 60 - Kmh();
  };
  // Coasting has to be measured before the Retarder is added, because that component stays on the
  // truck for the later runs.
  float coasting = speedLost(50);
  truck->Owner().Add<Retarder>();
  float slow = speedLost(20);
  EXPECT_GT(slow, coasting + 7);
  EXPECT_NEAR(speedLost(144), slow, 0.2f);
}

TEST_F(EquipmentTest, MountsSetTheRideHeightAndLiftAnAxleWhateverTheLoad) {
  auto move = [](Wheel& wheel, float by) {
    wheel.Owner().SetLocalPosition(wheel.Owner().LocalPosition() + kUp * by);
  };
  // Mounts lowered by 0.1 m lift the truck by as much. Group 2 has its mounts raised by 0.05 m, so
  // its wheels hang 0.05 + 0.1 = 0.15 m clear of the ground. The added mass must change neither
  // figure.
  for (Wheel* wheel : truck->wheels) move(*wheel, wheel->group == 2 ? 0.05f : -0.1f);
  truck->body->mass += 5000;
  RunFor(4);
  EXPECT_NEAR(truck->Owner().Position().y, 0.1f, 0.005f);
  for (Wheel* wheel : truck->wheels) {
    bool lifted = wheel->group == 2;
    EXPECT_EQ(wheel->Grounded(), !lifted);
    EXPECT_NEAR(wheel->visual->Position().y - wheel->settings.radius, lifted ? 0.15f : 0, 0.005f);
  }
}

TEST_F(EquipmentTest, SteeringKeepsItsRateAndStaysPutWithoutReturnToCentre) {
  truck->input.steering = 1;
  RunFor(0.5);
  // Half a second at about 28 degrees a second gives 14.
  EXPECT_NEAR(truck->steering.Angle(), 14, 0.6f);
  // The wheel on the inside of the bend runs on the smaller circle and has to turn further.
  EXPECT_GT(truck->wheels[1]->SteerAngle(), truck->wheels[0]->SteerAngle());
  truck->input.steering = 0;
  truck->steering.returnToCenter = false;
  RunFor(1);
  EXPECT_NEAR(truck->steering.Angle(), 14, 0.6f);
  truck->steering.returnToCenter = true;
  RunFor(1);
  EXPECT_EQ(truck->steering.Angle(), 0);
}

TEST_F(EquipmentTest, LightsReachTheLastTrailerAndTailLightsOutlastBraking) {
  // Coupled returns the first vehicle behind the truck; two steps along the permanent hitches lead
  // from there to the last one.
  VehicleLights& rear =
      Rigs::Coupled(*truck, Rigs::RoadTrain()).hitch->permanent->Host().hitch->permanent->Host().lights;
  Object& flare = Object::Create("Flare");
  rear.brake.objects = {flare};
  truck->lights.brake.TurnOn();
  truck->input.brakes = 1;
  RunFor(1);
  EXPECT_TRUE(flare.Active());
  truck->input.brakes = 0;
  RunFor(1);
  // The flare follows the braking alone, while the lamp stays lit because TurnOn still holds it.
  EXPECT_FALSE(flare.Active());
  EXPECT_TRUE(rear.brake.Lit());

  truck->lights.ToggleLeftBlinker();
  EXPECT_TRUE(RunUntil([&] { return rear.leftBlinkers.Lit(); }, 0.2));
  EXPECT_TRUE(RunUntil([&] { return !rear.leftBlinkers.Lit(); }, 0.6));
  EXPECT_TRUE(rear.leftBlinkerOn && !rear.rightBlinkerOn);
  truck->hitch->Detach();
  Frames();
  // Lights passed down from the truck must go out once the trailer is detached, although the
  // truck's own stay on.
  EXPECT_FALSE(rear.leftBlinkerOn || rear.brake.Lit());
}

TEST_F(EquipmentTest, OnlyDryLooseGroundRaisesDust) {
  auto dusty = [&] {
    Frames(3);
    auto* emitter = truck->Owner().GetInChildren<ParticleEmitter>();
    return emitter && emitter->IsPlaying();
  };
  Launch(50);
  EXPECT_FALSE(dusty());
  ground->ground = Ground::Dirt;
  EXPECT_TRUE(dusty());
  SurfacePreset::Shared().itsRaining = true;
  EXPECT_FALSE(dusty());
}

}  // namespace
}  // namespace korvo
