/*
 * Rounds a polygon of corners into a centre line sampled at even steps, and answers where places,
 * widths and straights lie along it. Construction is flat; Widen and Grade later write widths and
 * heights into the same samples, so positions have height 0 until Grade succeeds. Distances along
 * the road stay those of the flat line, since Grade changes only y.
 */
#include "content/map/plan/Road.h"

namespace korvo::mapping {
namespace {

constexpr float kStep = 6;          // m
constexpr float kMaxRadius = 420;   // m
constexpr float kGradeEase = 90;    // m from level ground to the full grade
constexpr float kRollLength = 260;  // m from one rise or dip to the next

/// The polygon with its corners replaced by finely divided arcs.
std::vector<Vec3> Round(const std::vector<Corner>& corners) {
  std::vector<Vec3> line{Flat(corners.front().position)};
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    Vec3 corner = Flat(corners[i].position);
    Vec3 in = corner - Flat(corners[i - 1].position), out = Flat(corners[i + 1].position) - corner;
    float turn = SignedAngle(in, out, kUp);
    if (std::abs(turn) < 0.1f) continue;
    float tangent = std::tan(std::abs(turn) / 2 * kDegToRad);
    // The bend takes this much of each leg, and its radius is cut / tangent. A turn of 30 degrees
    // has a tangent of 0.268, so kMaxRadius allows about 112.5 m. At 48% of a leg, the bends at
    // its two ends cannot overlap.
    float cut = std::min({corners[i].maxCut, kMaxRadius * tangent, Length(in) * 0.48f, Length(out) * 0.48f});
    Vec3 start = corner - Normalized(in) * cut;
    Vec3 spoke = Cross(kUp, Normalized(in)) * (-Sign(turn) * cut / tangent);
    int parts = static_cast<int>(std::abs(turn)) + 2;
    for (int part = 0; part <= parts; ++part)
      line.push_back(start - spoke + AngleAxis(turn * part / parts, kUp) * spoke);
  }
  line.push_back(Flat(corners.back().position));
  return line;
}

/// The height gained `share` of the way through a climb of `rise` over `run`, with hillocks on the way.
float Climb(float share, float run, float rise, float roll) {
  float waves = std::round(run / kRollLength);
  if (waves < 1) return rise * share;
  // The waves may use only the grade that the climb leaves over. A run of 520 m rising 13 m takes
  // 0.025 and leaves 0.05, so its two waves may be 4.1 m high. Both sines are 0 at either end,
  // which keeps the pinned heights.
  float spareGrade = std::max(0.f, Road::kMaxGrade - 0.005f - std::abs(rise) / run);
  float height = std::min(roll, spareGrade * run / (kPi * waves));
  float wave = std::sin(kPi * waves * share);
  return rise * share + height * (0.75f * wave + 0.25f * std::sin(kPi * std::ceil(waves / 3) * share));
}

}  // namespace

Road::Road(const std::vector<Corner>& corners) {
  std::vector<Vec3> line = Round(corners);
  std::vector<float> distances{0};
  for (size_t i = 1; i < line.size(); ++i)
    distances.push_back(distances.back() + Distance(line[i - 1], line[i]));
  int steps = static_cast<int>(std::ceil(distances.back() / kStep));
  // Dividing again by the rounded count puts the last sample on the road's end: 100 m gives 17
  // steps of 5.88 m.
  step = distances.back() / steps;
  size_t leg = 1;
  for (int i = 0; i <= steps; ++i) {
    while (leg + 1 < line.size() && distances[leg] < i * step) ++leg;
    points.push_back(
        {Lerp(line[leg - 1], line[leg], InverseLerp(distances[leg - 1], distances[leg], i * step))});
  }
  for (int i = 0; i <= steps; ++i)
    points[i].right =
        Normalized(Cross(kUp, points[std::min(i + 1, steps)].position - points[std::max(i - 1, 0)].position));
  paved = {0, Length()};
}

RoadPoint Road::At(float along) const {
  float place = Clamp(along, 0, Length()) / step;
  // At the road's end, place is the last index; holding it back by one keeps b among the samples,
  // with t at 1.
  size_t index = std::min(static_cast<size_t>(place), points.size() - 2);
  const RoadPoint &a = points[index], &b = points[index + 1];
  float t = place - index;
  return {Lerp(a.position, b.position, t), Normalized(Lerp(a.right, b.right, t)), Lerp(a.median, b.median, t),
          Lerp(a.extraLane, b.extraLane, t)};
}

Vec3 Road::At(float along, float right) const {
  RoadPoint point = At(along);
  return point.position + point.right * right;
}

