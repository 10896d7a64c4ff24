/*
 * Asks laneData for a route between two companies and joins the legs that lie in one zone into a
 * single line. Each leg runs from its stored entry to the point that ExitOf works out from the
 * next leg. The path is cut into fixed slices, which are refined where it curves.
 */
#include "freight/route/DesenharRota.h"

#include "platform/core/Log.h"
#include "platform/render/WorldGraphics.h"
#include "shell/zones/ZoneManager.h"

namespace korvo {
namespace {

constexpr float kLineHeight = 0.2f;  ///< m
constexpr int kSlices = 40;          ///< of every lane
constexpr float kMaxBend = 1;        ///< degrees
constexpr float kFinestSlice = 0.001f;
constexpr float kNoChord = 1e-5f;  ///< m

}  // namespace

void DesenharRota::Ligar(const JJFrete* origin, const JJFrete* destination) {
  if (!origin || !destination) return;
  Owner().SetActive(true);
  ProcurarRota(ZoneManager::CurrentZone, origin, destination);
}

void DesenharRota::ProcurarRota(int zone, const JJFrete* origin, const JJFrete* destination) {
  if (!laneData || laneData->lanes.empty() || !lineRenderer || !origin || !destination) return;
  route = laneData->Route(*origin, *destination);
  if (!route.empty()) Log::Info("<b>[Dijkstra Unidirecional]</b> Rota legalizada gerada com sucesso!");
  // An empty route gets here too, and replaces the earlier line with no points.
  DesenharRotaPerfeita(zone);
}

float DesenharRota::ExitOf(size_t leg) const {
  if (leg + 1 == route.size()) return 1;
  const auto& forks = laneData->lanes[route[leg].lane].forks;
  // Route moves from lane to lane only through forks, so the search finds one as long as the lanes
  // have not changed since.
  return std::ranges::find(forks, route[leg + 1].lane, &LaneDataa::Fork::jumpTo)->saida;
}

void DesenharRota::DesenharRotaPerfeita(int zone) {
  std::vector<Vec3> points;
  for (size_t leg = 0; leg < route.size(); ++leg) {
    const LaneDataa::Lane& lane = laneData->lanes[route[leg].lane];
    if (lane.scene != zone || lane.path.Knots().empty()) continue;
    const std::function<Vec3(float)> at = [&](float t) {
      return Flat(lane.path.PositionAt(t)) + kUp * kLineHeight;
    };
    float start = route[leg].entry, end = ExitOf(leg);
    // The sampler leaves out the point at t0, so the first drawn leg has to add its own start.
    if (points.empty()) points.push_back(at(start));
    // Slicing first catches bends that one midpoint test would miss, such as an S curve whose
    // middle lies on its chord.
    for (float slice = 0; slice < kSlices; ++slice)
      AmostraAdaptativa(at, Lerp(start, end, slice / kSlices), Lerp(start, end, (slice + 1) / kSlices),
                        kMaxBend, points);
  }
  lineRenderer->SetPoints(std::move(points));
}

void DesenharRota::AmostraAdaptativa(const std::function<Vec3(float)>& at, float t0, float t1, float maxAngle,
                                     std::vector<Vec3>& points) {
  float half = (t0 + t1) / 2;
  Vec3 a = at(t0), middle = at(half), b = at(t1);
  bool bends = Distance(a, middle) >= kNoChord && Distance(middle, b) >= kNoChord &&
               Angle(middle - a, b - middle) > maxAngle;
  // A slice of a whole lane is 0.025 wide, so five halvings bring it to about 0.0008, under
  // kFinestSlice, and the recursion ends.
  if (!bends || t1 - t0 <= kFinestSlice) return points.push_back(b);
  AmostraAdaptativa(at, t0, half, maxAngle, points);
  AmostraAdaptativa(at, half, t1, maxAngle, points);
}

}  // namespace korvo
