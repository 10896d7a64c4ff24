/*
 * Builds the bare scenery of one zone per test parameter and probes it with rays and boxes. Most
 * tests ask whether planned lanes and spots lie on clear paving, through one shared check that the
 * road train test also applies to a simulated trailer. The others walk off the road until they
 * meet the boundary, and compare the joined far meshes with the chunks they stand for.
 */
#include "content/map/ZoneScenes.h"

#include <map>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "shell/Layers.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

class ZoneScenes : public EngineTest, public testing::WithParamInterface<int> {
 protected:
  // The bare scenery: the whole scene would spawn a truck on the ground under test.
  ZoneScenes() {
    BuildZone(GetParam());
    Frames();
  }

  /// Whether the first thing under the sky there is paving at that height, with room for a truck on it.
  static testing::AssertionResult Drivable(Vec3 point, Vec3 heading, float fromAbove, float halfWidth) {
    auto failure = [&] { return testing::AssertionFailure() << "at " << point.x << ", " << point.z << ": "; };
    Vec3 right = Normalized(Cross(kUp, heading));
    // Rays fall at the left edge, the centre and the right edge. Each reaches 1 m below the point,
    // and its first hit must be road. The starting height matters: from 50 m anything overhead
    // counts as a failure, while from 5 m a higher bridge or roof is passed over.
    for (float side : {-halfWidth, 0.f, halfWidth}) {
      auto hit = Physics::Raycast(point + right * side + kUp * fromAbove, -kUp, fromAbove + 1);
      if (!hit || hit->collider->Owner().layer != Layers::kRoad) return failure() << "no road";
      if (std::abs(hit->point.y - point.y) > 0.04f)
        return failure() << "a step of " << hit->point.y - point.y;
    }
    // The box spans 0.3 m to 5.1 m above the point, so the paving itself is not taken for an
    // obstacle.
    auto obstacles = Physics::OverlapBox(point + kUp * 2.7f, {halfWidth, 2.4f, 3.5f}, LookRotation(heading));
    if (!obstacles.empty()) return failure() << "an obstacle on layer " << obstacles[0]->Owner().layer;
    return testing::AssertionSuccess();
  }

  // Samples a strip 5 m wide every 4 m along the spot's heading. A failed ASSERT leaves only this
  // helper, so the caller still goes on to its other spots.
  static void ExpectRoom(const Spot& spot, float behind, float ahead, const char* what) {
    for (float along = -behind; along <= ahead; along += 4)
      ASSERT_TRUE(Drivable(spot.ToWorld({0, 0, along}), spot.Forward(), 50, 2.5f)) << what;
  }

  const ZonePlan& zone = TheMap().zones[GetParam()];
};

TEST_P(ZoneScenes, LanesLieOnTheRoadWithNothingInTheWay) {
  for (const LanePlan& lane : TheMap().lanes) {
    for (size_t i = 1; lane.zone == zone.index && i < lane.points.size(); ++i)
      ASSERT_TRUE(Drivable(lane.points[i], lane.points[i] - lane.points[i - 1], 5, 1.6f))
          << "lane kind " << static_cast<int>(lane.kind) << ", point " << i;
  }
}

TEST_P(ZoneScenes, ARoadTrainStaysOnThePavingThroughEveryTurn) {
  using Rig = std::array<Vec3, 4>;  // the front axle, the tractor's rear axle and each trailer's
  constexpr float kLinks[] = {4, 10.5f, 10.5f};
  const auto& lanes = TheMap().lanes;
  // Drives every branch by recursion. The rig is passed by value, so each successor starts from
  // the pose in which the last lane ended.
  auto drive = [&](auto& self, int lane, Rig rig, int lanesLeft) -> void {
    const auto& points = lanes[lane].points;
    for (size_t i = 1; i < points.size(); ++i) {
      while (rig[0] != points[i]) {
        // The front axle moves half a metre at a time and lands exactly on the point, which ends
        // the loop. Each axle behind is then pulled towards the one before it at a fixed link
        // length, so it cuts the corner as a real trailer does.
        rig[0] = MoveTowards(rig[0], points[i], 0.5f);
        for (int axle = 1; axle < 4; ++axle)
          // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyser loses the axles in the recursion
          rig[axle] = rig[axle - 1] + Normalized(rig[axle] - rig[axle - 1]) * kLinks[axle - 1];
      }
      // On lanes other than yards and turns, five points are enough to see the rear come through
      // the bend. Returning here also stops the search along that branch.
      if (i > 5 && lanes[lane].kind != LanePlan::Kind::Yard && lanes[lane].kind != LanePlan::Kind::Turn)
        return;
      ASSERT_TRUE(Drivable(rig[3], Flat(rig[2] - rig[3]), 5, 1.3f)) << "lane " << lane;
    }
    for (int next : lanes[lane].next)
      if (lanesLeft > 0) self(self, next, rig, lanesLeft - 1);
  };
  for (int lane = 0; lane < std::ssize(lanes); ++lane) {
    const LanePlan& first = lanes[lane];
    if (first.zone != zone.index || (first.kind != LanePlan::Kind::Turn && first.company < 0)) continue;
    // The rig starts out straight behind the first point, at the sums of the links: 4, 14.5 and 25
    // m.
    Vec3 start = first.points[0], back = Normalized(start - first.points[1]);
    drive(drive, lane, {start, start + back * 4.f, start + back * 14.5f, start + back * 25.f}, 4);
  }
}

