// The parking spot, the load, the gate, the wash and the fuel station, each on its own.
#include "freight/REALCarga.h"
#include "freight/fuel/FuelStation.h"
#include "freight/jobs/VagaFrete.h"
#include "freight/road/Cancela.h"
#include "freight/wash/VapSend.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "support/EngineTest.h"
#include "vehicle/dirt/DirtControl.h"

namespace korvo {
namespace {

using FreightParts = EngineTest;

TEST_F(FreightParts, ParkingNeedsThreeUnbrokenSecondsTheRightWayRound) {
  // The box is 2 high around y = -4, so its top is at -3. The spot comes to rest 0.05 above it.
  Object::Create("Ground").Add<Collider>(BoxShape{{50, 2, 50}}, Vec3(0, -4, 0));
  Frames(2);
  auto& spot = Make<VagaFrete>();
  EXPECT_NEAR(spot.Owner().Position().y, -2.95f, 0.02f);
  Object& truck = Object::Create("Truck");
  int parked = 0;
  spot.Inicializar(&truck, [&] { ++parked; });

  // The percentage has two parts, 70 for the place and 30 for the direction. In the right place
  // but facing backwards the truck gets 70, and it never parks however long it stands there.
  truck.SetRotation(Euler(0, 180, 0));
  RunFor(4);
  EXPECT_FLOAT_EQ(spot.porcentagemAtual, 70);
  // A pose 2.5 off and turned by 14 degrees is still good enough to start the count. Moving to 5
  // loses the part for the place and leaves 30.
  truck.SetPose({2.5f, 0, 0}, Euler(0, -14, 0));
  RunFor(2.9);
  truck.SetPosition({5, 0, 0});
  Frames();
  EXPECT_FLOAT_EQ(spot.porcentagemAtual, 30);
  truck.SetPosition({});
  // Two stays of 2.9 seconds make 5.8 together, so a count that carried on after the break would
  // have parked by now.
  RunFor(2.9);
  EXPECT_EQ(parked, 0);
  // The truck now stands there for 6.9 seconds in all, enough for two counts of three, but the
  // callback must come once.
  RunFor(4);
  EXPECT_EQ(parked, 1);
}

TEST_F(FreightParts, AHeavyLoadWeighsOnceAndOnlyItsModelShows) {
  using enum CargaEnum;
  Object& truck = Object::Create("Truck");
  auto& body = truck.Add<Body>();
  body.mass = 1000;
  auto& holder = truck.Add<REALCarga>();
  Object& sand = truck.AddChild("Sand");
  holder.Cargas = {{Areia, sand}};
  // A heavy load adds 5000 to the body's own 1000. Going from Areia to Bobinas must stay at 6000
  // rather than reach 11000, and Bobinas weighs its share although no model is listed for it.
  for (auto [model, mass] : {std::pair{Areia, 6000}, {Bobinas, 6000}, {Frutas, 1000}, {Nenhum, 1000}}) {
    holder.SetCarga(model);
    EXPECT_EQ(body.mass, mass);
    EXPECT_EQ(sand.ActiveSelf(), model == Areia);
  }
  auto& twin = Make<FAKECarga>();
  twin.Cargas = holder.Cargas;
  // The value is reduced to its low byte, so 256 more still selects Areia and shows the sand
  // again.
  twin.CargaValue(256 + static_cast<int>(Areia));
  EXPECT_TRUE(sand.ActiveSelf());
}

TEST_F(FreightParts, AGateClosesWhenTheLastVehicleHasLeftOrVanished) {
  Object& boom = Object::Create("Boom");
  // The boom starts turned by 70 degrees, so closing has to bring back this pose and not a
  // rotation of zero.
  boom.SetRotation(Euler(0, 70, 0));
  auto& gate = Make<Cancela>([&](Cancela& made) { made.pivot = boom; });
  auto enter = [&](const char* tag) -> Collider& {
    auto& collider = Object::Create("Vehicle").Add<Collider>(BoxShape{});
    collider.Owner().tag = tag;
    gate.OnTriggerEnter(collider);
    return collider;
  };
  // The gate doesn't react to this tag: the boom stays level, where an open one points straight
  // up.
  enter("Player");
  RunFor(1);
  EXPECT_NEAR(boom.Forward().y, 0, 0.01);

  Collider &truck = enter("CheckCancela"), &trailer = enter("CheckCancela");
  // The truck enters twice but leaves once. If entries were simply counted, one would be left over
  // and the gate could not close at the end.
  gate.OnTriggerEnter(truck);
  gate.OnTriggerExit(truck);
  RunFor(1);
  EXPECT_GT(boom.Forward().y, 0.99f);
  // A destroyed vehicle sends no exit call here, so the gate has to notice for itself that it is
  // gone.
  trailer.Owner().Destroy();
  RunFor(1);
  EXPECT_LT(Angle(boom.Rotation(), Euler(0, 70, 0)), 4);
}

TEST_F(FreightParts, TheJetWashesTheLatestVehicleInItOnceAStep) {
  auto vehicle = [](const char* tag, Vec3 at) -> DirtControl& {
    Object& root = Object::Create(tag);
    root.tag = tag;
    root.SetPosition(at);
    root.Add<Body>().useGravity = false;
    root.Add<Collider>(BoxShape{{1, 1, 1}});
    // The second collider overlaps the spray as well. If both were washed in a step, the dirt
    // would fall twice as fast.
    root.AddChild("Solid").Add<Collider>(BoxShape{{1, 1, 1}});
    return root.Add<DirtControl>();
  };
  Object& jet = Object::Create("Jet");
  jet.Add<Collider>(BoxShape{{4, 2, 2}}).SetTrigger();
  jet.Add<TruckWash>();
  DirtControl& truck = vehicle("Player", {-1, 0, 0});
  Frames(2);
  // The truck has had frames of its own in the spray before this, which makes the trailer the
  // latest to enter. It alone is washed, losing 0.2 in ten seconds.
  DirtControl& trailer = vehicle("Trailer", {1, 0, 0});
  Frames(2);
  truck.currentDirtLevel = trailer.currentDirtLevel = 1;
  RunFor(10);
  EXPECT_NEAR(truck.currentDirtLevel, 1, 0.01);
  EXPECT_NEAR(trailer.currentDirtLevel, 0.8, 0.01);
  // The truck is still in the spray when the trailer goes.
  trailer.Owner().SetPosition({20, 0, 0});
  RunFor(10);
  // The wash goes back to the truck without a new entry, and the trailer keeps the level it left
  // with.
  EXPECT_NEAR(truck.currentDirtLevel, 0.75, 0.01);
  EXPECT_NEAR(trailer.currentDirtLevel, 0.8, 0.01);
}

TEST_F(FreightParts, AStationMissingAPanelSaysSoInsteadOfCrashing) {
  // Some references of the station are filled in before it starts and at least one panel is left
  // out. Using that one must leave a log entry that names its type.
  Make<FuelStation>([](FuelStation& made) {
    Object& root = made.Owner();
    made.painelPosto = root.AddChild("Pump");
    made.controlesCaminhao = root.AddChild("Controls");
    made.lValorOut = root.AddChild("Price").Add<ui::Label>();
    made.totalValorOut = root.AddChild("Total").Add<ui::Label>();
    made.painelAvisoDesligar = root.AddChild("Notice");
    made.painelEscolhaCombustivel = root.AddChild("Choice");
    made.painelDieselNormal = root.AddChild("Normal");
  });
  Frames();
  EXPECT_TRUE(TakeLog("used an absent korvo::Object*"));
}

}  // namespace
}  // namespace korvo