Spot Road::SpotAt(float along) const {
  RoadPoint point = At(along);
  return {point.position, std::atan2(-point.right.z, point.right.x) * kRadToDeg};
}

float Road::Turn(Span span) const { return DeltaAngle(SpotAt(span.from).yaw, SpotAt(span.to).yaw); }

// Adds the offset along the heading to the closest sample's distance. The result is not clamped: a
// place beyond an end can give less than 0 or more than Length().
float Road::Nearest(Vec3 place) const {
  auto nearest = std::ranges::min_element(
      points, {}, [&](const RoadPoint& point) { return korvo::Length(Flat(point.position - place)); });
  return (nearest - points.begin()) * step + Dot(place - nearest->position, Cross(nearest->right, kUp));
}

std::optional<float> Road::StraightNear(float along, float reach) const {
  // Turn compares only the yaws at both ends, so the halves are measured apart: a bend before the
  // middle cannot cancel an opposite one after it.
  auto straight = [&](float middle) {
    return middle > reach && middle < Length() - reach && std::abs(Turn({middle - reach, middle})) < 0.1f &&
           std::abs(Turn({middle, middle + reach})) < 0.1f;
  };
  for (float shift = 0; shift < 150; shift += step)
    for (float middle : {along + shift, along - shift})
      if (straight(middle)) return middle;
  return std::nullopt;
}

std::vector<float> Road::Stations(Span span) const {
  std::vector<float> stations{span.from};
  // Samples within 0.5 m of an end are left out, to avoid slivers. With a step of 6, the span 10
  // to 30 gives 10, 12, 18, 24, 30.
  for (int i = static_cast<int>((span.from + 0.5f) / step) + 1; i * step < span.to - 0.5f; ++i)
    stations.push_back(i * step);
  stations.push_back(span.to);
  return stations;
}

bool Road::Urban(float along) const {
  return std::ranges::any_of(urban, [&](Span span) { return span.Contains(along); });
}

bool Road::Open(float along, int side, float margin) const {
  return std::ranges::any_of(mouths[side > 0], [&](Span span) { return span.DistanceTo(along) <= margin; });
}

void Road::Widen(Span span, float median, float extraLane) {
  for (size_t i = 0; i < points.size(); ++i) {
    float share = Smooth(1 - span.DistanceTo(i * step) / kTaper);
    points[i].median = std::max(points[i].median, median * share);
    points[i].extraLane = std::max(points[i].extraLane, extraLane * share);
  }
}

bool Road::Grade(const std::vector<Level>& levels, float roll) {
  // Heights follow a "run" that stands still on level ground and picks up smoothly after it, so every
  // change of grade is eased without further work.
  std::vector<float> run(points.size());
  for (size_t i = 1; i < points.size(); ++i) {
    float clear = kGradeEase;
    for (const Level& level : levels)
      clear = std::min(clear, level.span.DistanceTo((i - 0.5f) * step) - step);
    // No run is gained on level ground or within a step of it. With 45 m clear, run grows by half
    // a step, which halves the grade there.
    run[i] = run[i - 1] + step * Clamp01(clear / kGradeEase);
  }
  std::vector<Vec2> pins;  // run and height
  for (const Level& level : levels) {
    float middle = Clamp((level.span.from + level.span.to) / 2, 0, Length());
    if (level.height) pins.emplace_back(run[std::lround(middle / step)], *level.height);
  }
  std::ranges::sort(pins, {}, [](Vec2 pin) { return pin.x; });
  // Repeating the outermost heights at the road's ends gives every sample a pin on both sides.
  pins.insert(pins.begin(), {0, pins.front().y});
  pins.emplace_back(run.back(), pins.back().y);

  // A rise of 10 m needs 125 m of run, and pins at the same run must agree in height. Run never
  // outgrows the distance along the road, so the real grade keeps the limit too. Failing here
  // leaves the old heights untouched.
  for (size_t i = 1; i < pins.size(); ++i)
    if (std::abs(pins[i].y - pins[i - 1].y) > (pins[i].x - pins[i - 1].x) * kMaxGrade + 0.001f) return false;
  size_t next = 1;
  for (size_t i = 0; i < points.size(); ++i) {
    while (next + 1 < pins.size() && pins[next].x < run[i]) ++next;
    Vec2 from = pins[next - 1], to = pins[next];
    points[i].position.y =
        from.y + Climb(InverseLerp(from.x, to.x, run[i]), to.x - from.x, to.y - from.y, roll);
  }
  return true;
}

}  // namespace korvo::mapping
