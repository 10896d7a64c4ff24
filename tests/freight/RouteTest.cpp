/*
 * Checks the search for a route through a graph of lanes and the lines drawn from it. A route is a
 * list of legs, each with a lane and the point where it is entered, and DesenharRota turns the
 * legs of the chosen zone into points on a LineRenderer. The last test covers hand-made splines,
 * which are drawn around a target instead.
 */
#include "freight/JJFrete.h"
#include "freight/route/DesenharRota.h"
#include "freight/route/LaneOptions.h"
#include "platform/render/WorldGraphics.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

using Legs = std::vector<LaneDataa::Leg>;

class RouteTest : public EngineTest {
 protected:
  // Lanes are straight and all start at the same point, so a route depends on their lengths and
  // forks and not on where they lie. Forks name lanes by their index in order of adding, and may
  // name one that is added later.
  void AddLane(float length, std::vector<LaneDataa::Fork> forks, JJFrete* place = nullptr,
               uint16_t zone = 0) {
    graph.lanes.push_back({zone, place, Spline({{0, 50, 0}, {0, 50, length}}), std::move(forks)});
  }

  JJFrete from, to;
  LaneDataa graph;
};

TEST_F(RouteTest, TakesTheShortestWayThatNeverGoesBackwards) {
  // A fork holds the point of leaving, the point of entry and the lane it leads to. Lane 99
  // doesn't exist and must be passed over.
  AddLane(10, {{1, 0, 99}, {1, 0, 1}, {1, 0.5f, 2}}, &from);
  AddLane(500, {{1, 0, 3}});
  // This lane is entered at 0.5 but left at 0.4, which would mean driving backwards, so the way
  // through lane 1 wins.
  AddLane(900, {{0.4f, 0, 3}});
  AddLane(10, {}, &to);
  EXPECT_EQ(graph.Route(from, to), (Legs{{0, 0}, {1, 0}, {3, 0}}));
  // Leaving where it was entered, lane 2 adds no distance at all and beats the 500 of lane 1
  // despite its length of 900.
  graph.lanes[2].forks[0].saida = 0.5f;
  EXPECT_EQ(graph.Route(from, to), (Legs{{0, 0}, {2, 0.5f}, {3, 0}}));
  EXPECT_EQ(graph.Route(from, from), (Legs{{0, 0}}));
  EXPECT_EQ(graph.Route(to, from), Legs());
}

TEST_F(RouteTest, DrawsOnlyTheLoadedZoneFlatAndFinerInBends) {
  AddLane(100, {{0.5f, 0, 1}}, &from);
  graph.lanes.push_back({1, to, Spline({{0, 9, 0}, {0, 9, 10}, {10, 9, 10}, {10, 9, 0}})});
  auto& route = Make<DesenharRota>();
  route.laneData = graph;
  route.lineRenderer = route.Owner().Add<LineRenderer>();
  // A reference, so it shows the new points after each search.
  const std::vector<Vec3>& points = route.lineRenderer->Points();

  route.ProcurarRota(0, &from, &to);
  // The first lane is drawn up to its exit at 50, in steps of 1.25: 40 steps and 41 points. Its
  // height of 50 is replaced by 0.2.
  ASSERT_EQ(points.size(), 41u);
  EXPECT_LT(Distance(points.back(), Vec3(0, 0.2f, 50)), 0.1f);
  route.ProcurarRota(1, &from, &to);
  // The knots of the bent lane span about 30 units, which would make some 25 points at the spacing
  // used on the straight.
  EXPECT_GT(points.size(), 60u);
  route.ProcurarRota(1, &to, &from);
  EXPECT_TRUE(points.empty());
}

TEST_F(RouteTest, AHandMadeLaneKeepsItsPlaceAndIsDrawnNearTheTarget) {
  auto& lane = Make<SplineContainer>();
  lane.spline = Spline({{0, 0, 0}, {0, 0, 100}});
  lane.Owner().SetPosition({7, 0, 0});
  lane.Owner().Add<LaneOptions>().ZerarPivot();
  // The object's offset of 7 has been moved into the knots, so the lane stays where it was in the
  // world.
  EXPECT_EQ(lane.spline.Knots().back(), Vec3(7, 0, 100));

  auto& drawer = Make<SplineToLine>();
  drawer.splineContainer = lane;
  drawer.lineRenderer = drawer.Owner().Add<LineRenderer>();
  drawer.target = drawer.Owner().AddChild("Target", {7, 0, 50});
  Frames(2);
  ASSERT_FALSE(drawer.lineRenderer->Points().empty());
  // The line covers about 10 units on either side of the target at z = 50; the tolerance leaves
  // room for the spacing of the points.
  EXPECT_NEAR(drawer.lineRenderer->Points().front().z, 40, 0.6);
  EXPECT_NEAR(drawer.lineRenderer->Points().back().z, 60, 0.7);
}

}  // namespace
}  // namespace korvo
