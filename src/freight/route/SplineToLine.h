// Draws the part of a spline that is near a target.
#pragma once

#include "platform/core/Spline.h"
#include "platform/scene/Component.h"

namespace korvo {

class LineRenderer;

/// A spline in its object's space.
class SplineContainer : public Component {
 public:
  Spline spline;

  Vec3 PositionAt(float t) const { return Owner().ToWorldPoint(spline.PositionAt(Clamp01(t))); }
};

class SplineToLine : public Component {
 public:
  Ref<LineRenderer> lineRenderer;
  Ref<SplineContainer> splineContainer;
  float metrosPorSegmento = 0.5f;  ///< m between drawn points
  Ref<Object> target;
  float raioDeVisibilidade = 10;  ///< m

 protected:
  void OnFrame() override;
};

}  // namespace korvo
