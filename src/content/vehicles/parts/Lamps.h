// Lamps: where they sit, their housings, and the lenses that light up group by group.
#pragma once

#include "content/vehicles/Rigs.h"
#include "content/vehicles/parts/Parts.h"

namespace korvo {

/// A lamp of the right side; the left has its mirror image.
struct Lamp {
  Vec3 position, facing;
  Vec2 size;  ///< m; a round lamp has no height
};

struct LampPlan {
  std::vector<Lamp> lowBeam, highBeam, brake, reverse, blinkers, markers;

  /// A cluster that looks backwards, with its outer end at `corner`: side by side, or else stacked.
  void AddTailLamps(Vec3 corner, Vec2 lampSize, bool stacked);
  /// Markers along the side, from `front` back to `back`.
  void AddSideMarkers(Vec3 front, float back);
};

void BuildLampHousings(MeshBuilder& kit, const std::vector<Lamp>& lamps);
LampRig AddLamps(const Parts& parts, Object& frame, const LampPlan& plan);
/// Empty objects named "`name` L" and "`name` R", just before the lamp and its mirror image.
Pair<Object*> AddLampPoints(Object& frame, const std::string& name, const Lamp& lamp);

}  // namespace korvo
