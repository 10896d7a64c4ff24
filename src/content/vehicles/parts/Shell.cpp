/*
 * Describes a body surface by outlines stacked at rising heights and cuts meshes from it. A place
 * is a spot (s, y): |s| counts an outline's columns from the middle of the front round the side to
 * the middle of the back, and its sign picks the side, as only the right half is stored. The
 * constructor computes points, then normals from them; At and Normal blend these, and Front, Side
 * and Walk turn metres into s. Patch, Lining and Skirt lay out spots for Skin, while Frame edges
 * an area with rims.
 */
#include "content/vehicles/parts/Shell.h"

namespace korvo {
namespace {

/// m. The two halves stop short of the middle, so that every point knows which side it is on.
constexpr float kSeam = 1e-4f;

// Keeps each whole column between the ends, so that meshes bend where the outline does: -1.5 to 1
// gives -1.5, -1, 0, 1. `left` must be the smaller.
std::vector<float> Columns(float left, float right) {
  std::vector<float> columns{left};
  for (float s = std::floor(left) + 1; s < right; ++s) columns.push_back(s);
  columns.push_back(right);
  return columns;
}

}  // namespace

// Needs at least two levels in rising order of y, since RowAt works on a pair.
Shell::Shell(std::vector<Level> levelsUpwards, float doorEnd, float rearCorner)
    : levels(std::move(levelsUpwards)), doorEnd(doorEnd), rearCorner(rearCorner) {
  for (const Level& level : levels) points.push_back(Plan(level));
  SmoothNormals();
}

// Makes 2 + 4 + 1 + 3 + 1 = 11 points, which kColumns must match. With front 2, halfWidth 1.2,
// corner 0.2 and bow 0.1, the outline starts (0, 2), (0.55, 1.97), and its nose arc runs from (1,
// 1.9) to (1.2, 1.7).
Shell::Row Shell::Plan(const Level& level) const {
  float width = std::max(level.halfWidth, kSeam);
  float corner = std::min(level.corner, width * 0.9f), rear = std::min(rearCorner, width * 0.9f);
  Outline nose = ArcPoints({width - corner, level.front - level.bow - corner}, corner, 90, 0, 3);
  Outline tail = ArcPoints({width - rear, level.back + rear}, rear, 0, -90, 2);
  Outline plan{{0, level.front}, {nose[0].x * 0.55f, level.front - level.bow * 0.3f}};
  plan.insert(plan.end(), nose.begin(), nose.end());
  // Held 1 cm clear of both arcs, so that the columns stay in order along the side.
  plan.emplace_back(width, Clamp(doorEnd, tail[0].y + 0.01f, nose[3].y - 0.01f));
  plan.insert(plan.end(), tail.begin(), tail.end());
  plan.emplace_back(kSeam, level.back);
  Row row;
  for (int i = 0; i < kColumns; ++i) row[i] = {plan[i].x, level.y, plan[i].y};
  return row;
}

void Shell::SmoothNormals() {
  normals.assign(points.size(), Row{});
  for (size_t r = 0; r + 1 < points.size(); ++r) {
    for (int c = 0; c + 1 < kColumns; ++c) {
      // The cross product of a quad's diagonals is twice its area long, so larger quads weigh more
      // and collapsed ones nothing.
      Vec3 area = Cross(points[r + 1][c + 1] - points[r][c], points[r + 1][c] - points[r][c + 1]);
      for (size_t row : {r, r + 1})
        for (int column : {c, c + 1}) normals[row][column] += area;
    }
  }
  for (Row& row : normals) {
    for (Vec3& normal : row) {
      // A sideways part here would show as a crease where the halves meet.
      if (points[&row - normals.data()][&normal - row.data()].x <= kSeam) normal.x = 0;
      normal = Normalized(normal);
    }
  }
}

// Heights above the top level still use the last pair.
std::pair<size_t, float> Shell::RowAt(float y) const {
  size_t row = 0;
  while (row + 2 < levels.size() && y > levels[row + 1].y) ++row;
  return {row, InverseLerp(levels[row].y, levels[row + 1].y, y)};
}

Shell::Level Shell::LevelAt(float y) const {
  auto [row, t] = RowAt(y);
  const Level &a = levels[row], &b = levels[row + 1];
  return {y,
          Lerp(a.halfWidth, b.halfWidth, t),
          Lerp(a.front, b.front, t),
          Lerp(a.back, b.back, t),
          Lerp(a.corner, b.corner, t),
          Lerp(a.bow, b.bow, t)};
}

// Copies the outline at `y` down to `floor` as a straight wall: levels 0, 1, 2 with y 1.5 and
// floor 1.2 become 1.2, 1.5, 2.
Shell Shell::Above(float y, float floor) const {
  std::vector<Level> upper(2, LevelAt(y));
  upper[0].y = floor;
  for (const Level& level : levels)
    if (level.y > y) upper.push_back(level);
  return {upper, doorEnd, rearCorner};
}

Vec3 Shell::Sample(const std::vector<Row>& rows, Vec2 spot) const {
  auto [row, up] = RowAt(spot.y);
  // Capped so that values[column + 1] exists even at the very last column.
  int column = std::min(static_cast<int>(std::abs(spot.x)), kColumns - 2);
  auto along = [&](const Row& values) {
    return Lerp(values[column], values[column + 1], std::abs(spot.x) - column);
  };
  return Lerp(along(rows[row]), along(rows[row + 1]), up) * Vec3(Sign(spot.x), 1, 1);
}

Vec3 Shell::At(Vec2 spot, float lift) const { return Sample(points, spot) + Normal(spot) * lift; }

Vec3 Shell::Normal(Vec2 spot) const { return Normalized(Sample(normals, spot)); }

// Relies on x growing up to the corner's end, where the search stops because the side no longer
// widens.
Vec2 Shell::Front(float x, float y) const {
  float s = 0;
  while (s < kCornerEnd - 1 && At({s + 1, y}).x < std::abs(x)) ++s;
  return {Sign(x) * (s + InverseLerp(At({s, y}).x, At({s + 1, y}).x, std::abs(x))), y};
}

// Gives a spot on the right side and relies on z falling from nose arc to tail arc. The last
// stretch, across the back, has one z and is left out.
Vec2 Shell::Side(float z, float y) const {
  float s = 2;
  while (s < kBack - 2 && At({s + 1, y}).z > z) ++s;
  return {s + InverseLerp(At({s, y}).z, At({s + 1, y}).z, z), y};
}

// Goes column by column in the direction of the sign: from 2.3 the next is 3 forwards or 2
// backwards. Lengths are chords, and the walk ends early at the middle of the back.
float Shell::Walk(float s, float y, float metres) const {
  float way = Sign(metres), left = std::abs(metres);
  while (left > 0 && s * way < kBack) {
    float next = way * (std::floor(s * way) + 1), length = Distance(At({s, y}), At({next, y}));
    if (length >= left) return Lerp(s, next, left / length);
    left -= length;
    s = next;
  }
  return s;
}

std::vector<Vec3> Shell::Path(float left, float right, float y, float lift) const {
  std::vector<Vec3> path;
  for (float s : Columns(left, right)) path.push_back(At({s, y}, lift));
  return path;
}

std::vector<float> Shell::Heights(float bottom, float top) const {
  std::vector<float> heights{bottom};
  for (const Level& level : levels)
    if (level.y > bottom && level.y < top) heights.push_back(level.y);
  heights.push_back(top);
  return heights;
}

Shell::Spots Shell::Grid(Area area) const {
  Spots spots;
  for (float y : Heights(area.bottom, area.top)) {
    auto& row = spots.emplace_back();
    for (float s : Columns(area.left, area.right)) row.emplace_back(s, y);
  }
  return spots;
}

// `run` measures the bottom row in metres, so that uneven columns don't distort the picture. Seen
// from outside, s grows to the viewer's left, hence 1 - across; a lining is seen from within.
void Shell::Skin(MeshBuilder& kit, const Spots& spots, float lift, Vec4 uv, bool inwards) const {
  std::vector<float> run{0};
  for (size_t c = 1; c < spots[0].size(); ++c)
    run.push_back(run.back() + Distance(At(spots[0][c - 1]), At(spots[0][c])));

  std::vector<Vertex> vertices;
  for (const auto& row : spots) {
    for (size_t c = 0; c < row.size(); ++c) {
      float across = run[c] / run.back(), up = InverseLerp(spots[0][0].y, spots.back()[0].y, row[c].y);
      Vec2 picture(Lerp(uv.x, uv.z, inwards ? across : 1 - across), Lerp(uv.y, uv.w, up));
      vertices.push_back(
          {At(row[c], lift), Normal(row[c]) * (inwards ? -1.f : 1.f), picture, kit.PresentColor()});
    }
  }

  std::vector<uint32_t> indices;
  // Drops triangles without area, such as those Skirt collapses inside an arch, and reverses the
  // winding for a lining.
  auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
    Vec3 origin = vertices[a].position;
    if (Length(Cross(vertices[b].position - origin, vertices[c].position - origin)) > 1e-7f)
      indices.insert(indices.end(), {a, inwards ? c : b, inwards ? b : c});
  };
  auto width = static_cast<uint32_t>(run.size());
  for (uint32_t low = 0; low + width < vertices.size(); ++low) {
    if (low % width == width - 1) continue;
    uint32_t high = low + width;
    // The diagonals are mirrored, so that both sides catch the light alike.
    bool rightSide = spots[0][low % width].x >= 0;
    triangle(low, low + 1, rightSide ? high + 1 : high);
    triangle(rightSide ? low : low + 1, high + 1, high);
  }
  kit.Add(vertices, indices);
}

