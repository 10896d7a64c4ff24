/*
 * Wires the night figures of a forest zone under a sky whose hour is set by hand, and checks when
 * the roadside ghost is active and that its approach, once begun, runs on.
 */
#include "content/map/ZoneScenes.h"
#include "content/world/Life.h"
#include "platform/physics/Collider.h"
#include "platform/sky/Sky.h"
#include "support/EngineTest.h"
#include "world/eggs/NightEggs.h"

namespace korvo {
namespace {

class NightVisitors : public EngineTest {};

// The ghost's trigger takes a truck from just after 1:00 to just before 3:20, and nothing may hide it sooner.
TEST_F(NightVisitors, TheRoadsideGhostArmsThroughItsWholeHourAndFinishesItsApproach) {
  auto forest = std::ranges::find(TheMap().zones, Landscape::Forest, &ZonePlan::landscape);
  ASSERT_NE(forest, TheMap().zones.end());
  Sky& sky = Make<Sky>();
  sky.SetHour(0.5f);
  Assemble([&] { WireNightEggs(BuildZone(forest->index)); });
  Frames();
  Fantasma& ghost = *Object::FindFirst<Fantasma>(Search::All);

  Object& truck = Object::Create("Truck");
  truck.tag = "Player";
  truck.AddChild("CameraPos").AddChild("2", ghost.fantasma->Position() + Vec3(0, 0, 60));
  Collider& bumper = truck.Add<Collider>(BoxShape{Vec3(1)});
  bumper.SetTrigger();

  for (float hour : {1.5f, 2.5f, 2.95f, 3.05f, 3.3f}) {
    sky.SetHour(hour);
    EXPECT_TRUE(ghost.Owner().Active()) << hour;
  }
  sky.SetHour(2.95f);
  // The trigger and the walk are called directly, so no truck has to drive in. The approach begins
  // at 2.95, or 2:57, and the hour then jumps to 3.05, or 3:03, to show that passing 3:00 doesn't
  // cut it short.
  ghost.OnTriggerEnter(bumper);
  ghost.FantasmaAndar();
  RunFor(1);
  sky.SetHour(3.05f);
  RunFor(1);
  EXPECT_TRUE(ghost.isMoving);
  EXPECT_TRUE(ghost.manager->Active());
  sky.SetHour(12);
  EXPECT_FALSE(ghost.Owner().Active());
}

}  // namespace
}  // namespace korvo
