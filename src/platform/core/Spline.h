// A smooth path through knots. Its parameter t runs 0..1 in proportion to length.
#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace korvo {

class Spline {
 public:
  Spline() = default;
  explicit Spline(std::vector<Vec3> knots);

  Vec3 PositionAt(float t) const;
  /// The unit direction of travel.
  Vec3 DirectionAt(float t) const;
  float Length() const { return distances.empty() ? 0 : distances.back(); }
  const std::vector<Vec3>& Knots() const { return knots; }

 private:
  Vec3 OnSegment(size_t segment, float u) const;

  std::vector<Vec3> knots;
  std::vector<float> distances;  ///< m from the start, at evenly spaced samples of every segment
};

}  // namespace korvo
