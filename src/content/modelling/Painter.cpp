/*
 * Draws shapes by signed distance: a shape method supplies a box and a function giving the pixels
 * outside its outline, Fill turns that into soft coverage, and Blend lays the colour over the
 * picture. Shade and Stamp call Blend directly, and Text and Icon go through Stamp. Painting is
 * immediate, so the order of calls is the order of the layers. TilingNoise touches no picture and
 * sums smoothed values from Lattice.
 */
#include "content/modelling/Painter.h"

#include "content/modelling/Outline.h"
#include "platform/ui/Font.h"

namespace korvo {
namespace {

// The floor under the divisor covers a segment whose ends coincide: t becomes 0 and the result is
// the distance to a. Stroke relies on this for its first step.
float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
  Vec2 run = b - a;
  float t = Clamp01(glm::dot(point - a, run) / std::max(glm::dot(run, run), 1e-9f));
  return Distance(point, a + run * t);
}

// Reads the first point unconditionally, so callers must rule out an empty list.
std::pair<Vec2, Vec2> Corners(const std::vector<Vec2>& points, float margin) {
  Vec2 low = points.front(), high = low;
  for (Vec2 point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {low - margin, high + margin};
}

float Lattice(int x, int y, int period, int seed) {
  // Wraps negatives too: with period 4, -1 becomes 3 and 4 becomes 0, so opposite edges share
  // values and the noise tiles.
  auto wrap = [&](int i) { return static_cast<uint32_t>((i % period + period) % period); };
  uint32_t hash = wrap(x) * 0x8DA6B343u + wrap(y) * 0xD8163841u + static_cast<uint32_t>(seed) * 0xCB1AB31Fu;
  hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
  hash = (hash ^ hash >> 12) * 0x297A2D39u;
  return static_cast<float>(hash >> 8) / (1 << 24);
}

}  // namespace

// Half-opaque paint over a half-opaque pixel keeps 0.25 of the old, giving alpha 0.75 with two
// thirds of the new colour. The early return also avoids dividing by zero on a clear pixel.
// Callers must clip x and y.
void Painter::Blend(int x, int y, Color color) {
  if (color.a <= 0) return;
  Color under = picture.At(x, y).ToColor();
  float over = Clamp01(color.a), kept = under.a * (1 - over);
  picture.At(x, y) = ((color * over + under * kept) * (1 / (over + kept))).WithAlpha(over + kept);
}

// Coverage is 0.5 minus the distance at the pixel's centre: full at -0.5, half on the edge, none
// at 0.5. The box is padded for this soft rim and clipped to the picture.
template <class Distance>
Painter& Painter::Fill(Vec2 low, Vec2 high, Color color, const Distance& distance) {
  int left = std::max(0, TruncateToInt(low.x) - 1),
      right = std::min(picture.width, TruncateToInt(high.x) + 2);
  int top = std::min(picture.height, TruncateToInt(high.y) + 2);
  for (int y = std::max(0, TruncateToInt(low.y) - 1); y < top; ++y)
    for (int x = left; x < right; ++x)
      Blend(x, y, color.WithAlpha(color.a * Clamp01(0.5f - distance(Vec2(x, y) + 0.5f))));
  return *this;
}

Painter& Painter::Shade(const std::function<Color(Vec2 uv)>& shade) {
  Vec2 size(picture.width, picture.height);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) Blend(x, y, shade((Vec2(x, y) + 0.5f) / size));
  return *this;
}

Painter& Painter::Rectangle(Vec2 lowerLeft, Vec2 size, Color color, float cornerRadius) {
  Vec2 half = size * 0.5f;
  float radius = std::min({cornerRadius, half.x, half.y});
  return Fill(lowerLeft, lowerLeft + size, color, [&](Vec2 p) {
    // For half size 5 and radius 2, a point 5 to the right of the centre gives (2, -3), hence 2 +
    // 0 - 2 = 0, on the edge.
    Vec2 beyond = glm::abs(p - lowerLeft - half) - half + radius;
    return Length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
  });
}

Painter& Painter::Ellipse(Vec2 center, Vec2 radii, Color color) {
  if (radii.x <= 0 || radii.y <= 0) return *this;
  return Fill(center - radii, center + radii, color, [&](Vec2 p) {
    Vec2 unit = (p - center) / radii;
    float reach = Length(unit), slope = Length(unit / radii);
    // An estimate that is exact for circles: radius 10 at distance 12 gives 1.2 * 0.2 / 0.12 = 2.
    // At the centre the slope is 0, so that point needs its own answer.
    return slope > 0 ? reach * (reach - 1) / slope : -std::min(radii.x, radii.y);
  });
}