void Shell::Patch(MeshBuilder& kit, Area area, float lift, Vec4 uv) const {
  Skin(kit, Grid(area), lift, uv, false);
}

void Shell::Lining(MeshBuilder& kit, Area area, float depth, Vec4 uv) const {
  Skin(kit, Grid(area), -depth, uv, true);
}

// The hem follows the sill and each arch's arc. Spots below the hem are raised to it, so quads in
// the opening collapse; `top` must therefore clear the arches.
void Shell::Skirt(MeshBuilder& kit, float top, const std::vector<Arch>& arches) const {
  float sill = levels[0].y;
  std::vector<Vec2> hem;
  for (float s : Columns(0, kBack)) hem.emplace_back(s, sill);
  for (const Arch& arch : arches) {
    // The angle where the circle crosses the sill: 0.25 above the centre with radius 0.5 gives 30
    // degrees, so the cut runs from 30 to 150. A sill below the centre gives 0.
    float start = std::asin(Clamp((sill - arch.y) / arch.radius, 0, 1)) * kRadToDeg;
    std::vector<Vec2> cut;
    for (Vec2 point : ArcPoints({arch.z, arch.y}, arch.radius, start, 180 - start, 6))
      cut.push_back(Side(point.x, point.y));
    cut.front().y = cut.back().y = sill;
    std::erase_if(hem, [&](Vec2 spot) { return spot.x > cut.front().x && spot.x < cut.back().x; });
    hem.insert(hem.end(), cut.begin(), cut.end());
  }
  std::ranges::sort(hem, {}, [](Vec2 spot) { return spot.x; });

  Spots spots;
  for (float y : Heights(sill, top)) {
    auto& row = spots.emplace_back();
    for (Vec2 spot : hem) row.emplace_back(spot.x, std::max(y, spot.y));
  }
  kit.Mirrored([&] { Skin(kit, spots, 0, {}, false); });
}

