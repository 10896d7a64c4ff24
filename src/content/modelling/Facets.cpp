/*
 * Collects a polygon or a grid of rows as flat faces over one shared list of points, then turns
 * them into vertices and triangles. Both constructors pass their corners to AddFace, which drops
 * repeated corners and faces without area. FaceOutwards and Unwrap change the result and must come
 * before Bake, which reads the faces, blends normals across gentle edges and cuts every face up
 * with Triangulate.
 */
#include "content/modelling/Facets.h"

#include "content/modelling/Outline.h"

namespace korvo {
namespace {

constexpr float kSameSpot = 1e-5f;  // m

/// Distances from the start of each row and column, taken along the longest of them.
std::pair<std::vector<float>, std::vector<float>> GridLengths(const Facets::Rows& rows) {
  size_t columns = rows[0].size();
  // u has one entry more than there are columns: the last is the full way round, for the quad that
  // closes a ring.
  std::vector<float> u(columns + 1), v(rows.size());
  for (size_t c = 0; c < columns; ++c) {
    float longest = 0;
    for (const auto& row : rows) longest = std::max(longest, Distance(row[c], row[(c + 1) % columns]));
    // A ring of four points 1 m apart gives 0, -1, -2, -3, -4.
    u[c + 1] = u[c] - longest;  // a row runs to the left, seen from outside
  }
  for (size_t r = 1; r < rows.size(); ++r) v[r] = v[r - 1] + Distance(rows[r][0], rows[r - 1][0]);
  return {u, v};
}

}  // namespace

Vec2 FlatCoordinates(Vec3 point, Vec3 normal) {
  // For a face looking straight up or down the cross product with kUp would shrink to nothing, so
  // kRight stands in.
  Vec3 right = std::abs(normal.y) > 0.999f ? kRight : Normalized(Cross(normal, kUp));
  return {Dot(point, right), Dot(point, Cross(right, normal))};
}

Facets::Facets(const std::vector<Vec3>& polygon) : points(polygon) {
  std::vector<Corner> corners;
  for (size_t i = 0; i < polygon.size(); ++i) corners.push_back({static_cast<int>(i)});
  AddFace(std::move(corners), true);
}

Facets::Facets(const Rows& rows, Ends ends) {
  size_t columns = rows.empty() ? 0 : rows[0].size();
  if (rows.size() < 2 || columns < 2) return;
  std::vector<std::vector<int>> ids(rows.size());
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < columns; ++c) {
      Vec3 point = rows[r].at(c);
      // Only neighbours within a row are merged; c > 0 keeps a row from sharing points with the
      // row before it. A row that is a single spot ends up with one id for all its columns.
      bool repeated = c > 0 && Distance(point, points.back()) < kSameSpot;
      if (!repeated) points.push_back(point);
      ids[r].push_back(static_cast<int>(points.size()) - 1);
    }
  }
  const auto lengths = GridLengths(rows);
  const std::vector<float>&u = lengths.first, &v = lengths.second;
  // Column `columns` wraps round to the first point but keeps its own u, so the texture does not
  // run backwards across the closing quad.
  auto corner = [&](size_t r, size_t c) { return Corner{ids[r][c % columns], {u[c], v[r]}}; };
  if (ends != Ends::Open) {
    std::vector<Corner> first, last;
    for (size_t c = 0; c < columns; ++c) {
      // The first cap runs backwards so that it looks away from the last one.
      first.push_back(corner(0, columns - 1 - c));
      last.push_back(corner(rows.size() - 1, c));
    }
    AddFace(std::move(first), true);
    AddFace(std::move(last), true);
    // This must come before the quads are added: faces holds nothing but the caps here, and the
    // swap sets them aside.
    if (ends == Ends::Looped) faces.swap(missingCaps);
  }
  size_t quads = ends == Ends::Open ? columns - 1 : columns;
  for (size_t r = 0; r + 1 < rows.size(); ++r)
    for (size_t c = 0; c < quads; ++c)
      AddFace({corner(r, c), corner(r, c + 1), corner(r + 1, c + 1), corner(r + 1, c)}, false);
}

