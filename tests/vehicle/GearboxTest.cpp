/*
 * Puts a plain truck with an automatic gearbox on level or sloping ground and watches which gears
 * it picks as throttle, brakes and mode change. StandOn comes first in each test, as it makes the
 * ground, truck and gearbox the other helpers use.
 */
#include "platform/ui/Label.h"
#include "vehicle/FleetTest.h"
#include "vehicle/gearbox/CambioAuto.h"
#include "vehicle/gearbox/SeletorDNR.h"

namespace korvo {

namespace {

using Modo = CambioAuto::ModoCambio;

class GearboxTest : public EngineTest {
 protected:
  void StandOn(float slope) {
    // A test may call StandOn again for another slope: the old truck and ground go first, and a
    // frame passes before their successors are made.
    if (truck) truck->Owner().Destroy();
    if (ground) ground->Destroy();
    Frames();
    Quat tilt = Euler(-slope, 0, 0);
    ground = Rigs::Plain(tilt).Owner();
    truck = Rigs::Truck();
    truck->Owner().SetRotation(tilt);
    truck->brakes.handbrake = 1;
    gearbox = truck->Owner().Add<CambioAuto>();
    RunFor(2);
  }
  void PullAway() {
    gearbox->EngataD();
    truck->brakes.handbrake = 0;
    truck->input.throttle = 1;
  }
  /// The road speed in engine revolutions at the next upshift. Downshifts on the way are passed over.
  float NextShiftRpm() {
    float rpm = 0;
    int gear = gearbox->MarchaAtual();
    RunUntil([&] {
      // Returns before `rpm` is touched, so it keeps the reading from just before the upshift. At
      // 20 m/s on wheels of radius 0.5 that is 40 rad/s, about 382 rpm, and with a ratio of 4
      // about 1528 rpm.
      if (gearbox->MarchaAtual() > gear) return true;
      gear = gearbox->MarchaAtual();
      rpm = truck->Speed() / truck->wheels.back()->settings.radius * kRpmPerRadian *
            truck->transmission.RatioOf(gear);
      return false;
    });
    return rpm;
  }

  Ref<Object> ground;
  Ref<Vehicle> truck;
  Ref<CambioAuto> gearbox;
};

TEST_F(GearboxTest, StartsInALowerGearTheSteeperTheClimb) {
  // A positive slope climbs. Going downhill starts in the same gear as level ground.
  for (auto [slope, gear] : {std::pair{0, 3}, {3, 2}, {5, 1}, {-5, 3}}) {
    StandOn(slope);
    gearbox->EngataD();
    RunFor(0.2);
    EXPECT_EQ(gearbox->MarchaAtual(), 0) << "it waits for the throttle";
    truck->input.throttle = 0.5f;
    RunFor(0.1);
    EXPECT_EQ(gearbox->MarchaAtual(), gear) << slope;
  }
}

TEST_F(GearboxTest, SkipsUpWithoutHuntingAndComesDownUnderBraking) {
  StandOn(0);
  PullAway();
  // Starts with neutral and gains an entry at each change. From gear 3 to 12 one by one would make
  // 11 entries, so fewer than 11 means gears were skipped; sorted means it never shifted down.
  std::vector<int> gears{0};
  EXPECT_TRUE(RunUntil([&] {
    if (gearbox->MarchaAtual() != gears.back()) gears.push_back(gearbox->MarchaAtual());
    return gears.back() == 12;
  }));
  EXPECT_TRUE(std::ranges::is_sorted(gears));
  EXPECT_LT(gears.size(), 11u);

  // Asked for at speed, reverse is refused and the mode stays D. The same call after stopping gets
  // gear -1.
  gearbox->EngataR();
  EXPECT_EQ(gearbox->modo, Modo::D);
  truck->input.throttle = 0;
  truck->input.brakes = 0.4f;
  RunUntil([&] { return truck->Speed() < 0.1f; });
  EXPECT_EQ(gearbox->MarchaAtual(), 3);
  gearbox->EngataR();
  RunFor(1);
  EXPECT_EQ(gearbox->MarchaAtual(), -1);
}

TEST_F(GearboxTest, PowerModeShiftsLater) {
  StandOn(0);
  PullAway();
  RunUntil([&] { return gearbox->MarchaAtual() >= 9; });
  EXPECT_NEAR(NextShiftRpm(), 1800, 60);
  gearbox->SetPower(true);
  EXPECT_GT(NextShiftRpm(), 2050);
}

TEST_F(GearboxTest, AModeLeftOverFromBeforeManualShiftingCountsForNothing) {
  StandOn(0);
  auto& selector = Make<SeletorDNR>([](SeletorDNR& s) { s.txtMarcha = s.Owner().Add<ui::Label>(); });
  // Leaves the mode on R, so the label shows D4 later only if it goes by the gear really engaged.
  // Back in automatic with the truck rolling forward, the old R must give way to D.
  gearbox->EngataR();
  RunFor(1);
  gearbox->isAuto = false;
  gearbox->SetEnabled(false);
  truck->transmission.ShiftInto(4, true);
  truck->brakes.handbrake = 0;
  truck->input.throttle = 1;
  RunFor(3);
  EXPECT_EQ(selector.txtMarcha->text, "D4");

  gearbox->isAuto = true;
  gearbox->SetEnabled(true);
  RunFor(1);
  EXPECT_EQ(gearbox->modo, Modo::D);
  EXPECT_GT(gearbox->MarchaAtual(), 0);
}

}  // namespace

}  // namespace korvo
