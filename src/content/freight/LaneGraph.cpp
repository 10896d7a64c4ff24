/*
 * Copies the map plan's lanes, in order, into a newly created LaneDataa asset, making each lane's
 * points a spline and its successors forks.
 */
#include "content/freight/LaneGraph.h"

#include "content/map/MapPlan.h"
#include "freight/JJFrete.h"
#include "freight/route/LaneDataa.h"

namespace korvo {

void InstallLaneGraph() {
  const MapPlan& map = TheMap();
  auto& graph = Assets::Create<LaneDataa>(LaneDataa::kPath);
  for (const LanePlan& plan : map.lanes) {
    LaneDataa::Lane& lane = graph.lanes.emplace_back();
    lane.scene = static_cast<uint16_t>(plan.zone);
    if (plan.company >= 0) lane.place = JJFrete::Find(map.companies[plan.company].id);
    lane.path = Spline(plan.points);
    // Overtaking lanes keep their index in the graph, but no fork leads to them.
    for (int next : plan.next)
      if (map.lanes[next].kind != LanePlan::Kind::Overtaking) lane.forks.push_back({.jumpTo = next});
  }
}

}  // namespace korvo
