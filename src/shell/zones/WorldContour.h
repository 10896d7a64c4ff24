// Shows parts of the map in detail while the truck is in or beside them, lightly while it is near, and not
// at all beyond that.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class MeshRenderer;

struct CustomLODGroup {
  std::vector<Ref<MeshRenderer>> group;  ///< the detailed level, then the light one
  std::vector<Vec2> points;              ///< the area's closed outline, in world x and z
};

class WorldContour : public Component {
 public:
  float distLOD1 = 20, distLOD2 = 600;  ///< m from the outline
  std::vector<CustomLODGroup> LODS;

  void CheckLOD(float x, float z, const CustomLODGroup& area) const;
  static bool IsInside(Vec2 point, const std::vector<Vec2>& polygon);
  /// -1 for fewer than two points.
  static float DistanceToEdge(Vec2 point, const std::vector<Vec2>& polygon);
  static float DistancePointToSegment(Vec2 p, Vec2 a, Vec2 b);

 protected:
  void OnStart() override {
    Every(1, 0.4, [this] { CheckLODS(); });
  }

 private:
  void CheckLODS() const;
};

}  // namespace korvo
