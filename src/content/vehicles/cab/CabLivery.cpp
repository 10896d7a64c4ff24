/*
 * Paints a cab's livery into one picture and gives the cab's mesh the texture coordinates that
 * find it there. Both sides of the work go through Unrolled::Uv, so paint and mesh fit only as
 * long as neither is mapped any other way. Stripes are laid out in metres on the door's plane,
 * turned into pixels by SidePainter and drawn for each side; the shut lines come last, over them.
 */
#include "content/modelling/Painter.h"
#include "content/vehicles/cab/Cab.h"

namespace korvo {
namespace {

constexpr int kWidth = 1024, kHeight = 512;

/// The cab unrolled. A point's `run` is its way from the middle of the front: across, then back.
struct Unrolled {
  float nose, halfWidth, length, bottom, top;

  explicit Unrolled(const CabShape& shape)
      : nose(shape.bumper.front),
        halfWidth(shape.Waist().halfWidth),
        length(halfWidth + nose - shape.Back()),
        bottom(shape.bumper.bottom),
        top(shape.Roof()) {}

  float Run(float x, float z) const { return std::abs(x) + nose - z; }
  // The middle of the front is u = 0.5 for both sides. Halfway round, run / length = 0.5 gives
  // 0.2525 on the right (side 1) and 0.7475 on the left (side -1). The 0.495 keeps u between 0.005
  // and 0.995. Only the run is clamped, so a y below the bumper or above the roof gives a v
  // outside 0 to 1.
  Vec2 Uv(float side, float run, float y) const {
    return {0.5f - side * 0.495f * Clamp01(run / length), InverseLerp(bottom, top, y)};
  }
};

/// Paints both sides of the cab at once; points are (z, y) on the door's plane.
class SidePainter {
 public:
  explicit SidePainter(const CabShape& shape) : cab(shape) {}

  /// The z at which a shape reaches the middle of the front.
  float Front() const { return cab.nose + cab.halfWidth + 0.05f; }
  void Fill(const Outline& points, Color color) {
    for (float side : {-1.f, 1.f}) painter.Polygon(Pixels(points, side), color);
  }
  // The line stays open unless its first point is repeated at the end; fewer than two points draw
  // nothing.
  void Line(const Outline& points, Color color) {
    for (float side : {-1.f, 1.f})
      for (size_t i = 1; i < points.size(); ++i)
        painter.Stroke(Pixels({points[i - 1], points[i]}, side), 2, color);
  }
  Picture Finish() { return painter.Finish(); }

 private:
  Outline Pixels(Outline points, float side) const {
    for (Vec2& point : points) {
      float run = cab.Run(cab.halfWidth, point.x);
      point = cab.Uv(side, run, point.y) * Vec2(kWidth, kHeight);
      // At the front each side goes one pixel over the middle, to 513 or 511, so the two overlap
      // without a gap. At the far end Uv stops at 5.12 or 1018.88, and 8 pixels more carry the
      // shape out of the picture.
      point.x += side * (run <= 0 ? 1 : run >= cab.length ? -8 : 0);  // past the seams
    }
    return points;
  }

