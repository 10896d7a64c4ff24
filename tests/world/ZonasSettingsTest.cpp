/*
 * Checks that the vegetation level decides how many of three tree groups are active, at the start
 * and after changes.
 */
#include "world/ZonasSettings.h"

#include "support/EngineTest.h"

namespace korvo {
namespace {

using ZoneSettings = EngineTest;

TEST_F(ZoneSettings, VegetationFollowsItsSetting) {
  IntVariable level("vegetacao", 1);
  auto& zone = Make<ZonasSettings>([&](ZonasSettings& made) {
    made.vegetacao = level;
    for (int group = 0; group < 3; ++group) made.arvores.emplace_back(made.Owner().AddChild("Trees"));
  });
  auto shown = [&] {
    return std::ranges::count_if(zone.arvores, [](const Object* group) { return group->Active(); });
  };
  Frames();
  // A level shows one group more than its number, up to all three: 1 gives 2, and 3 still gives 3.
  EXPECT_EQ(shown(), 2);
  level.Set(3);
  EXPECT_EQ(shown(), 3);
  level.Set(0);
  EXPECT_EQ(shown(), 1);
}

}  // namespace
}  // namespace korvo
