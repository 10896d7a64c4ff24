/*
 * Checks what is fitted to the trucks and trailers: fuel, siren, doors, lights, axles, damage and
 * dirt. Most tests spawn a real design, work it through the same buttons or components the game
 * uses, let time run and read the parts' state. Stored values and options matter here too, so
 * several tests depend on the order in which a truck is made, changed and destroyed.
 */
#include <limits>

#include "online/remote/RemoteLights.h"
#include "platform/dynamics/FuelTank.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/Store.h"
#include "vehicle/FindCarga.h"
#include "vehicle/FindTruck.h"
#include "vehicle/FleetTest.h"
#include "vehicle/VehicleDamage.h"
#include "vehicle/cab/AnimacaoDuasPortas.h"
#include "vehicle/cab/SireneController.h"
#include "vehicle/cab/VehicleExtras.h"
#include "vehicle/dirt/DirtControl.h"
#include "vehicle/gearbox/CambioAuto.h"
#include "vehicle/lights/BuscarLuzesTrailer.h"
#include "vehicle/lights/LightsController.h"
#include "vehicle/lights/LightsExtra.h"
#include "vehicle/trailer/EixoDirecional.h"

namespace korvo {

namespace {

using RigEquipmentTest = FleetTest;

TEST_F(RigEquipmentTest, ATeleportGivesBackAShareOfTheSpeedByTrailer) {
  Spawn("rodovia");
  for (auto [trailer, speed] : {std::pair{"bau", 5.2f}, {"rodotrem", 13.4f}, {"bitrem", 10.f}}) {
    Instantiate(TrailerTemplate(Named(TrailerDesigns(), trailer)), {50, 0, 0});
    // Set anew for each trailer. The saved 10 comes back as 5.2, 13.4 or 10, that is 52, 134 or
    // 100 percent, and the 3 passed in does not set the size of the result. The trailer merely
    // stands 50 to the side, not coupled.
    FindTruck::Truck->SavedSpeed = 10;
    EXPECT_NEAR(FindTruck::UpdateVelocity({0, 0, 3}).z, speed, 1e-4f);
    EXPECT_NEAR(truck->body->Velocity().z, speed, 1e-4f);
    FindCarga::DestroyTrailer();
    Frames();
    EXPECT_FALSE(FindCarga::Current);
  }
}

TEST_F(RigEquipmentTest, FuelStartsAtHalfAndSurvivesASuddenEnd) {
  Spawn("tropeiro");
  EXPECT_NEAR(truck->fuel->amount, truck->fuel->capacity / 2, 0.1f);
  truck->fuel->amount = 77;
  truck->Owner().Destroy();
  Frames();
  Spawn("tropeiro");
  // The second truck must have loaded the 77 left by the first, and Restart must save the 10 added
  // with this truck still alive: 77 + 10 is 87. Had the 77 been lost, half a tank of 100 would
  // give 110.
  truck->fuel->amount += 10;
  Restart();
  EXPECT_NEAR(Store::GetFloat("tropeiro"), 87, 0.1f);
}

TEST_F(RigEquipmentTest, FuelThatTheGameCanGiveIsKeptAndOnlyAnImpossibleLevelIsHalfATank) {
  // The tropeiro holds 200 l: premium diesel fills it to 400.
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN(),
                  kHuge = std::numeric_limits<float>::infinity();
  // Not-a-number has a row of its own because every ordering comparison with it is false, so it
  // can slip through a range check that the other bad values fail.
  for (auto [stored, loaded] : {std::pair{400.f, 400.f},
                                {250.f, 250.f},
                                {90.f, 90.f},
                                {0.f, 0.f},
                                {400.5f, 100.f},
                                {-1.f, 100.f},
                                {kNaN, 100.f},
                                {kHuge, 100.f}}) {
    Store::SetFloat("tropeiro", stored);
    Spawn("tropeiro");
    EXPECT_EQ(truck->fuel->amount, loaded) << stored;
    // The old truck has to be gone before the next row stores its level, since both use the same
    // key.
    truck->Owner().Destroy();
    Frames();
  }
}

TEST_F(RigEquipmentTest, TheEngineBrakeSlowsTheTruckShortOfFullThrottle) {
  Spawn("pedreira");
  RunFor(2);
  // Each run starts from the same speed of 20 and lasts 3 s, so the two losses can be compared.
  // Coasting is measured first, while the engine brake is still off.
  auto speedLost = [this] {
    truck->body->SetVelocity({0, 0, 20});
    RunFor(3);
    return 20 - truck->Speed();
  };
  float coasting = speedLost();
  screen->enginebrakeButton->onClick.Raise();
  EXPECT_GT(speedLost(), coasting + 1);
  EXPECT_TRUE(Part<VehicleExtras>().isAudioPlaying);
  truck->input.throttle = 1;
  Frames(2);
  EXPECT_FALSE(Part<VehicleExtras>().isAudioPlaying);
}

TEST_F(RigEquipmentTest, TheSirenStepsThroughThreeStatesAndSaysSo) {
  Spawn("campeira");
  auto& siren = Part<SireneController>();
  Object* reflector = siren.giroflex->Find("Reflector");
  ASSERT_TRUE(reflector);
  std::pair<bool, bool> told;
  siren.onSwitched.Add(&siren, [&](bool sound, bool light) { told = {sound, light}; });
  // One press for each step: light alone, then sound and light, then neither.
  for (auto state : {std::pair{false, true}, {true, true}, {false, false}}) {
    screen->animations->onClick.Raise();
    EXPECT_EQ(told, state);
    EXPECT_EQ(siren.sirene->Active(), state.first);
    EXPECT_EQ(siren.giroflex->Get<MeshRenderer>()->materials[1]->GetFloat("_Mode") > 0, state.second);
    // The beacon's reflector turns while its light is on, and rests while it is off.
    Quat before = reflector->LocalRotation();
    RunFor(0.05);
    // More than 10 degrees in 0.05 s is over 200 degrees a second, well apart from a reflector at
    // rest.
    EXPECT_EQ(Angle(reflector->LocalRotation(), before) > 10, state.second);
  }
}

TEST_F(RigEquipmentTest, DoorsTurnBackFromWhereTheyAre) {
  Spawn("urbano");
  auto& doors = Part<AnimacaoDuasPortas>();
  auto opening = [&] {
    // Measured from the closed position, so 0 is shut whichever way the door swings.
    return Angle(doors.porta1.transformPorta->LocalRotation(), doors.porta1.rotacaoFechada);
  };
  screen->animations->onClick.Raise();
  RunFor(doors.duracao / 2);
  float half = opening();
  EXPECT_GT(half, 30);
  // Called halfway through the opening. One frame later the door must be within 2 degrees of where
  // it was, so closing starts from there and not from fully open.
  doors.Fechar();
  Frames();
  EXPECT_NEAR(opening(), half, 2);
  RunFor(2);
  EXPECT_NEAR(opening(), 0, 0.1f);
}

TEST_F(RigEquipmentTest, ATractorLiftsItsLastAxleClear) {
  Spawn("horizonte");
  // The first press lifts the axle off the ground, the second puts it back.
  for (bool down : {false, true}) {
    Part<VehicleExtras>().ToggleAxleSuspension();
    RunFor(3);
    EXPECT_EQ(truck->wheels.back()->Grounded(), down);
  }
}

TEST_F(RigEquipmentTest, AWreckedTruckCannotBeKeptRunning) {
  Spawn("tropeiro");
  Rigs::Slab({20, 6, 1}, {0, 6, 12});
  // The engine must still run with this much damage, so what stops it for good is the crash into
  // the slab that follows.
  Part<VehicleDamage>().currentDamage = 99.5f;
  RunFor(2);
  EXPECT_TRUE(truck->engine.Running());
  truck->body->SetVelocity({0, 0, 15});
  RunFor(2);
  // A restart after the crash must not last: two seconds later the engine is off again.
  truck->engine.Start();
  RunFor(2);
  EXPECT_FALSE(truck->engine.Running());
}

TEST_F(RigEquipmentTest, TheBeamComesBackAfterFlashesAndGoesOutWhole) {
  Spawn("soberano");
  auto& lights = Part<LightsController>();
  lights.luzBaixa = truck->Owner().AddChild("luzBaixa");
  lights.HeadLightsController();
  lights.StartFlash();
  // The two high beam flares take turns: the first is lit at the start, and 0.15 s later the
  // second.
  EXPECT_TRUE(lights._lensFlareHeadlightsHigh[0]->Active() && !lights._lensFlareHeadlightsHigh[1]->Active());
  RunFor(0.15);
  EXPECT_TRUE(!lights._lensFlareHeadlightsHigh[0]->Active() && lights._lensFlareHeadlightsHigh[1]->Active());
  lights.StopFlash();
  // Flashing began on low beam, so the lamp must be back at the low beam's range and angle.
  EXPECT_EQ(lights._headLightsReal->range, lights._lowBeamsRange);
  EXPECT_EQ(lights._headLightsReal->spotAngle, lights._lowBeamsSpotAngle);

  // Each call moves the switch one step: low beam at the first, high at this one, and off at the
  // third.
  lights.HeadLightsController();
  lights.FlashHighBeams(true);
  EXPECT_TRUE(lights.lowBeamLights && !lights.highBeamLights) << "a flash dips the high beam";
  lights.FlashHighBeams(false);
  EXPECT_TRUE(lights.highBeamLights);
  lights.HeadLightsController();
  EXPECT_FALSE(lights.luzBaixa->Active() || truck->lights.brake.Lit() || truck->input.lowBeam);
}

TEST_F(RigEquipmentTest, LightValuesArePastedWholeOrNotAtAll) {
  auto& lights = Make<LightsController>();
  const std::string values = "1.5;40;60;3;120;45;1";
  // The good text has to come first, as it sets the values that the bad ones must leave alone.
  // Those have six numbers, a separator too many, and a letter among the numbers; each must log an
  // error and change nothing.
  for (const std::string& text : {values, {"9;9;9;9;9;9"}, {"9;9;9;9;9;9;9;"}, {"9;9;9;x;9;9;9"}}) {
    Input::SetClipboard(text);
    lights.ColarConfigLuzes();
    EXPECT_EQ(TakeLog("inválida"), text != values);
    lights.CopiarConfigLuzes();
    EXPECT_EQ(Input::Clipboard(), values);
  }
}

TEST_F(RigEquipmentTest, FlaresAreFittedToTheLampsOfAReceiverAbove) {
  auto& receiver = Make<ReceiveTrailerLight>();
  Object& lamp = receiver.Owner().AddChild("Brake");
  receiver.brakeLight = {lamp.Add<MeshRenderer>()};
  // The tool is a child of the receiver and is given no lamps itself, so it has to find them by
  // looking upwards.
  auto& tool = receiver.Owner().AddChild("Tool").Add<BuscarLuzesTrailer>();
  tool.LensFreio = Assets::Create<FlareLook>("Look");
  tool.AddLens();
  EXPECT_EQ(tool.brakeLight.size(), 1u);
  EXPECT_TRUE(lamp.Get<Flare>() && !lamp.Active());
}

TEST_F(RigEquipmentTest, ATrailerFollowsTheTrucksLightsOnlyWhileHitched) {
  Spawn("rodovia");
  // Both lights are switched on before the trailer is hitched, so it has to take over the state it
  // finds, not just later changes.
  screen->extraLightsButton->onClick.Raise();
  truck->lights.ToggleLeftBlinker();
  Vehicle& trailer = Tow("bau");
  EXPECT_TRUE(trailer.Get<LightsExtra>()->extraLights && trailer.lights.leftBlinkerOn);
  truck->hitch->Detach();
  RunFor(0.2);
  EXPECT_FALSE(trailer.Get<LightsExtra>()->extraLights || trailer.lights.leftBlinkerOn);

  Vec3 parked = trailer.Owner().Position();
  // Pushed after unhitching, the trailer must hold its place: under 0.05 of movement in a second,
  // where the push alone would carry it over 4.
  trailer.body->SetVelocity({3, 0, -3});
  RunFor(1);
  EXPECT_LT(Length(Flat(trailer.Owner().Position() - parked)), 0.05f);
}

TEST_F(RigEquipmentTest, ASteeringAxleTurnsLessAtSpeedAndStraightensAlone) {
  auto& axle = Make<EixoDirecional>([](EixoDirecional& made) { made.carreta = Object::Create("Trailer"); });
  axle.Desativar();  // before it was ever hitched
  Spawn("rodovia");
  truck->Owner().SetRotation(Euler(0, 40, 0));
  axle.Ativar();
  // The truck stands turned by 40 degrees from the trailer. The axle's 25 degrees shrink evenly
  // with speed, as 25 * (1 - kmh / 180): 18.75 at 45 and 12.5 at 90.
  for (std::pair<int, float> step : {std::pair{0, 25.f}, {45, 18.75f}, {90, 12.5f}}) {
    const int kmh = step.first;
    const float yaw = step.second;
    // The condition never holds, so this runs for the full 3 s and sets the speed again at each
    // check, which keeps drag and friction from slowing the truck.
    RunUntil(
        [&] {
          truck->body->SetVelocity(truck->Owner().Forward() * (kmh / kKmhPerMps));
          return false;
        },
        3);
    EXPECT_NEAR(axle.Owner().LocalEuler().y, yaw, 0.3f);
  }
  axle.Desativar();
  RunFor(0.1);
  // An angle just below zero may read as nearly 360, so the difference from 0 is compared instead.
  EXPECT_NEAR(DeltaAngle(0, axle.Owner().LocalEuler().y), 0, 1e-3f);
}

TEST_F(RigEquipmentTest, ATrailersFlapsSwingThroughAPauseAndItsMassFollowsTheOption) {
  Spawn("rodovia");
  Vehicle& trailer = Tow("bau");
  float usual = trailer.body->centerOfMass.y;
  // The option is changed with the trailer already hitched and must raise its centre of mass at
  // once, with no frame in between.
  Options::Get().trailerStability->Set(1);
  EXPECT_GT(trailer.body->centerOfMass.y, usual + 0.3f);

  const Object& flap = *trailer.Owner().Find("Model/Lameiro_Nivel");
  truck->Get<CambioAuto>()->EngataD();
  truck->input.throttle = 1;
  RunUntil([&] { return DeltaAngle(0, flap.LocalEuler().x) > 10; });
  // Stopped while the flap is moving, just past 10 degrees. After the pause it must go on from
  // there, neither thrown about nor back at rest.
  Time::SetScale(0);
  Frames(3);
  Time::SetScale(1);
  Frames(3);
  EXPECT_NEAR(flap.LocalEuler().x, 10, 2);
}

TEST_F(RigEquipmentTest, SandDirtiesFasterAndDirtDullsTheShineForGood) {
  Spawn("tropeiro");
  auto& dirt = Part<DirtControl>();
  RunFor(3);
  EXPECT_EQ(dirt.currentDirtLevel, 0);
  Object& sand = Object::Create("Sand");
  sand.tag = "Sand";
  // A trigger, so the truck drives through it unhindered while being counted as on sand.
  sand.Add<Collider>(BoxShape{Vec3(400)}).SetTrigger();
  truck->body->SetVelocity({0, 0, 10});
  RunFor(5);
  // Three seconds of standing on the plain left the level at exactly 0, so all of this comes from
  // five seconds on the sand.
  EXPECT_NEAR(dirt.currentDirtLevel, 0.01f, 0.002f);

  dirt.currentDirtLevel = 0.6f;
  // Starts above the 0.5 expected at the end. Clearing the dirt afterwards must not bring the 0.8
  // back.
  dirt.pretinhoLevel = 0.8f;
  RunFor(0.5);
  // One part that shows the level is enough, since not all meshes need take dirt.
  EXPECT_TRUE(std::ranges::any_of(
      truck->Owner().GetAllInChildren<MeshRenderer>(),
      [](const MeshRenderer* part) { return part->materials[0]->GetFloat("_DirtLevel") >= 0.6f; }));
  dirt.currentDirtLevel = 0;
  RunFor(0.5);
  EXPECT_NEAR(dirt.pretinhoLevel, 0.5f, 0.01f);
}

}  // namespace

}  // namespace korvo
