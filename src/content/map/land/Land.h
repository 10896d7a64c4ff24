// The shape and colour of a zone's ground. It is fitted to the roads: level beside them, rising with distance
// to hills that close the horizon. Safe to ask from several threads at once.
#pragma once

#include <array>

#include "content/map/land/Look.h"
#include "content/map/plan/ZoneLayout.h"

namespace korvo::mapping {

/// A level rectangle.
struct Plot {
  Spot center;
  Vec2 half;  ///< m, across and along the heading

  /// The rectangle between two corners, given as (right, ahead) of a spot.
  static Plot Between(const Spot& frame, Vec2 low, Vec2 high);
  /// 0 inside.
  float DistanceTo(Vec3 point) const;
  std::array<Vec3, 4> Corners() const;
  bool Overlaps(const Plot& other) const;
};

Plot PlotOf(const ZoneLayout& layout, const TownLayout& town);

class Land {
 public:
  static constexpr float kSink = 0.2f;     ///< m that the ground lies below the paving beside it
  static constexpr float kFenceLine = 14;  ///< m of clearance at which the map ends
  static constexpr float kReach = 48;      ///< m; greater clearances read as this
  static constexpr float kHorizon = 1400;  ///< m from the roads to the last hills

  struct Nearby {
    float clearance = kReach;  ///< m to the nearest paving or plot; not above 0 on it
    float height = 0;          ///< of that
  };

  explicit Land(const ZoneLayout& layout);

  const ZoneLayout& layout;
  const Look& look;
  Bounds extent;  ///< of the ground

  // The heights of the points passed in do not matter.
  Nearby NearRoads(Vec3 point) const;
  /// Roads, yards, forecourts and towns.
  Nearby Near(Vec3 point) const;
  /// To the nearest road, at any range but only to within about 30 m.
  float Remoteness(Vec3 point) const { return Coarse(point).y; }
  float Height(Vec3 point) const;
  Vec3 OnGround(Vec3 point) const { return {point.x, Height(point), point.z}; }
  Vec3 Normal(Vec3 point, float spread) const;
  Color Colour(Vec3 onGround, Vec3 normal) const;
  /// 0..1; the far woods grow where this is over a half.
  float Wooded(Vec3 point) const;
  /// m inland from the nearest water's edge.
  float Inland(Vec3 point) const;
  /// Dry, clear of landmarks, and at least `clearance` from paving and plots.
  bool Vacant(Vec3 point, float clearance) const;

 private:
  struct Strip {
    Vec3 from, to;
    float halfWidth;
  };

  void AddStrip(const Strip& strip);
  void SurveyFromAfar();
  size_t CellOf(Vec3 point) const;
  /// The height of the roads about, and the distance to them.
  Vec2 Coarse(Vec3 point) const;
  float Natural(Vec3 point) const;

  float Pattern(Vec3 point, float size, int kind) const;

  int columns = 0, rows = 0;
  std::vector<std::vector<Strip>> strips;  ///< by cell, those within reach of it
  std::vector<Vec2> coarse;                ///< by cell corner
  std::vector<Plot> plots;
};

}  // namespace korvo::mapping