TEST_P(ZoneScenes, RigsAreSetDownOnClearGround) {
  for (const Spot& point : zone.spawn.points) ExpectRoom(point, 8, 30, "spawn point");
  for (const Spot& point : zone.towPoints) ExpectRoom(point, 24, 8, "tow point");
  for (const CrossingPlan& crossing : zone.crossings) ExpectRoom(crossing.arrival, 28, 60, "arrival");
  for (const CompanyPlan& company : TheMap().companies) {
    if (company.zone != zone.index) continue;
    ExpectRoom(company.delivery, 20, 8, "delivery point");
    ExpectRoom(company.trailer, 28, 40, "trailer point");
  }
  for (const FuelStationPlan& station : zone.stations) {
    EXPECT_TRUE(Drivable(station.pump.position, station.pump.Forward(), 5, 3));
    if (!station.wash) continue;
    EXPECT_TRUE(Drivable(station.wash->bay.position, station.pump.Forward(), 5, 3));
  }
}

TEST_P(ZoneScenes, EveryWayOffTheRoadEndsAtAWallWithGroundUpToIt) {
  for (const LanePlan& lane : TheMap().lanes) {
    for (size_t i = 0; lane.zone == zone.index && i < lane.points.size(); i += 12) {
      // The heading depends on the point and on the lane's length, so it varies between walks and
      // yet repeats on every run.
      Vec3 heading = Euler(0, i * 37.f + lane.points.size() * 11.f, 0) * kForward, at = lane.points[i];
      for (int step = 0;; ++step, at += heading * 4.f) {
        auto ground =
            Physics::Raycast(at + kUp * 30.f, -kUp, 60, {.layers = MaskOf(Layers::kDefault, Layers::kRoad)});
        ASSERT_TRUE(ground && step < 1000) << "left the map at " << at.x << ", " << at.z;
        at = ground->point;
        // The look ahead of 4.5 m is longer than the 4 m step, so a thin wall is not stepped over.
        // The limit of 1000 steps ends a walk that finds no wall after about 4 km.
        if (Physics::Raycast(at + kUp * 3.f, heading, 4.5f, {.layers = MaskOf(Layers::kBoundary)})) break;
      }
    }
  }
}

TEST_P(ZoneScenes, FarGroundIsDrawnByOnePieceMadeOfEveryChunkOfItsBlock) {
  struct Block {
    const MeshRenderer* whole = nullptr;
    std::vector<const MeshRenderer*> chunks;
  };
  std::map<std::pair<float, float>, Block> blocks;
  for (const MeshRenderer* renderer : Object::FindAll<MeshRenderer>()) {
    if (renderer->groupBounds.Empty()) continue;
    // Pieces belong together when their group bounds start at the same corner. The floats are
    // compared exactly, so chunks and joined piece must carry identical bounds.
    Block& block = blocks[{renderer->groupBounds.min.x, renderer->groupBounds.min.z}];
    if (renderer->drawFrom > 0) {
      EXPECT_FALSE(block.whole);
      block.whole = renderer;
    } else {
      EXPECT_EQ(renderer->drawDistance, 800);
      block.chunks.push_back(renderer);
    }
  }
  ASSERT_FALSE(blocks.empty());
  for (const auto& [corner, block] : blocks) {
    ASSERT_TRUE(block.whole) << corner.first << ", " << corner.second;
    // The chunks stop at 800 and the joined piece begins there, which leaves neither a gap nor an
    // overlap.
    EXPECT_EQ(block.whole->drawFrom, 800);
    ASSERT_EQ(block.whole->details.size(), 1u);
    size_t joined = 0, coarsest = 0;
    for (const MeshRenderer* chunk : block.chunks) {
      // The joined mesh must hold as many vertices as all chunks have at 1000, and its one coarser
      // detail as many as they have at 2000. A chunk left out of the join shows up as a shortfall.
      joined += chunk->MeshAt(1000, 0)->vertices.size();
      coarsest += chunk->MeshAt(2000, 0)->vertices.size();
    }
    EXPECT_EQ(block.whole->mesh->vertices.size(), joined);
    EXPECT_EQ(block.whole->details[0].mesh->vertices.size(), coarsest);
  }
}

INSTANTIATE_TEST_SUITE_P(All, ZoneScenes, testing::Range(0, kZoneCount));

}  // namespace
}  // namespace korvo