void Facets::AddFace(std::vector<Corner> corners, bool cap) {
  auto same = [&](const Corner& a, const Corner& b) {
    return Distance(points[a.point], points[b.point]) < kSameSpot;
  };
  // At a pole two corners of a quad coincide and it becomes a triangle. std::unique compares
  // neighbours only, hence the separate check of last against first.
  corners.erase(std::unique(corners.begin(), corners.end(), same), corners.end());
  if (corners.size() > 1 && same(corners.front(), corners.back())) corners.pop_back();
  Vec3 sum;
  for (size_t i = 2; i < corners.size(); ++i) {
    Vec3 origin = points[corners[0].point];
    // The sum is twice the area along the normal, also for concave faces, whose backward triangles
    // subtract. A unit square gives 1 + 1 = 2, so its area is 1.
    sum += Cross(points[corners[i - 1].point] - origin, points[corners[i].point] - origin);
  }
  float length = Length(sum);
  if (length > kSameSpot * kSameSpot) faces.push_back({std::move(corners), sum / length, length / 2, cap});
}

// Adds up signed pyramids from points[0] to the faces; the sum is negative when the faces look
// inwards.
float Facets::Volume() const {
  float volume = 0;
  for (const auto* list : {&faces, &missingCaps})
    for (const Face& face : *list)
      volume += Dot(points[face.corners[0].point] - points[0], face.normal) * face.area / 3;
  return volume;
}

Facets& Facets::FaceOutwards() {
  if (Volume() >= 0) return *this;
  for (Face& face : faces) {
    // Corners and normal turn together, as the triangles follow the one and the shading the other.
    std::ranges::reverse(face.corners);
    face.normal = -face.normal;
  }
  return *this;
}

Facets& Facets::Unwrap() {
  unwrapped = true;
  return *this;
}

void Facets::Bake(float creaseAngle, float uvScale, std::vector<Vertex>& vertices,
                  std::vector<uint32_t>& indices) const {
  std::vector<std::vector<const Face*>> around(points.size());
  for (const Face& face : faces)
    for (const Corner& corner : face.corners) around[corner.point].push_back(&face);

  // Weighing by area keeps large faces flat and bends the light over the bevels between them.
  float gentle = std::cos(creaseAngle * kDegToRad);
  // The face itself counts whatever the angle. At a crease of 40 the limit is about 0.77, so faces
  // at a right angle (0) stay sharp.
  auto normalAt = [&](const Face& face, int point) {
    Vec3 sum;
    for (const Face* other : around[point])
      if (other == &face || Dot(other->normal, face.normal) > gentle) sum += other->normal * other->area;
    return Length(sum) > 0 ? glm::normalize(sum) : face.normal;
  };

  std::vector<std::vector<uint32_t>> made(points.size());
  // Corners at one point share a vertex only if texture and normal agree exactly; otherwise the
  // point gets another vertex.
  auto vertexOf = [&](const Vertex& vertex, int point) {
    for (uint32_t index : made[point])
      if (vertices[index].uv == vertex.uv && vertices[index].normal == vertex.normal) return index;
    made[point].push_back(static_cast<uint32_t>(vertices.size()));
    vertices.push_back(vertex);
    return made[point].back();
  };

  Outline flat;
  std::vector<uint32_t> ids;
  for (const Face& face : faces) {
    flat.clear();
    ids.clear();
    for (const Corner& corner : face.corners) {
      Vec3 position = points[corner.point];
      // The flat position is needed even when unwrapped, because Triangulate works on it and
      // returns places in `flat`, which match those in `ids`.
      flat.push_back(FlatCoordinates(position, face.normal));
      Vec2 uv = unwrapped && !face.cap ? corner.uv : flat.back();
      ids.push_back(vertexOf({position, normalAt(face, corner.point), uv * uvScale}, corner.point));
    }
    for (auto triangle : Triangulate(flat))
      for (int corner : triangle) indices.push_back(ids[corner]);
  }
}

}  // namespace korvo
