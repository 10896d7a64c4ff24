// The point and spot lamps that can light a view, and the choice of the few that light each draw.
#pragma once

#include <vector>

#include "platform/render/gl/View.h"

namespace korvo::gl {

class Lamps {
 public:
  static constexpr int kMostPerDraw = 8;
  /// As lamps.glsl reads them.
  static constexpr int kVectorsPerLamp = 3;

  struct Choice {
    int count = 0;  ///< made up with dark lamps to a number that there are shaders for
    std::array<Vec4, kMostPerDraw * kVectorsPerLamp> vectors;
  };

  void Gather(const View& view);
  /// The lamps that matter most to something within `bounds`.
  void Choose(const Bounds& bounds, int limit, Choice& choice) const;
  /// Whether no more than `limit` lamps reach into `bounds`.
  bool Fit(const Bounds& bounds, int limit) const;

 private:
  struct Lamp {
    Vec3 position, direction;
    float range, halfAngle;  ///< m; radians, pi for a point lamp
    Bounds reach;
    float importance;
    std::array<Vec4, kVectorsPerLamp> vectors;

    bool Reaches(const Bounds& bounds) const;
  };

  std::vector<Lamp> lamps;  ///< the most important first
};

}  // namespace korvo::gl
