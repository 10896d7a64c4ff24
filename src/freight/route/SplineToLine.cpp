/*
 * Rebuilds the line on each frame from samples taken more densely than the drawn points, keeping
 * those within the target's radius.
 */
#include "freight/route/SplineToLine.h"

#include "platform/render/WorldGraphics.h"

namespace korvo {

void SplineToLine::OnFrame() {
  if (!splineContainer || !lineRenderer || !target) return;
  // For 0.5 m between drawn points the samples are about 0.1 m apart; the floor stops a zero
  // setting from dividing by zero.
  float spacing = std::max(metrosPorSegmento * 0.2f, 0.05f);
  int steps = std::max(10, static_cast<int>(std::ceil(splineContainer->spline.Length() / spacing)));
  std::vector<Vec3> visible;
  for (int i = 0; i <= steps; ++i) {
    Vec3 point = splineContainer->PositionAt(static_cast<float>(i) / steps);
    if (Distance(point, target->Position()) > raioDeVisibilidade) continue;
    if (visible.empty() || Distance(point, visible.back()) >= metrosPorSegmento) visible.push_back(point);
  }
  lineRenderer->SetPoints(std::move(visible));
}

}  // namespace korvo