std::vector<Vec3> Shell::RimPoints(Area area, Rim rim) const {
  std::vector<float> columns = Columns(area.left, area.right), heights = Heights(area.bottom, area.top);
  float reach = rim.inset + rim.radius, round = reach - rim.radius * 0.707f;
  // A point that lies `across` and `up` metres in from the area's corner on the given sides.
  auto point = [&](bool right, bool top, float across, float up) {
    float y = top ? area.top - up : area.bottom + up;
    return Vec2(right ? Walk(area.right, y, -across) : Walk(area.left, y, across), y);
  };
  std::vector<Vec2> spots;
  for (bool upper : {false, true}) {
    Vec2 from = point(upper, upper, reach, rim.inset), to = point(!upper, upper, reach, rim.inset);
    spots.insert(spots.end(),
                 {point(upper, upper, rim.inset, reach), point(upper, upper, round, round), from});
    for (size_t i = 1; i + 1 < columns.size(); ++i)
      spots.emplace_back(
          Clamp(columns[upper ? columns.size() - 1 - i : i], std::min(from.x, to.x), std::max(from.x, to.x)),
          from.y);
    spots.insert(spots.end(),
                 {to, point(!upper, upper, round, round), point(!upper, upper, rim.inset, reach)});
    for (size_t i = 1; i + 1 < heights.size(); ++i) {
      float y = Clamp(heights[upper ? heights.size() - 1 - i : i], area.bottom + reach, area.top - reach);
      spots.push_back(point(!upper, false, rim.inset, y - area.bottom));
    }
  }
  spots.push_back(spots.front());
  std::vector<Vec3> outline;
  outline.reserve(spots.size());
  for (Vec2 spot : spots) outline.push_back(At(spot, rim.lift));
  return outline;
}

// The order of `rims` is the order of the sheet's rows, so they must follow the frame's profile
// from one edge to the other.
void Shell::Frame(MeshBuilder& kit, Area area, const std::vector<Rim>& rims) const {
  std::vector<std::vector<Vec3>> rows;
  rows.reserve(rims.size());
  for (Rim rim : rims) rows.push_back(RimPoints(area, rim));
  kit.Sheet(rows);
}

}  // namespace korvo
