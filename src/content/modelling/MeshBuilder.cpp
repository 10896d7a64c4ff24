/*
 * Turns calls for shapes into one mesh with a list of indices for each material. Most round,
 * bevelled or swept shapes are laid out as rings or rows, go through Facets and reach the public
 * Add as baked vertices; flat triangles and quads go there directly. Add moves them by the present
 * frame and files their indices under the present material. Use, Tint and At change that state for
 * the calls that follow or are nested, so their order matters.
 */
#include "content/modelling/MeshBuilder.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "content/modelling/Facets.h"
#include "content/modelling/Materials.h"
#include "platform/render/MeshRenderer.h"

namespace korvo {
namespace {

using Rows = Facets::Rows;
using Ends = Facets::Ends;

constexpr float kBevelCrease = 50;  // degrees; just over a chamfer's, so that it reads as rounded

std::vector<Vec3> Ring(const Outline& outline, Vec3 center, Quat facing = {}) {
  std::vector<Vec3> ring;
  for (Vec2 point : outline) ring.push_back(center + facing * Vec3(point, 0));
  return ring;
}

// The up direction must not be parallel to the line of sight, so steep directions take kForward
// instead.
Quat Along(Vec3 direction) {
  return LookRotation(direction, std::abs(Normalized(direction).y) > 0.999f ? kForward : kUp);
}

void Append(std::vector<uint32_t>& to, const std::vector<uint32_t>& indices, uint32_t base,
            const Mat4& placement) {
  // Mirroring reverses the turn of a triangle, so its last two indices change places: 0, 1, 2
  // becomes 0, 2, 1. The bool is used as 0 or 1 in the index.
  bool mirrored = glm::determinant(glm::mat3(placement)) < 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3)
    to.insert(to.end(),
              {base + indices[i], base + indices[i + 1 + mirrored], base + indices[i + 2 - mirrored]});
}

}  // namespace

MeshRenderer& Model::AddTo(Object& object) const { return object.Add<MeshRenderer>(mesh, materials); }

MeshBuilder& MeshBuilder::Use(const MaterialPtr& newMaterial, Color newColor) {
  material = newMaterial;
  // The slot is claimed now, even if no shape follows, which keeps the numbering in the order of
  // the calls.
  Slot(material);
  return Tint(newColor);
}

MeshBuilder& MeshBuilder::Tint(Color newColor) {
  color = newColor;
  return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, Quat rotation, const std::function<void()>& build, Vec3 scale) {
  Mat4 outer = frame;
  // The new placement goes on the right, so nested calls work in the coordinates of the one around
  // them.
  frame = frame * Compose(position, rotation, scale);
  build();
  frame = outer;
  return *this;
}

MeshBuilder& MeshBuilder::Mirrored(const std::function<void()>& build) {
  // `build` may change material and colour; the second run has to start from the same ones as the
  // first. Anything else `build` changes outside the builder happens twice.
  MaterialPtr firstMaterial = material;
  Color firstColor = color;
  build();
  material = firstMaterial;
  color = firstColor;
  return At({}, {}, build, {-1, 1, 1});
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
  // The edges are normalised first, so that the size of the triangle does not affect the length of
  // the product.
  Vec3 normal = Normalized(Cross(Normalized(b - a), Normalized(c - a)));
  auto vertex = [&](Vec3 p) { return Vertex{p, normal, FlatCoordinates(p, normal) * uvScale, color}; };
  return Add({vertex(a), vertex(b), vertex(c)}, {0, 1, 2});
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  // Taken from the diagonals, the normal holds even if two neighbouring corners coincide, and
  // evens out a quad that is not quite flat.
  Vec3 normal = Normalized(Cross(Normalized(c - a), Normalized(d - b)));
  auto vertex = [&](Vec3 p) { return Vertex{p, normal, FlatCoordinates(p, normal) * uvScale, color}; };
  return Add({vertex(a), vertex(b), vertex(c), vertex(d)}, {0, 1, 2, 0, 2, 3});
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec4 uv) {
  Vec3 normal = Normalized(Cross(Normalized(c - a), Normalized(d - b)));
  return Add({{a, normal, {uv.x, uv.y}, color},
              {b, normal, {uv.x, uv.w}, color},
              {c, normal, {uv.z, uv.w}, color},
              {d, normal, {uv.z, uv.y}, color}},
             {0, 1, 2, 0, 2, 3});
}

