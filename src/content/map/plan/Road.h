// A road's centre line and cross-section, sampled at even steps.
#pragma once

#include "content/map/MapPlan.h"

namespace korvo::mapping {

/// A stretch of a road, in metres from its start.
struct Span {
  float from = 0, to = 0;

  static Span Around(float middle, float reach) { return {middle - reach, middle + reach}; }
  bool Contains(float along) const { return along >= from && along <= to; }
  /// 0 inside.
  float DistanceTo(float along) const { return std::max({from - along, along - to, 0.f}); }
};

/// A corner of the polygon that a road is rounded from.
struct Corner {
  Vec3 position;
  float maxCut = 150;  ///< m of each leg that the bend may take
};

struct RoadPoint {
  Vec3 position;
  Vec3 right;
  float median = 0;     ///< m from the centre line to the inner lane's edge
  float extraLane = 0;  ///< m of second lane on each side
};

/// Level ground that the road's profile has to hold.
struct Level {
  Span span;
  std::optional<float> height;  ///< m; wherever the profile passes when empty
};

class Road {
 public:
  static constexpr float kMaxGrade = 0.08f;

  /// Straight legs joined by arcs, all at height 0 until Grade.
  explicit Road(const std::vector<Corner>& corners);

  std::string name;
  Paving paving = Paving::Asphalt;
  bool access = false;  ///< leads only to a yard
  float shoulder = 2;   ///< m
  Span paved;           ///< the rest lies in junctions
  std::vector<Span> duals, urban;
  std::vector<Span> mouths[2];  ///< where the left and the right edge open on to more paving

  float Length() const { return step * static_cast<float>(points.size() - 1); }
  const std::vector<RoadPoint>& Points() const { return points; }
  RoadPoint At(float along) const;
  Vec3 At(float along, float right) const;
  Spot SpotAt(float along) const;
  /// From the centre line to the edge of the paving.
  float HalfWidth(const RoadPoint& point) const {
    return point.median + kLaneWidth + point.extraLane + shoulder;
  }
  float HalfWidth(float along) const { return HalfWidth(At(along)); }
  /// Degrees turned to the right over the stretch.
  float Turn(Span span) const;
  /// How far along the road comes nearest to the place, seen from above.
  float Nearest(Vec3 place) const;
  /// The place nearest to `along` with `reach` metres of straight on both sides.
  std::optional<float> StraightNear(float along, float reach) const;
  /// Both ends of the stretch and every sample between them.
  std::vector<float> Stations(Span span) const;
  bool Urban(float along) const;
  /// `side` is -1 for left and 1 for right.
  bool Open(float along, int side, float margin = 0) const;

  /// Eases the cross-section out to these widths, which it reaches over the whole stretch.
  void Widen(Span span, float median, float extraLane);
  /// Gives the road its heights: through the levels, and rolling up to `roll` metres between them. False when
  /// that cannot be done within kMaxGrade. At least one level must have a height.
  bool Grade(const std::vector<Level>& levels, float roll);

  static constexpr float kTaper = 70;  ///< m over which the width changes

 private:
  std::vector<RoadPoint> points;
  float step = 0;  ///< m
};

}  // namespace korvo::mapping
