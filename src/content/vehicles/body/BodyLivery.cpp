/*
 * Paints the picture for a body's sides and fits it to the finished panels. BodyLivery hands the
 * painting to a lazy texture; when it runs, a SideSheet turns metres into pixels and PaintSide
 * picks the pattern for the body's kind. WrapBody gives the panels uv coordinates over the same
 * area, from end to end and from hem to top, so both must keep to the same limits. The painted
 * bays follow PostsOf, which also places the modelled posts.
 */
#include "content/modelling/Painter.h"
#include "content/vehicles/body/Bodies.h"

namespace korvo {
namespace {

constexpr int kWidth = 1024;
constexpr Color kGroove = Color::Grey(0, 0.3f);

/// Paints a body's side in metres: x from its left end, y from the load floor.
class SideSheet {
 public:
  // Members initialise in the order of their declaration, not of this list. Since scale divides by
  // length, length has to stay declared before it.
  explicit SideSheet(const Bed& bed)
      : length(bed.Length()),
        wall(bed.wall),
        below(bed.floor - bed.hem),
        scale(kWidth / length),
        painter(kWidth, HeightOf(bed)) {
    for (float z : PostsOf(bed)) posts.push_back(bed.front - z);
  }

  // Uses the scale of the width, so pixels stay square: a 6 m body that measures 2.4 m from hem to
  // top gets 1024 by 410 pixels. Very low bodies still get 32 rows.
  static int HeightOf(const Bed& bed) {
    return std::max(32, RoundToInt((bed.Top() - bed.hem) * kWidth / bed.Length()));
  }

  // Overshoots both ends by a metre, so that the band runs off the sheet and shows no end.
  void Band(float bottom, float top, Color color) {
    Rectangle({-1, bottom}, {length + 2, top - bottom}, color);
  }
  void Rectangle(Vec2 corner, Vec2 size, Color color) {
    painter.Rectangle(Pixel(corner), size * scale, color);
  }
  void Fill(const Outline& points, Color color) { painter.Polygon(Pixels(points), color); }
  void Line(const Outline& points, float width, Color color) {
    painter.Stroke(Pixels(points), width * scale, color);
  }
  void Text(const std::string& text, float y, float height, Color color) {
    if (!text.empty())
      painter.Text(text, Pixel({length / 2, y}), RoundToInt(height * scale), color, kWidth * 0.84f);
  }
  Picture Finish() { return painter.Finish(); }

  const float length, wall, below;
  std::vector<float> posts;

 private:
  // Adds the depth of the hem under the floor: y = 0 is the load floor, and y = -below becomes 0,
  // the height that WrapBody maps to v = 0.
  Vec2 Pixel(Vec2 point) const { return Vec2(point.x, point.y + below) * scale; }
  Outline Pixels(Outline points) const {
    for (Vec2& point : points) point = Pixel(point);
    return points;
  }

