/*
 * Checks the map plan as plain data, with no scene built. Two helpers serve the tests: a search
 * along the lanes' successors, and a test of whether a point is in or near a box. The tests cover
 * what each zone offers, whether the lanes connect, how steep and tight they are, and where the
 * border crossings lead.
 */
#include "content/map/MapPlan.h"

#include <gtest/gtest.h>

#include <set>

namespace korvo {
namespace {

std::vector<bool> Reachable(int from) {
  const auto& lanes = TheMap().lanes;
  std::vector<bool> reached(lanes.size());
  for (std::vector<int> open{from}; !open.empty();) {
    int lane = open.back();
    open.pop_back();
    // Successors are added only on the first visit, so the search ends even though lanes form
    // loops. A lane that was queued twice is simply popped again without effect.
    if (!reached[lane]) open.insert(open.end(), lanes[lane].next.begin(), lanes[lane].next.end());
    reached[lane] = true;
  }
  return reached;
}

bool Within(const Volume& volume, Vec3 point, float margin) {
  // Per axis, how far the point lies outside the box, negative when inside. With a box 10 m wide,
  // a point 7 m from its centre is 2 m beyond: within a margin of 5, not of 1. The largest axis
  // decides, so the margin widens the box on every side.
  Vec3 beyond = glm::abs(volume.center.ToLocal(point)) - volume.size / 2.f;
  return std::max({beyond.x, beyond.y, beyond.z}) < margin;
}

TEST(MapPlan, EveryZoneHasWhatADriverNeeds) {
  std::set<std::string> ids;
  for (const CompanyPlan& company : TheMap().companies)
    EXPECT_TRUE(ids.insert(company.id).second) << company.id;
  // Exactly one company in the whole map is without jobs.
  EXPECT_EQ(std::ranges::count(TheMap().companies, false, &CompanyPlan::hasJobs), 1);
  for (const ZonePlan& zone : TheMap().zones) {
    SCOPED_TRACE(zone.name);
    EXPECT_GE(std::ranges::count(TheMap().companies, zone.index, &CompanyPlan::zone), 3);
    EXPECT_FALSE(zone.towns.empty() || zone.stations.empty() || zone.towPoints.empty() ||
                 zone.spawn.points.empty());
    EXPECT_GE(zone.roadLength, 5000);
    EXPECT_TRUE(TheMap().companies[zone.spawn.company].hasJobs);
  }
}

TEST(MapPlan, EveryLaneCanBeReachedFromEveryCompany) {
  for (const CompanyPlan& company : TheMap().companies)
    EXPECT_EQ(std::ranges::count(Reachable(company.departureLane), false), 0) << company.id;
}

TEST(MapPlan, LanesAreGentleEnoughForARoadTrain) {
  constexpr float kTightestRadius = 16;  // m
  float steepest = 0;
  for (const LanePlan& lane : TheMap().lanes) {
    ASSERT_FALSE(lane.next.empty());
    for (int next : lane.next) {
      std::vector<Vec3> line = lane.points;
      // The next lane's second point is added so that the bend at the joint is measured too. A
      // successor in another zone is left out, since the drive does not run on to it in a straight
      // line.
      if (TheMap().lanes[next].zone == lane.zone) line.push_back(TheMap().lanes[next].points[1]);
      for (size_t i = 2; i < line.size(); ++i) {
        Vec3 before = line[i - 1] - line[i - 2], after = line[i] - line[i - 1];
        auto where = [&] {
          return testing::Message() << "zone " << lane.zone << " at " << line[i].x << ", " << line[i].z;
        };
        steepest = std::max(steepest, std::abs(after.y) / Length(Flat(after)));
        ASSERT_LE(steepest, 0.081f) << where();
        // On an arc the turn in radians times the radius equals the length driven. Two stretches
        // of 2 m may therefore turn by at most 2 / 16 = 0.125 rad, about 7 degrees.
        ASSERT_LE(Angle(before, after) * kDegToRad * kTightestRadius, (Length(before) + Length(after)) / 2)
            << where();
      }
    }
  }
  EXPECT_GT(steepest, 0.07f) << "no hill tries a loaded truck";
}

TEST(MapPlan, BordersUseEachExitRowOnceAndTheCityIsBehindPlazas) {
  std::multiset<int> rows;
  for (const ZonePlan& zone : TheMap().zones) {
    for (const CrossingPlan& crossing : zone.crossings) {
      rows.insert(crossing.exitRow);
      if (crossing.exitRow >= 0) continue;
      EXPECT_TRUE(zone.index == 8 || crossing.toZone == 8);
      EXPECT_TRUE(std::ranges::any_of(zone.plazas, [&](const TollPlazaPlan& plaza) {
        return Distance(plaza.center.position, crossing.arrival.position) < 600;
      }));
    }
  }
  // A multiset keeps duplicates, so a row used twice fails as surely as a missing one, and exactly
  // two crossings may go without a row.
  EXPECT_EQ(rows, (std::multiset<int>{-1, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

// The rig is moved while the zone that it leaves is still loaded, so both zones' triggers count.
TEST(MapPlan, ACrossingLandsOnLevelRoadClearOfTriggers) {
  const MapPlan& map = TheMap();
  for (const ZonePlan& zone : map.zones) {
    for (const CrossingPlan& crossing : zone.crossings) {
      SCOPED_TRACE(zone.name + " to " + map.zones[crossing.toZone].name);
      std::vector<Volume> triggers;
      for (int index : {zone.index, crossing.toZone}) {
        for (const CrossingPlan& other : map.zones[index].crossings) triggers.push_back(other.trigger);
        for (const TollPlazaPlan& plaza : map.zones[index].plazas)
          for (const TollBoothPlan& booth : plaza.booths) triggers.push_back(booth.charge);
      }
      for (const CompanyPlan& company : map.companies) triggers.push_back(company.board);
      // Probes run from 35 m behind the landing spot to 15 m ahead, in steps of 5 m and 1 m above
      // the ground. Each must keep 5 m clear of every trigger.
      for (float ahead = -35; ahead < 20; ahead += 5)
        for (const Volume& trigger : triggers)
          EXPECT_FALSE(Within(trigger, crossing.destination.ToWorld({0, 1, ahead}), 5));

      const LanePlan& leaving = map.lanes[crossing.leavingLane];
      EXPECT_TRUE(std::ranges::any_of(leaving.points,
                                      [&](Vec3 point) { return Within(crossing.trigger, point, 1); }));
      // Seen from the landing spot, a point further along the lane that follows must lie straight
      // ahead and level, more than 50 m away. A rig set down there is thus already in line with
      // its lane.
      Vec3 onward = crossing.destination.ToLocal(map.lanes[leaving.next.at(0)].points[10]);
      EXPECT_NEAR(onward.x, 0, 0.1f);
      EXPECT_NEAR(onward.y, 0, 0.01f);
      EXPECT_GT(onward.z, 50);
    }
  }
}

}  // namespace
}  // namespace korvo