MeshBuilder& MeshBuilder::Polygon(const std::vector<Vec3>& points, Vec3 facing) {
  Vec3 normal;
  for (size_t i = 2; i < points.size(); ++i)
    normal += Cross(points[i - 1] - points[0], points[i] - points[0]);
  // The summed normal tells which way the points turn; they are reversed if that is against
  // `facing`. Fewer than three points add no face.
  return Add(Facets(Dot(normal, facing) >= 0 ? points : std::vector(points.rbegin(), points.rend())), 0);
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, float bevel) {
  if (LeftOut(size)) return *this;
  if (far) bevel = 0;
  Vec3 half = glm::abs(size) * 0.5f;
  // The bevel stays just under half the thinnest side: for a board 0.1 thick it is at most 0.0495.
  // A side of 0 leads to the plain box below.
  bevel = std::min({bevel, half.x * 0.99f, half.y * 0.99f, half.z * 0.99f});
  if (bevel <= 0) {
    auto at = [&](float x, float y, float z) { return center + half * Vec3(x, y, z); };
    // Each pass makes the sides at s on X, Y and Z; the sign also reverses the order of the
    // corners, so both passes look outwards.
    for (float s : {1.f, -1.f}) {
      Quad(at(s, -1, -s), at(s, 1, -s), at(s, 1, s), at(s, -1, s));
      Quad(at(-s, s, -1), at(-s, s, 1), at(s, s, 1), at(s, s, -1));
      Quad(at(s, -1, s), at(s, 1, s), at(-s, 1, s), at(-s, -1, s));
    }
    return *this;
  }
  Outline waist = RoundedRectangle(center, half * 2.f, bevel, 1), end;
  // The waist has two points per corner, so each corner of the end is doubled to give rows of
  // equal length. Facets drops the repeats and leaves a triangle at each corner of the box.
  for (Vec2 corner : RoundedRectangle(center, (half - bevel) * 2.f, 0)) end.insert(end.end(), 2, corner);
  auto ring = [&](const Outline& outline, float z) { return Ring(outline, {0, 0, center.z + z}); };
  Rows rings{ring(end, -half.z), ring(waist, bevel - half.z), ring(waist, half.z - bevel), ring(end, half.z)};
  // 60 lies above the 45 degrees between a side and its chamfer and the 55 to a corner triangle,
  // but below the 90 between two sides.
  return Add(Facets(rings, Ends::Capped), creaseAngle > 0 ? 60 : 0);
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section) {
  return At((from + to) * 0.5f, Along(to - from), [&] { Box({}, {section, Distance(from, to)}); });
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int segments) {
  float across = 2 * std::max(fromRadius, toRadius);
  // The largest measure decides, so a long thin rod stays on the far level.
  if (LeftOut({across, across, Distance(from, to)})) return *this;
  segments = Sides(segments);
  Quat facing = Along(to - from);
  // A radius of 0 gives a cone: its ring is one spot, and the cap there has no area and is
  // dropped.
  Rows rings{Ring(Circle({}, fromRadius, segments), from, facing),
             Ring(Circle({}, toRadius, segments), to, facing)};
  return Add(Facets(rings, Ends::Capped).Unwrap(), CreaseOfRound(segments));
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int segments) {
  if (LeftOut(radii * 2.f)) return *this;
  segments = Sides(segments);
  Rows rings;
  // A half circle from pole to pole: x is the radius of a ring and y its height. Ten segments give
  // five bands, so six rings.
  for (Vec2 level : ArcPoints({}, 1, -90, 90, std::max(2, (segments + 1) / 2))) {
    auto& ring = rings.emplace_back();
    for (Vec2 p : Circle({}, level.x, segments)) ring.push_back(center + radii * Vec3(p.y, level.y, p.x));
  }
  return Add(Facets(rings, Ends::Looped).Unwrap(), creaseAngle > 0 ? 179 : 0);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int segments) {
  if (path.size() < 2) return *this;
  Outline section = Circle({}, radius, Sides(segments));
  Quat facing = Along(path[1] - path[0]);
  Rows rings;
  for (size_t i = 0; i < path.size(); ++i) {
    // The ring faces along the sum of both directions, so at a right-angled bend it stands at 45
    // degrees to either leg.
    Vec3 in = Normalized(path[i] - path[i ? i - 1 : 0]);
    Vec3 out = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]);
    facing = FromToRotation(facing * kForward, in + out) * facing;  // carried along, so it never twists
    rings.push_back(Ring(section, path[i], facing));
  }
  return Add(Facets(rings, Ends::Capped).Unwrap(), CreaseOfRound(Sides(segments)));
}

MeshBuilder& MeshBuilder::Extrude(const Outline& outline, float fromZ, float toZ, float bevel) {
  auto [low, high] = std::minmax(fromZ, toZ);
  // Just under half the depth, so that the two bevelled ends cannot meet: 0.1 deep allows 0.049.
  bevel = far ? 0 : std::min(bevel, (high - low) * 0.49f);
  auto ring = [](const Outline& points, float z) { return Ring(points, {0, 0, z}); };
  if (bevel <= 0)
    return Add(Facets({ring(outline, low), ring(outline, high)}, Ends::Capped).FaceOutwards(), creaseAngle);
  // Inset keeps the number of points, which the rows rely on.
  Outline end = Inset(outline, bevel);
  Rows rings{ring(end, low), ring(outline, low + bevel), ring(outline, high - bevel), ring(end, high)};
  return Add(Facets(rings, Ends::Capped).FaceOutwards(),
             creaseAngle > 0 ? std::max(creaseAngle, kBevelCrease) : 0);
}