  Unrolled cab;
  Painter painter{kWidth, kHeight};
};

/// A ribbon along a line, `lift` above it; each point is (z, y, thickness).
Outline Ribbon(const std::vector<Vec3>& line, float lift, float weight) {
  Outline outline;
  for (Vec3 point : line) outline.emplace_back(point.x, point.y + lift * point.z);
  // The way back along the upper edge closes the ribbon. With a thickness of 0.15, lift -0.55 and
  // weight 0.35 cover the strip from 0.0825 to 0.03 below the line.
  for (auto point = line.rbegin(); point != line.rend(); ++point)
    outline.emplace_back(point->x, point->y + (lift + weight) * point->z);
  return outline;
}

std::vector<Vec3> StripeLine(StripeKind kind, const CabShape& shape, float front) {
  // The extra 0.01 makes the run longer than the cab, which is what lets Pixels push the stripe's
  // end past the seam.
  float back = shape.Back() - 0.01f, unit = shape.Light() ? 0.1f : 0.15f;
  float y = shape.belt - (shape.Light() ? 0.42f : shape.OverEngine() ? 0.52f : 0.42f);
  float start = shape.body.At({Shell::kCornerEnd, y}).z;
  if (kind == StripeKind::Band) return {{shape.bonnet ? start : front, y, unit}, {back, y, unit}};
  if (kind == StripeKind::Bolt) {
    float knee = shape.body.At({Shell::kDoorEnd, y}).z + 0.25f, rise = shape.OverEngine() ? 0.95f : 0.22f;
    return {{shape.bonnet ? start : start + 0.3f, y - 0.1f, unit},
            {knee, y - 0.1f, unit},
            {knee - 0.62f, y + rise, unit * 1.6f},
            {back, y + rise, unit * 1.6f}};
  }
  // Other kinds sweep up along a cubic: halfway back the line has made an eighth of its rise,
  // while its thickness has grown evenly from 0.1 to 1.1 units.
  std::vector<Vec3> line;
  for (float t : Spread(0, 1, 16))
    line.emplace_back(Lerp(start, back, t), y - 0.12f + std::pow(t, 3.f) * (shape.OverEngine() ? 1.0f : 0.2f),
                      unit * (0.1f + 2 * t));
  return line;
}

void PaintStripes(SidePainter& painter, const TruckDesign& design, const CabShape& shape) {
  const Livery& livery = design.cabLivery;
  float front = painter.Front(), back = shape.Back() - 0.01f;
  auto band = [&](float bottom, float top, Color color) {
    painter.Fill({{front, bottom}, {back, bottom}, {back, top}, {front, top}}, color);
  };
  if (shape.bonnet && design.stripes != StripeKind::Bolt)
    band(shape.header + 0.03f, shape.Roof() + 1, livery.stripe);
  if (design.stripes == StripeKind::TwoTone) {
    float split = shape.Light() ? 0.78f : shape.bonnet ? 1.44f : shape.belt - 0.62f;
    band(0, split, shape.bonnet ? livery.accent : livery.stripe);
    band(split, split + 0.045f, shape.bonnet ? livery.stripe : livery.accent);
    return;
  }
  std::vector<Vec3> line = StripeLine(design.stripes, shape, front);
  painter.Fill(Ribbon(line, 0, 1), livery.stripe);
  painter.Fill(Ribbon(line, -0.55f, 0.35f), livery.accent);
}

void PaintShutLines(SidePainter& painter, const CabShape& shape) {
  constexpr Color kGap = Color::Grey(0.03f, 0.75f);
  auto z = [&](float s, float y) { return shape.body.At({s, y}).z; };
  // Both edges are measured at the belt and used at every height, so the door's sides come out
  // upright in the picture.
  float front = z(Shell::kCornerEnd, shape.belt), back = z(Shell::kDoorEnd, shape.belt) - 0.04f;
  float bottom = shape.OverEngine() ? 1.24f : shape.body.Levels()[0].y + 0.08f;
  painter.Line({{front, shape.belt},
                {front, bottom + 0.08f},
                {front - 0.08f, bottom},
                {back + 0.08f, bottom},
                {back, bottom + 0.08f},
                {back, shape.header}},
               kGap);
  if (shape.OverEngine())
    painter.Line({{painter.Front(), shape.belt - 0.26f},
                  {front + 0.25f, shape.belt - 0.26f},
                  {front + 0.25f, bottom},
                  {front, bottom}},
                 kGap);
}

}  // namespace

TexturePtr CabLivery(const TruckDesign& design, const CabShape& shape) {
  // The design is copied but the shape is only referred to, so it must live as long as paint can
  // still be called. Shapes from ShapeOf are static and do.
  auto paint = [design, &shape] {
    SidePainter painter(shape);
    PaintStripes(painter, design, shape);
    PaintShutLines(painter, shape);
    return painter.Finish();
  };
  return Texture::Lazy(kWidth, kHeight, paint, {.repeat = false});
}

Model WrapCab(const Model& panels, const CabShape& shape) {
  Unrolled cab(shape);
  auto mesh = std::make_shared<Mesh>(*panels.mesh);
  for (Vertex& vertex : mesh->vertices) {
    Vec3 at = vertex.position;
    // On the back wall the run shrinks towards the middle, which would spread the side's paint
    // over it. Vertices that face back near the rear therefore take the column at the picture's
    // end and keep their v.
    vertex.uv = cab.Uv(Sign(at.x), cab.Run(at.x, at.z), at.y);
    // Behind the cab the picture's two ends meet.
    if (vertex.normal.z < -0.9f && at.z < shape.Back() + 0.5f)
      vertex.uv.x = cab.Uv(Sign(at.x), cab.length, 0).x;
  }
  return {mesh, panels.materials};
}

}  // namespace korvo
