#include "content/map/plan/Corners.h"

#include <algorithm>
#include <array>

#include "content/map/MapPlan.h"

namespace korvo::mapping {
namespace {

constexpr float kCurveStep = 3;  // m
// The longest rig on the map: its front axle, the tractor's rear axle and each trailer's, and how far the
// wheels reach to either side, with a little to spare.
constexpr float kLinks[] = {4, 10.5f, 10.5f};
constexpr float kWheelReach = 1.3f + 0.6f;  // m
constexpr float kRunUp = 60;                // m of straight before and after, so that the rig is in line
constexpr int kKerbPoints = 17;

using Line = std::vector<Vec3>;

/// Where the wheels of the rig go as its front axle follows the line.
std::vector<Vec3> Sweep(const Line& line) {
  std::array<Vec3, 4> rig;
  Vec3 back = Normalized(line[0] - line[1]);
  rig[0] = line[0];
  for (int axle = 1; axle < 4; ++axle) rig[axle] = rig[axle - 1] + back * kLinks[axle - 1];
  std::vector<Vec3> swept;
  for (size_t i = 1; i < line.size(); ++i) {
    while (rig[0] != line[i]) {
      rig[0] = MoveTowards(rig[0], line[i], 0.5f);
      for (int axle = 1; axle < 4; ++axle) {
        rig[axle] = rig[axle - 1] + Normalized(rig[axle] - rig[axle - 1]) * kLinks[axle - 1];
        swept.push_back(rig[axle]);
      }
    }
  }
  return swept;
}

/// Along the through road's lane into the turn and up the side road's lane, in the frame of the corner.
Line TurnRound(const CornerMeasures& measures, float throughLane, float sideLane) {
  Line line{{measures.turnsAlong + kRunUp, 0, throughLane}, {measures.turnsAlong, 0, throughLane}};
  CurveTo(line, -kRight, {sideLane, 0, measures.turnsUp}, kForward);
  line.push_back({sideLane, 0, measures.turnsUp + kRunUp});
  return line;
}

/// The points at even distances along the line, its ends included.
std::vector<Vec2> Resample(const std::vector<Vec2>& line, int count) {
  std::vector<float> lengths{0};
  for (size_t i = 1; i < line.size(); ++i) lengths.push_back(lengths.back() + Distance(line[i - 1], line[i]));
  std::vector<Vec2> even;
  size_t leg = 1;
  for (int i = 0; i < count; ++i) {
    float at = lengths.back() * i / (count - 1);
    while (leg + 1 < line.size() && lengths[leg] < at) ++leg;
    float share = InverseLerp(lengths[leg - 1], lengths[leg], at);
    even.push_back(Lerp(line[leg - 1], line[leg], Clamp(share, 0, 1)));
  }
  return even;
}

}  // namespace

void CurveTo(std::vector<Vec3>& line, Vec3 leave, Vec3 to, Vec3 reach) {
  Vec3 from = line.back();
  // The handles of a cubic that follows a quarter circle are 0.39 of its chord.
  float handle = Distance(from, to) * 0.39f;
  Vec3 second = from + leave * handle, third = to - reach * handle;
  int steps = static_cast<int>(std::ceil(Distance(from, to) / kCurveStep));
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / steps;
    Vec3 middle = Lerp(second, third, t);
    line.push_back(Lerp(Lerp(Lerp(from, second, t), middle, t), Lerp(middle, Lerp(third, to, t), t), t));
  }
}

std::vector<Vec2> SweptCorner(const CornerMeasures& measures) {
  constexpr float kLane = kLaneWidth / 2, kLeast = 3;  // m; even a car's corner is rounded so much
  const float s = measures.sideHalf, t = measures.throughHalf;
  // Whatever a wheel covers beyond both roads' edges.
  std::vector<Vec2> outside;
  for (float lane : {kLane, -kLane}) {
    Line line = TurnRound(measures, lane, lane);
    for (bool reversed : {false, true}) {
      if (reversed) std::ranges::reverse(line);
      for (Vec3 wheel : Sweep(line)) {
        for (float angle = 0; angle <= 90; angle += 15) {
          Vec2 reach = Vec2(wheel.x, wheel.z) +
                       Vec2(std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)) * kWheelReach;
          if (reach.x > s && reach.y > t) outside.push_back(reach);
        }
      }
    }
  }
  float along = s + kLeast, up = t + kLeast;
  for (Vec2 point : outside) {
    along = std::max(along, point.x + kLeast);
    up = std::max(up, point.y);
  }
  // How far the wheels reach up from the through road at each place along it, never less further in: the
  // kerb, from the through road's edge to the side road's.
  constexpr float kStep = 0.5f;  // m
  std::vector<float> reach(static_cast<size_t>((along - s) / kStep) + 1, t);
  for (Vec2 point : outside) {
    size_t index = static_cast<size_t>((point.x - s) / kStep);
    reach[index] = std::max(reach[index], point.y);
  }
  for (size_t i = reach.size() - 1; i-- > 0;) reach[i] = std::max(reach[i], reach[i + 1]);
  std::vector<Vec2> kerb;
  for (size_t i = reach.size(); i-- > 0;) kerb.emplace_back(s + i * kStep, reach[i]);
  kerb.emplace_back(s, std::max(up, reach[0]) + kLeast);
  return Resample(kerb, kKerbPoints);
}

}  // namespace korvo::mapping