Painter& Painter::Polygon(const std::vector<Vec2>& points, Color color) {
  if (points.size() < 3) return *this;
  auto [low, high] = Corners(points, 0);
  return Fill(low, high, color, [&](Vec2 p) {
    // Starting at 1 is enough because Fill paints nothing from 0.5 outwards, so edges in rows
    // further away can be skipped.
    float nearest = 1;
    bool inside = false;
    Vec2 a = points.back();
    for (Vec2 b : points) {
      if (p.y > std::min(a.y, b.y) - 1 && p.y < std::max(a.y, b.y) + 1)
        nearest = std::min(nearest, DistanceToSegment(p, a, b));
      // Even-odd crossing test. The uneven comparison counts a shared vertex once and leaves out
      // horizontal edges, which would divide by zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
      a = b;
    }
    return inside ? -nearest : nearest;
  });
}

Painter& Painter::Stroke(const std::vector<Vec2>& points, float width, Color color) {
  if (points.empty()) return *this;
  float reach = width / 2 + 1;
  auto [low, high] = Corners(points, reach);
  return Fill(low, high, color, [&](Vec2 p) {
    float nearest = reach;
    // Starting at the front leaves the run open and makes a single point a round dot.
    Vec2 a = points.front();
    for (Vec2 b : points) {
      if (p.y > std::min(a.y, b.y) - reach && p.y < std::max(a.y, b.y) + reach)
        nearest = std::min(nearest, DistanceToSegment(p, a, b));
      a = b;
    }
    return nearest - width / 2;
  });
}

Painter& Painter::Arc(Vec2 center, float radius, float fromAngle, float toAngle, float width, Color color) {
  float start = std::min(fromAngle, toAngle), sweep = std::abs(toAngle - fromAngle);
  Outline ends = ArcPoints(center, radius, fromAngle, toAngle, 1);
  return Fill(center - radius - width, center + radius + width, color, [&](Vec2 p) {
    Vec2 arm = p - center;
    float off = std::abs(Length(arm) - radius);
    // Angles count from the start within one turn: from 300 to 420, a pixel at 30 degrees lies 90
    // into a sweep of 120. Past the sweep, the distance to the nearer end makes round caps.
    if (off < width + 1 && Repeat(std::atan2(arm.y, arm.x) * kRadToDeg - start, 360) > sweep)
      off = std::min(Distance(p, ends[0]), Distance(p, ends[1]));
    return off - width / 2;
  });
}

Painter& Painter::Text(std::string_view text, Vec2 center, int height, Color color, float maxWidth) {
  Picture line = Font::RenderText(text, height);
  if (maxWidth >= 1 && line.width > maxWidth) line = line.Resized(static_cast<int>(maxWidth), line.height);
  return Stamp(line, center, color);
}

Painter& Painter::Icon(std::string_view name, Vec2 center, int size, Color color) {
  return Stamp(Font::RenderIcon(name, size), center, color);
}

Painter& Painter::Stamp(const Picture& stamp, Vec2 center, Color tint) {
  int left = RoundToInt(center.x - stamp.width * 0.5f), bottom = RoundToInt(center.y - stamp.height * 0.5f);
  // Skips what falls outside the picture: with left at -3, the columns start at 3.
  for (int y = std::max(0, -bottom); y < std::min(stamp.height, picture.height - bottom); ++y)
    for (int x = std::max(0, -left); x < std::min(stamp.width, picture.width - left); ++x)
      Blend(left + x, bottom + y, stamp.At(x, y).ToColor() * tint);
  return *this;
}

float TilingNoise(Vec2 uv, int cells, int octaves, int seed) {
  float sum = 0, total = 0, weight = 1;
  // Doubling the cells keeps each layer periodic over uv 0..1. Three layers weigh 1 + 0.5 + 0.25 =
  // 1.75, which the final division takes out again.
  for (int octave = 0; octave < octaves; ++octave, cells *= 2, weight /= 2) {
    Vec2 spot = uv * static_cast<float>(cells), cell = glm::floor(spot);
    auto at = [&](int x, int y) {
      return Lattice(static_cast<int>(cell.x) + x, static_cast<int>(cell.y) + y, cells, seed + octave * 101);
    };
    float across = Smooth(spot.x - cell.x);
    sum += weight *
           Lerp(Lerp(at(0, 0), at(1, 0), across), Lerp(at(0, 1), at(1, 1), across), Smooth(spot.y - cell.y));
    total += weight;
  }
  return total > 0 ? sum / total : 0;
}

}  // namespace korvo
