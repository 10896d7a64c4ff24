/*
 * Spawns instruments on and around the truck and reads back their labels, visibility and angles.
 * The dashboard is bound through OnTruckSpawn, which has to run again once a suitable screen
 * exists; the cab's rim and needle are objects hung on the truck.
 */
#include "platform/dynamics/Dashboard.h"
#include "platform/dynamics/RigTest.h"
#include "platform/ui/Label.h"

namespace korvo {
namespace {

using InstrumentsTest = RigTest;

TEST_F(InstrumentsTest, OnlyTheDashboardNamedUiIsBoundAndItHidesWithTheVehicle) {
  Dashboard& stray = Make<Dashboard>();
  Dashboard::OnTruckSpawn(truck->Owner());
  EXPECT_FALSE(stray.vehicle);

  Object& screen = Object::Create("UI");
  auto& canvas = screen.Add<ui::Canvas>();
  auto& dashboard = screen.Add<Dashboard>();
  dashboard.speedLabel = screen.AddChild("Speed").Add<ui::Label>();
  Dashboard::OnTruckSpawn(truck->Owner());
  Launch(50);
  EXPECT_EQ(dashboard.speedLabel->text, "50");

  truck->SetEnabled(false);
  RunFor(6);
  EXPECT_FALSE(canvas.Enabled());
  EXPECT_NEAR(Kmh(), 0, 0.05f);
  truck->SetEnabled(true);
  Frames();
  EXPECT_TRUE(canvas.Enabled());
  EXPECT_EQ(dashboard.speedLabel->text, "0");
}

TEST_F(InstrumentsTest, TheRimAndTheNeedlesTurnClockwiseAsTheDriverSeesThem) {
  auto& cab = truck->Owner().Add<CabInstruments>();
  cab.steeringWheel = truck->Owner().AddChild("Rim");
  // The idle speed of 600 is half of 1200, so the needle stands at -90 degrees and its top points
  // right.
  cab.gauges.rpm = {truck->Owner().AddChild("Needle"), 1200, 0, -180};
  // Chosen so that input times maxAngle times steeringRatio turns the rim by 90 degrees.
  truck->input.steering = 90 / cab.steeringRatio / truck->steering.maxAngle;
  RunFor(3);
  EXPECT_LT(Angle(cab.steeringWheel->Up(), kRight), 2);
  EXPECT_LT(Angle(cab.gauges.rpm.object->Up(), kRight), 2);
}

}  // namespace
}  // namespace korvo
