/*
 * Draws a smooth curve through the knots and tabulates its running length once, in the
 * constructor. PositionAt looks up a share of that length in the table, so equal steps of `t`
 * cover nearly equal distances.
 */
#include "platform/core/Spline.h"

namespace korvo {
namespace {

constexpr int kSamplesPerSegment = 6;

}  // namespace

Spline::Spline(std::vector<Vec3> points) : knots(std::move(points)) {
  if (knots.size() < 2) return;
  // Four knots give 1 + 3 * 6 = 19 entries, so an index divided by 6 is its segment.
  distances.push_back(0);
  Vec3 last = knots.front();
  for (size_t segment = 0; segment + 1 < knots.size(); ++segment) {
    for (int sample = 1; sample <= kSamplesPerSegment; ++sample) {
      Vec3 point = OnSegment(segment, static_cast<float>(sample) / kSamplesPerSegment);
      distances.push_back(distances.back() + Distance(last, point));
      last = point;
    }
  }
}

// A cubic whose tangents are as long as the segment, so that unevenly spaced knots make no loops.
Vec3 Spline::OnSegment(size_t segment, float u) const {
  Vec3 from = knots[segment], to = knots[segment + 1];
  Vec3 before = knots[segment == 0 ? 0 : segment - 1], after = knots[std::min(segment + 2, knots.size() - 1)];
  Vec3 chord = Normalized(to - from);
  float length = Distance(from, to);
  // At the first knot `before` equals `from`, adds nothing, and the tangent follows the chord.
  Vec3 leave = Normalized(Normalized(from - before) + chord) * length;
  Vec3 arrive = Normalized(chord + Normalized(after - to)) * length;
  return from + (to - from) * Smooth(u) + leave * (u * (1 - u) * (1 - u)) - arrive * (u * u * (1 - u));
}

Vec3 Spline::PositionAt(float t) const {
  if (knots.size() < 2) return knots.empty() ? Vec3() : knots.front();
  float distance = Clamp01(t) * Length();
  // Leaving out both end entries keeps `sample + 1` in the table, even at `t` = 1.
  size_t sample =
      std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin() - 1;
  float within = InverseLerp(distances[sample], distances[sample + 1], distance);
  return OnSegment(sample / kSamplesPerSegment, (sample % kSamplesPerSegment + within) / kSamplesPerSegment);
}

Vec3 Spline::DirectionAt(float t) const {
  if (Length() == 0) return kForward;
  float step = std::min(0.25f / Length(), 0.05f);
  t = Clamp01(t);
  // PositionAt clamps, so at either end this becomes a one-sided difference.
  return Normalized(PositionAt(t + step) - PositionAt(t - step));
}

}  // namespace korvo
