#include "freight/route/LaneDataa.h"

#include <limits>
#include <queue>

namespace korvo {
namespace {

struct NoDijkstra {
  int indexLane;
  float tEntrada;
  float distanciaAcumulada;  ///< m before this lane
  int pai;                   ///< the node it was reached from; -1 at the start
};

}  // namespace

std::vector<LaneDataa::Leg> LaneDataa::Route(const JJFrete& origin, const JJFrete& destination) const {
  std::vector<float> cheapest(lanes.size(), std::numeric_limits<float>::infinity());
  std::vector<NoDijkstra> nodes;
  // By cost and then by number, so that of equal costs the one found first is taken first.
  using Open = std::pair<float, int>;
  std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
  auto reach = [&](const NoDijkstra& node) {
    if (node.distanciaAcumulada >= cheapest[node.indexLane]) return;
    cheapest[node.indexLane] = node.distanciaAcumulada;
    open.emplace(node.distanciaAcumulada, static_cast<int>(nodes.size()));
    nodes.push_back(node);
  };
  for (int lane = 0; lane < std::ssize(lanes); ++lane)
    if (lanes[lane].place == &origin) reach({lane, 0, 0, -1});

  while (!open.empty() && lanes[nodes[open.top().second].indexLane].place != &destination) {
    int number = open.top().second;
    open.pop();
    const NoDijkstra node = nodes[number];
    const Lane& lane = lanes[node.indexLane];
    for (const Fork& fork : lane.forks)
      if (fork.jumpTo >= 0 && fork.jumpTo < std::ssize(lanes) && fork.saida >= node.tEntrada)
        reach({fork.jumpTo, fork.entrada,
               node.distanciaAcumulada + (fork.saida - node.tEntrada) * lane.path.Length(), number});
  }

  std::vector<Leg> route;
  for (int number = open.empty() ? -1 : open.top().second; number >= 0; number = nodes[number].pai)
    route.push_back({nodes[number].indexLane, nodes[number].tEntrada});
  std::ranges::reverse(route);
  return route;
}

}  // namespace korvo
