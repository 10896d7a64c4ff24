/*
 * A repeating check gives each area one level from the truck's x and z; without a truck the levels
 * stay as they were.
 */
#include "shell/zones/WorldContour.h"

#include <limits>

#include "platform/render/MeshRenderer.h"
#include "vehicle/FindTruck.h"

namespace korvo {

void WorldContour::CheckLODS() const {
  if (!FindTruck::TruckObject) return;
  Vec3 truck = FindTruck::TruckObject->Position();
  for (const CustomLODGroup& area : LODS) CheckLOD(truck.x, truck.z, area);
}

void WorldContour::CheckLOD(float x, float z, const CustomLODGroup& area) const {
  float distance = DistanceToEdge({x, z}, area.points);
  // The distance is to the edge, so the inside test keeps a wide area's middle detailed. With the
  // defaults, 300 m outside gives 1, and 600 m gives -1, which matches no level.
  int shown = distance < distLOD1 || IsInside({x, z}, area.points) ? 0 : distance < distLOD2 ? 1 : -1;
  for (int level = 0; level < std::ssize(area.group); ++level) area.group[level]->SetEnabled(level == shown);
}

bool WorldContour::IsInside(Vec2 point, const std::vector<Vec2>& polygon) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    Vec2 a = polygon[i], b = polygon[j];
    // Each edge crossed to the point's right flips the result; the first test also excludes a zero
    // divisor.
    if ((point.y < a.y) != (point.y < b.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
      inside = !inside;
  }
  return inside;
}

float WorldContour::DistanceToEdge(Vec2 point, const std::vector<Vec2>& polygon) {
  if (polygon.size() < 2) return -1;
  float nearest = std::numeric_limits<float>::max();
  // Repeated points are skipped, as a segment of no length would divide by zero.
  for (size_t i = 0; i < polygon.size(); ++i)
    if (Vec2 next = polygon[(i + 1) % polygon.size()]; next != polygon[i])
      nearest = std::min(nearest, DistancePointToSegment(point, polygon[i], next));
  return nearest;
}

float WorldContour::DistancePointToSegment(Vec2 p, Vec2 a, Vec2 b) {
  return Distance(p, Lerp(a, b, glm::dot(p - a, b - a) / glm::dot(b - a, b - a)));
}

}  // namespace korvo