  float scale;  ///< pixels per metre
  Painter painter;
};

/// Planks with the hand-painted pinstripes and diamonds of a country coachbuilder.
void PaintPlanks(SideSheet& sheet, const Livery& livery, float bottom, float top, int planks) {
  float height = (top - bottom) / planks;
  const std::vector<float>& posts = sheet.posts;
  for (int plank = 0; plank < planks; ++plank) {
    // With a 0.6 m wall and three planks, each plank is 0.2 m high: the centres lie at 0.1, 0.3
    // and 0.5 m and the pinstripes 0.052 m to either side of them.
    float y = bottom + (plank + 0.5f) * height, half = height * 0.26f;
    sheet.Band(y - height / 2 - 0.008f, y - height / 2 + 0.008f, Color::Grey(0, 0.55f));
    for (size_t bay = 1; bay < posts.size(); ++bay) {
      float left = posts[bay - 1] + 0.1f, right = posts[bay] - 0.1f, middle = (left + right) / 2;
      sheet.Line({{left, y},
                  {left + 0.08f, y + half},
                  {right - 0.08f, y + half},
                  {right, y},
                  {right - 0.08f, y - half},
                  {left + 0.08f, y - half},
                  {left, y}},
                 0.016f, livery.stripe);
      sheet.Fill(
          {{middle - 0.2f, y}, {middle, y + half * 0.7f}, {middle + 0.2f, y}, {middle, y - half * 0.7f}},
          livery.accent);
    }
  }
}

void PaintWave(SideSheet& sheet, float base, float swell, float thickness, Color color) {
  Outline top, bottom;
  for (float t : Spread(0, 1, 28)) {
    float y = base + swell * std::sin(2 * kPi * t) * std::sin(kPi * t);
    top.emplace_back(t * sheet.length * 1.01f - 0.02f, y + thickness * (0.5f + std::sin(kPi * t)));
    bottom.emplace_back(top.back().x, y);
  }
  top.insert(top.end(), bottom.rbegin(), bottom.rend());
  sheet.Fill(top, color);
}

void PaintBox(SideSheet& sheet, const Livery& livery, bool ribbed) {
  float wall = sheet.wall;
  // The accent goes first because the stripe overlaps it. With a 2 m wall, at mid-length the
  // accent spans 0.62 to 0.77 m and the stripe 0.34 to 0.67 m.
  PaintWave(sheet, wall * 0.31f, wall * 0.09f, wall * 0.05f, livery.accent);
  PaintWave(sheet, wall * 0.17f, wall * 0.09f, wall * 0.11f, livery.stripe);
  if (ribbed)
    for (float y : Spaced(0.1f, wall - 0.1f, 0.16f)) sheet.Band(y, y + 0.03f, Color::Grey(0.1f, 0.1f));
  sheet.Text(livery.lettering, wall * 0.67f, wall * (ribbed ? 0.3f : 0.17f), livery.stripe);
}

void PaintSide(SideSheet& sheet, BodyKind kind, const Livery& livery) {
  float wall = sheet.wall;
  switch (kind) {
    case BodyKind::PickupBed:
      sheet.Band(-1, -0.1f, livery.stripe);
      sheet.Band(-0.1f, -0.055f, livery.accent);
      break;
    case BodyKind::VanBox:
    case BodyKind::Box:
      PaintBox(sheet, livery, kind == BodyKind::Box);
      break;
    case BodyKind::Dropside:
      sheet.Band(-1, 0, livery.stripe);
      PaintPlanks(sheet, livery, 0, wall, 3);
      break;
    case BodyKind::Cattle:
      sheet.Band(-1, 0, livery.stripe);
      // The 0.7 m matches the solid boards that BuildCattle puts under its slats, so change both
      // together.
      PaintPlanks(sheet, livery, 0, 0.7f, 3);
      break;
    case BodyKind::Grain:
      sheet.Band(-1, 0.16f, livery.stripe);
      sheet.Band(0.2f, 0.26f, livery.accent);
      sheet.Band(wall - 0.2f, wall - 0.14f, livery.accent);
      sheet.Band(0.55f, 0.575f, kGroove);
      sheet.Text(livery.lettering, wall * 0.62f, 0.62f, livery.stripe);
      break;
    case BodyKind::Tipper:
      sheet.Band(0.1f, 0.34f, livery.stripe);
      sheet.Text(livery.lettering, wall * 0.6f, 0.46f, livery.accent);
      break;
    case BodyKind::Tank:
      sheet.Band(wall * 0.24f, wall * 0.36f, livery.stripe);
      sheet.Band(wall * 0.38f, wall * 0.41f, livery.accent);
      for (float x : Spread(0.6f, sheet.length - 0.6f, 6)) sheet.Rectangle({x, -1}, {0.02f, 4}, kGroove);
      sheet.Text(livery.lettering, wall * 0.58f, 0.62f, livery.stripe);
      break;
    default:
      // Stops 0.5 m before the end so that a dash, 0.34 m long, still fits. On a 2 m body the
      // dashes start at 0.3, 0.8 and 1.3 m.
      for (float x = 0.3f; x < sheet.length - 0.5f; x += 0.5f)
        sheet.Fill({{x, -0.2f}, {x + 0.2f, -0.2f}, {x + 0.34f, -0.06f}, {x + 0.14f, -0.06f}}, livery.stripe);
  }
}

}  // namespace

TexturePtr BodyLivery(const Bed& bed, const Livery& livery) {
  // Captures copies, since the painting may run after the caller's bed and livery are gone. The
  // size announced below must equal the painter's, so both come from HeightOf.
  auto paint = [bed, livery] {
    SideSheet sheet(bed);
    PaintSide(sheet, bed.kind, livery);
    return sheet.Finish();
  };
  return Texture::Lazy(kWidth, SideSheet::HeightOf(bed), paint, {.repeat = false});
}

Model WrapBody(const Model& panels, const Bed& bed) {
  const Mesh& source = *panels.mesh;
  auto mesh = std::make_shared<Mesh>(Mesh{.slots = {{}}, .bounds = source.bounds});
  const auto& indices = source.slots.at(0);
  // A planked tailgate repeats three bays of the side.
  bool planked = bed.kind == BodyKind::Dropside || bed.kind == BodyKind::Cattle;
  // Eight bays give the tailgate 3/8 of the picture's width; three or fewer give it the whole
  // width.
  float tailgateShare = 3.f / std::max<size_t>(3, PostsOf(bed).size() - 1);
  for (size_t i = 0; i < indices.size(); i += 3) {
    // Each triangle gets vertices of its own, because neighbours that share a corner may need
    // different uv there.
    Vertex corners[] = {source.vertices[indices[i]], source.vertices[indices[i + 1]],
                        source.vertices[indices[i + 2]]};
    Vec3 middle = (corners[0].position + corners[1].position + corners[2].position) / 3.f;
    float side = Sign(middle.x),
          facing = Normalized(corners[0].normal + corners[1].normal + corners[2].normal).x * side;
    // The flanks of posts and ribs carry the picture too, or they would cut it into strips.
    bool onRib = facing > -0.3f && middle.x * side > bed.halfWidth - 0.09f &&
                 std::abs(middle.z - bed.Middle()) < bed.Length() / 2 - 0.3f;
    // The flank of a post has its normal along z, so facing is 0 and only onRib lets it in. The
    // 0.3 m limit keeps the body's two ends out of that rule.
    bool outward = facing > 0.3f || onRib;
    bool tailgate = planked && corners[0].normal.z < -0.9f && middle.z < bed.back + 0.05f;
    for (Vertex vertex : corners) {
      float along = InverseLerp(bed.back, bed.front, vertex.position.z);
      float across =
          tailgate ? InverseLerp(-bed.halfWidth, bed.halfWidth, vertex.position.x) * tailgateShare : 0;
      // The front is at u = 1 on the right side and at u = 0 on the left, so lettering reads
      // forwards on both.
      vertex.uv = {!outward   ? across
                   : side > 0 ? along
                              : 1 - along,
                   InverseLerp(bed.hem, bed.Top(), vertex.position.y)};
      mesh->slots[0].push_back(static_cast<uint32_t>(mesh->vertices.size()));
      mesh->vertices.push_back(vertex);
    }
  }
  return {mesh, panels.materials};
}

}  // namespace korvo
