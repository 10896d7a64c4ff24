// The shell's arithmetic and bookkeeping rules on small cases of their own: the map's detail areas, when the
// game asks for a review, and the bounded queue of debug drawings.
#include "platform/core/EditorGizmo.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/Store.h"
#include "shell/menu/GerenciadorAvaliacao.h"
#include "shell/zones/WorldContour.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

class ShellRulesTest : public EngineTest {};

TEST_F(ShellRulesTest, DetailFollowsTheDistanceToTheOutline) {
  // An L whose notch is the square from (50, 50) to (100, 100).
  const std::vector<Vec2> ell = {{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}};
  const std::vector<Vec2> square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  const std::vector<Vec2> onePoint = {{0, 0}};
  // A square with two corners given twice: an edge of no length must not spoil the distance.
  const std::vector<Vec2> doubled = {{0, 0}, {100, 0}, {100, 100}, {100, 100}, {0, 100}, {0, 100}};
  struct Case {
    const std::vector<Vec2>* outline;
    Vec2 truck;
    bool detailed, light;
  };
  // Inside an outline the detailed mesh shows, whatever the distance to the edge. Outside, the
  // cases put the switch to the light mesh between 15, as at (50, 115), and 35, as at (50, 135),
  // and the end of the light mesh between 300 and 700. The truck at (250, 300) is about 283 from
  // the corner (50, 100) of the L.
  const Case cases[] = {
      {&square, {50, 50}, true, false},   {&square, {110, 50}, true, false},
      {&square, {400, 50}, false, true},  {&square, {800, 50}, false, false},
      {&ell, {25, 75}, true, false},      {&ell, {90, 90}, false, true},
      {&ell, {250, 300}, false, true},    {&onePoint, {5000, 0}, true, false},
      {&doubled, {50, 135}, false, true}, {&doubled, {50, 115}, true, false},
  };

  WorldContour& contour = Make<WorldContour>();
  Object& root = contour.Owner();
  CustomLODGroup area{{root.AddChild("Detailed").Add<MeshRenderer>(),
                       root.AddChild("Light").Add<MeshRenderer>(),
                       root.AddChild("Spare").Add<MeshRenderer>()}};
  // One area serves all the cases, so each call must also switch off what the case before had
  // switched on. The third mesh stays off throughout.
  for (const Case& one : cases) {
    area.points = *one.outline;
    contour.CheckLOD(one.truck.x, one.truck.y, area);
    EXPECT_EQ(area.group[0]->Enabled(), one.detailed) << one.truck.x << ", " << one.truck.y;
    EXPECT_EQ(area.group[1]->Enabled(), one.light) << one.truck.x << ", " << one.truck.y;
    EXPECT_FALSE(area.group[2]->Enabled());
  }
  // A single point has no edge to measure, and -1 says so. CheckLOD shows the detailed mesh for
  // such an outline even with the truck 5000 away.
  EXPECT_EQ(WorldContour::DistanceToEdge({3, 4}, onePoint), -1);
  // (90, 90) lies in the notch, 40 from both of its edges. The bounding square would have it
  // inside.
  EXPECT_FLOAT_EQ(WorldContour::DistanceToEdge({90, 90}, ell), 40);
}

TEST_F(ShellRulesTest, AReviewIsAskedFromTheSecondLaunchAndThenWeeklyAtMost) {
  auto daysAgo = [](double days) {
    return std::to_string(DateTime::UtcNow().AddSeconds(-days * 86400).ticks);
  };
  struct Case {
    int earlierLaunches;
    std::string lastAsked;
    int completed;
    bool asks;
  };
  // A date that is not a number, such as "yesterday", counts as never asked. The last two dated
  // cases stand either side of the rule that a completed review ends the asking, however long ago
  // the last request was.
  const Case cases[] = {
      {0, "", 0, false},           {1, "", 0, true},
      {1, "yesterday", 0, true},   {1, daysAgo(6.5), 0, false},
      {4, daysAgo(7.01), 0, true}, {4, daysAgo(30), 1, false},
  };
  for (const Case& one : cases) {
    // The store is filled before Make, because making the object already counts this launch: 0
    // earlier launches become 1, which is too few to ask.
    Store::SetInt(GerenciadorAvaliacao::KEY_SESSOES, one.earlierLaunches);
    Store::SetString(GerenciadorAvaliacao::KEY_ULTIMO_PEDIDO, one.lastAsked);
    Store::SetInt(GerenciadorAvaliacao::KEY_CONCLUIDO, one.completed);
    GerenciadorAvaliacao& review = Make<GerenciadorAvaliacao>();
    EXPECT_EQ(Store::GetInt(GerenciadorAvaliacao::KEY_SESSOES), one.earlierLaunches + 1);
    EXPECT_EQ(review.DeveePedirAvaliacao(), one.asks) << one.earlierLaunches << " " << one.lastAsked;
    if (one.asks) {
      review.PedirAvaliacaoDoJogo();
      EXPECT_FALSE(review.DeveePedirAvaliacao()) << "a second time in one run";
      EXPECT_NE(Store::GetString(GerenciadorAvaliacao::KEY_ULTIMO_PEDIDO), one.lastAsked);
    }
    review.Owner().Destroy();
    Frames();
  }
}

TEST_F(ShellRulesTest, TheDrawingQueueKeepsTheNewestAndRunsThemOldestFirst) {
  std::vector<int> drawn;
  EditorGizmo::Draw({});
  // The queue holds 200, so of these 250 the first 50 fall out and 50 to 249 are drawn. Each
  // drawing refers to `drawn`, so they have to run while it exists.
  for (int i = 0; i < 250; ++i) EditorGizmo::Draw([&drawn, i] { drawn.push_back(i); });
  EditorGizmo::DrawQueued();
  ASSERT_EQ(drawn.size(), 200u);
  EXPECT_EQ(drawn.front(), 50);
  EXPECT_TRUE(std::ranges::is_sorted(drawn));
  // Running the queue empties it, so a second run adds nothing.
  EditorGizmo::DrawQueued();
  EXPECT_EQ(drawn.size(), 200u);
}

}  // namespace
}  // namespace korvo
