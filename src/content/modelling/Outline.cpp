/*
 * Makes and reshapes closed 2D outlines and cuts them into triangles. Rectangles and circles are
 * built from the corner rounding and the arc points below. Inset and Triangulate take the
 * direction of turn from the sign of SignedArea, so they accept outlines that run either way
 * round.
 */
#include "content/modelling/Outline.h"

#include <numeric>

namespace korvo {
namespace {

bool IsEar(const Outline& outline, const std::vector<int>& left, std::array<int, 3> ear, float way) {
  Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
  // Multiplying by `way` makes a convex corner positive for both directions; hollow and straight
  // corners are no ears.
  if (Turn(a, b, c) * way <= 0) return false;
  return std::ranges::none_of(left, [&](int index) {
    Vec2 p = outline[index];
    // Compared by place rather than index, so a repeated point does not block the ear it touches.
    if (p == a || p == b || p == c) return false;
    return Turn(a, b, p) * way >= 0 && Turn(b, c, p) * way >= 0 && Turn(c, a, p) * way >= 0;
  });
}

}  // namespace

Outline RoundedRectangle(Vec2 center, Vec2 size, float radius, int cornerSegments) {
  Vec2 half = size * 0.5f;
  Outline corners{center - half, center + Vec2(half.x, -half.y), center + half,
                  center + Vec2(-half.x, half.y)};
  return Rounded(corners, radius, cornerSegments);
}

Outline Circle(Vec2 center, float radius, int segments) {
  // The arc's last point falls on its first, so it is removed.
  Outline points = ArcPoints(center, radius, 0, 360, segments);
  points.pop_back();
  return points;
}

Outline ArcPoints(Vec2 center, float radius, float fromAngle, float toAngle, int segments) {
  Outline points;
  // Gives segments + 1 points, both ends included: 0 to 90 in 2 segments gives 0, 45 and 90. There
  // must be at least one segment.
  for (int i = 0; i <= segments; ++i) {
    float angle = Lerp(fromAngle, toAngle, static_cast<float>(i) / segments) * kDegToRad;
    points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return points;
}

Outline Rounded(const Outline& outline, float radius, int cornerSegments) {
  if (radius <= 0 || cornerSegments < 1) return outline;
  Outline points;
  size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    Vec2 corner = outline[i];
    Vec2 back = outline[(i + count - 1) % count] - corner, ahead = outline[(i + 1) % count] - corner;
    // Just under half of either edge, so that the cuts from its two corners cannot cross: on a 1 m
    // edge a radius of 0.8 becomes 0.499.
    float reach = std::min({radius, Length(back) * 0.499f, Length(ahead) * 0.499f});
    Vec2 from = corner + Normalized(back) * reach, to = corner + Normalized(ahead) * reach;
    // With this weight the rational curve is a true circular arc.
    float weight = Length(Normalized(ahead) - Normalized(back)) * 0.5f;
    for (int step = 0; step <= cornerSegments; ++step) {
      float t = static_cast<float>(step) / cornerSegments;
      float a = (1 - t) * (1 - t), b = 2 * t * (1 - t) * weight, c = t * t;
      points.push_back((from * a + corner * b + to * c) / (a + b + c));
    }
  }
  return points;
}

Outline Inset(const Outline& outline, float distance) {
  constexpr float kBluntest = 0.3f;  // keeps a needle's tip from shooting away
  float way = Sign(SignedArea(outline));
  size_t count = outline.size();
  Outline points;
  for (size_t i = 0; i < count; ++i) {
    Vec2 in = Normalized(outline[i] - outline[(i + count - 1) % count]);
    Vec2 out = Normalized(outline[(i + 1) % count] - outline[i]);
    // The division makes each edge move by exactly `distance`: at a square corner (1, 0) and (0,
    // 1) give (1, 1), a full step away from both edges.
    Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), kBluntest);
    points.push_back(outline[i] + Vec2(-mitre.y, mitre.x) * way * distance);
  }
  return points;
}

float SignedArea(const Outline& outline) {
  float twice = 0;
  for (size_t i = 2; i < outline.size(); ++i) twice += Turn(outline[0], outline[i - 1], outline[i]);
  return twice / 2;
}

std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
  float way = Sign(SignedArea(outline));
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  // `misses` counts the corners passed over in a row; after a whole round without an ear the
  // present corner is cut off regardless.
  size_t at = 0, misses = 0;
  while (left.size() >= 3) {
    size_t count = left.size();
    at %= count;
    std::array ear{left[(at + count - 1) % count], left[at], left[(at + 1) % count]};
    // An outline that crosses itself runs out of ears; clipping anyway makes sure of an end.
    if (misses < count && !IsEar(outline, left, ear, way)) {
      ++at;
      ++misses;
      continue;
    }
    triangles.push_back(ear);
    // `at` stays put, since the next corner moves into its place; the modulo above catches the end
    // of the list.
    left.erase(left.begin() + static_cast<long>(at));
    misses = 0;
  }
  return triangles;
}

}  // namespace korvo