MeshBuilder& MeshBuilder::ExtrudeSide(const Outline& outline, float fromX, float toX, float bevel) {
  // The turn lays the outline's x along Z and its z along -X, hence the negated ends.
  return At({}, Euler(0, -90, 0), [&] { Extrude(outline, -fromX, -toX, bevel); });
}

MeshBuilder& MeshBuilder::Lathe(const Outline& profile, int segments, float fromAngle, float toAngle) {
  float sweep = std::abs(toAngle - fromAngle);
  bool whole = sweep >= 360;
  segments = Sides(segments, whole ? 4 : 1);
  Outline turn = ArcPoints({}, 1, std::min(fromAngle, toAngle), std::max(fromAngle, toAngle), segments);
  // A full turn ends where it began; the repeated point goes, and Ends::Looped closes the ring.
  if (whole) turn.pop_back();
  Rows rings;
  for (Vec2 level : profile) {
    auto& ring = rings.emplace_back();
    for (Vec2 p : turn) ring.emplace_back(p.y * level.x, level.y, p.x * level.x);
  }
  return Add(Facets(rings, whole ? Ends::Looped : Ends::Open).Unwrap(),
             whole ? CreaseOfRound(segments) : creaseAngle);
}

MeshBuilder& MeshBuilder::Loft(const Rows& rings, bool caps) {
  // Without caps the surface is Looped, so FaceOutwards can still tell inside from outside by the
  // caps set aside.
  return Add(Facets(rings, caps ? Ends::Capped : Ends::Looped).FaceOutwards().Unwrap(), creaseAngle);
}

MeshBuilder& MeshBuilder::Sheet(const Rows& rows) {
  return Add(Facets(rows, Ends::Open).Unwrap(), creaseAngle);
}

MeshBuilder& MeshBuilder::Add(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices) {
  uint32_t base = AddVertices(vertices, frame, kWhite);
  Append(Slot(material ? material : Materials::Matte()), indices, base, frame);
  return *this;
}

MeshBuilder& MeshBuilder::Add(const Model& model, const Mat4& placement, Color tint) {
  Mat4 whole = frame * placement;
  // One base serves all the slots, as they index the same list of vertices.
  uint32_t base = AddVertices(model.mesh->vertices, whole, tint);
  for (size_t i = 0; i < model.materials.size(); ++i)
    Append(Slot(model.materials[i]), model.mesh->slots[i], base, whole);
  return *this;
}

// The mesh is copied, so shapes added later do not change a model already built.
Model MeshBuilder::Build() const { return {std::make_shared<Mesh>(mesh), materials}; }

MeshBuilder& MeshBuilder::Add(const Facets& surface, float crease) {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  surface.Bake(crease, uvScale, vertices, indices);
  for (Vertex& vertex : vertices) vertex.color = color;
  return Add(vertices, indices);
}

float MeshBuilder::CreaseOfRound(int segments) const {
  // Neighbouring sides of a round meet at 360 / segments degrees, so 6 sides need 62 to look
  // curved, while 10 are content with the usual 40. Four sides or fewer keep the plain
  // creaseAngle.
  return creaseAngle > 0 && segments > 4 ? std::max(creaseAngle, 360.f / segments + 2) : creaseAngle;
}

int MeshBuilder::Sides(int segments, int fewest) const {
  // Half the sides, but not below `fewest` and not above what was asked for: 10 becomes 5, 6
  // becomes 4, 3 stays 3.
  return far ? std::max(std::min(segments, fewest), segments / 2) : segments;
}

bool MeshBuilder::LeftOut(Vec3 size) {
  if (!far) return false;
  // The columns of the frame hold its scale, so a 0.05 box at double scale counts as 0.1 and
  // stays.
  float scale = std::max({Length(Vec3(frame[0])), Length(Vec3(frame[1])), Length(Vec3(frame[2]))});
  float largest = std::max({std::abs(size.x), std::abs(size.y), std::abs(size.z)}) * scale;
  if (largest >= kFarSmallest) return false;
  Slot(material ? material : Materials::Matte());
  return true;
}

// Materials and slots grow together, so the same index fits both.
std::vector<uint32_t>& MeshBuilder::Slot(const MaterialPtr& slotMaterial) {
  auto found = std::ranges::find(materials, slotMaterial);
  if (found != materials.end()) return mesh.slots[found - materials.begin()];
  materials.push_back(slotMaterial);
  return mesh.slots.emplace_back();
}

uint32_t MeshBuilder::AddVertices(const std::vector<Vertex>& vertices, const Mat4& placement, Color tint) {
  auto base = static_cast<uint32_t>(mesh.vertices.size());
  // The inverse transpose keeps normals square to their surface under uneven scale. It needs a
  // scale other than 0 on every axis.
  glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(placement)));
  for (Vertex vertex : vertices) {
    vertex.position = placement * Vec4(vertex.position, 1);
    vertex.normal = Normalized(normals * vertex.normal);
    if (tint != kWhite) vertex.color = vertex.color.ToColor() * tint;
    mesh.bounds.Include(vertex.position);
    mesh.vertices.push_back(vertex);
  }
  return base;
}

}  // namespace korvo
