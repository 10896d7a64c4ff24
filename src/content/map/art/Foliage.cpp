/*
 * Grows trees from short descriptions of limbs, lobes and fronds in metres. Describe picks the
 * description; NearModel turns it into a mesh, and PaintTree flattens the same shapes into the
 * side view that the crossed cards of the far model show. Both models and the grass tuft share the
 * Leafage material, whose sheet holds the side views and the plant parts, so a cell number must
 * mean the same in the painting and in the texture coordinates. Seeds do not vary between runs, so
 * the plants stay the same. The crop strips are separate pictures made with the same clump and
 * blade brushes.
 */
#include "content/map/art/Foliage.h"

#include "content/map/art/Paste.h"
#include "content/modelling/Painter.h"
#include "content/modelling/Palette.h"
#include "platform/core/Random.h"

namespace korvo::mapping {
namespace {

// The sheet holds a side view of each species, followed by the parts that near models are made of.
enum Cell { kLeaves = kSpeciesCount, kFrond, kBark, kGrass };
// The sheet is 4 x 256 = 1024 pixels a side, with room for 16 cells.
constexpr int kCellSide = 256, kCellsAcross = 4;
// Every species and part has a cell of the sheet.
static_assert(kGrass < kCellsAcross * kCellsAcross);

// The near model uses radii.x along both x and z, so a lobe is round from above; the flat picture
// uses the two radii as an ellipse.
struct Lobe {
  Vec3 center;
  Vec2 radii;  ///< m, across and up
};
// A path needs two points or more, because the taper divides by the number of spans. The radius
// changes evenly from point to point, however long the spans are.
struct Limb {
  std::vector<Vec3> path;
  float fromRadius, toRadius;
};
// If there are limbs, the first must be the trunk: ModelsOf takes the trunk radius from it. A leaf
// of kWhite marks a plant without foliage, and PaintTree then takes the bark for its background.
// Shapes that stick out of the square of `size` are cut off in the side view.
struct Tree {
  Color leaf, bark;
  float size = 10;  ///< m, the side of the square that holds it
  std::vector<Limb> limbs;
  std::vector<Lobe> lobes;
  std::vector<std::vector<Vec3>> fronds;
};

// Turning about the vertical keeps the height, and 0 degrees points along +z.
Vec3 Around(float degrees, float radius, float height) {
  return Euler(0, degrees, 0) * Vec3(0, height, radius);
}

/// A trunk that forks into a domed crown.
Tree Spreading(Color leaf, float fork, float height, float spread, float lobe) {
  // The square must hold the crown's width as well as its height. The mango is 10.5 high but 2 *
  // (3.1 + 3.3) = 12.8 wide, so its size is 12.8 * 1.08 = 13.8.
  Tree tree{leaf, Color::Hex(0x5E4632), std::max(height, 2 * (spread + lobe)) * 1.08f};
  Vec3 crotch{0.15f, fork, 0};
  // The trunk starts 1.5 m below the ground, so that no gap opens under it on a slope.
  tree.limbs.push_back({{{0, -1.5f, 0}, crotch}, height * 0.04f, height * 0.026f});
  // Halfway between the fork and the upper part of the crown; for the mango, between 2.2 and 7.86,
  // which is 5.03.
  float low = Lerp(fork, height - lobe * 0.8f, 0.5f);
  // A ring of five lobes, the odd ones raised. Lobes 0, 2 and 4 get a branch, which starts a
  // little below the crotch so that its open end is hidden in the trunk.
  for (int i = 0; i < 5; ++i) {
    tree.lobes.push_back({Around(i * 72.f + 15, spread, low + (i % 2) * lobe * 0.35f), {lobe, lobe * 0.8f}});
    if (i % 2 == 0)
      tree.limbs.push_back(
          {{crotch - kUp * 0.3f, tree.lobes.back().center}, height * 0.02f, height * 0.007f});
  }
  // Two larger lobes close the top. The first has its centre 0.85 lobe below the height and
  // reaches 0.85 lobe up, so it ends exactly at `height`.
  for (int i = 0; i < 2; ++i)
    tree.lobes.push_back({Around(i * 180.f + 70, spread * 0.4f, height - lobe * (0.85f + 0.15f * i)),
                          {lobe * 1.1f, lobe * 0.85f}});
  return tree;
}

Tree Eucalyptus() {
  Tree tree{Color::Hex(0x6C9460), Color::Hex(0xD9CBB0), 24, {{{{0, -1.5f, 0}, {0.3f, 20, 0}}, 0.3f, 0.1f}}};
  // The lobes wind up the bare trunk in steps of 140 degrees, drawing closer to it and narrowing.
  // The last is centred at 20.9 m and ends at 23.7, just inside the 24 m square.
  for (int i = 0; i < 5; ++i)
    tree.lobes.push_back({Around(i * 140.f, 1.5f - i * 0.3f, 12.5f + i * 2.1f), {2.8f - i * 0.2f, 2.8f}});
  return tree;
}

Tree Araucaria() {
  Tree tree{Color::Hex(0x36683C), Color::Hex(0x54402F), 19, {{{{0, -1.5f, 0}, {0, 16.5f, 0}}, 0.45f, 0.2f}}};
  // Arms alternate between a long lower tier and a short upper one. Their middle point has risen
  // only 0.4 m of the 2.1, so they run out almost flat and then turn up to a shallow lobe.
  for (int i = 0; i < 8; ++i) {
    bool lower = i % 2;
    float reach = lower ? 5.6f : 3.2f, root = lower ? 12.6f : 15;
    Vec3 tip = Around(i * 45.f, reach, root + 2.1f);
    tree.limbs.push_back({{{0, root, 0}, Around(i * 45.f, reach * 0.7f, root + 0.4f), tip}, 0.14f, 0.08f});
    tree.lobes.push_back({tip, {2.3f, 1.05f}});
  }
  return tree;
}

Tree Palm() {
  Vec3 top{0.9f, 10, 0};
  Tree tree{Color::Hex(0x6FA53C),
            Color::Hex(0xA8987E),
            13.5f,
            {{{{0, -1.5f, 0}, {0.2f, 5, 0}, top}, 0.27f, 0.16f}}};
  for (int i = 0; i < 12; ++i) {
    // Lift cycles through 0, 1.1 and 2.2, which makes three tiers. Tips of the lowest hang 1.5 m
    // below the top of the trunk, those of the highest end 1.36 m above it.
    float lift = i % 3 * 1.1f, turn = i * 30.f + 8;
    tree.fronds.push_back({top, top + Around(turn, 1.6f, 0.5f + lift * 0.7f),
                           top + Around(turn, 3.2f - lift * 0.2f, lift * 1.1f),
                           top + Around(turn, 4.3f - lift * 0.2f, lift * 1.3f - 1.5f)});
  }
  return tree;
}

Tree Cactus() {
  // The last two points lie close together: the radius is still 0.215 at 4.6 m and shrinks to 0.15
  // by 4.85, which rounds off the head.
  Tree tree{kWhite, Color::Hex(0x5F8F52), 5.4f, {{{{0, -1, 0}, {0, 4.6f, 0}, {0, 4.85f, 0}}, 0.28f, 0.15f}}};
  for (int i = 0; i < 4; ++i) {
    float root = 1 + i * 0.4f, turn = i * 100.f + 70;
    tree.limbs.push_back(
        {{{0, root, 0}, Around(turn, 0.9f, root + 0.5f), Around(turn, 1.05f, root + 2.2f)}, 0.2f, 0.13f});
  }
  return tree;
}

Tree Describe(Species species) {
  switch (species) {
    case Species::Mango:
      return Spreading(Color::Hex(0x3F7A38), 2.2f, 10.5f, 3.1f, 3.3f);
    case Species::Broadleaf:
      return Spreading(Color::Hex(0x68A03C), 3.8f, 12, 3.1f, 3);
    case Species::YellowIpe:
      return Spreading(Color::Hex(0xFFD21E), 3.6f, 10.5f, 3, 2.5f);
    case Species::PinkIpe:
      return Spreading(Color::Hex(0xF27DB4), 3.6f, 10.5f, 3, 2.5f);
    case Species::Jacaranda:
      return Spreading(Color::Hex(0xA184E0), 3.4f, 9.5f, 2.9f, 2.4f);
    case Species::Scrub:
      return Spreading(Color::Hex(0x8A9C42), 2.4f, 5.8f, 2.4f, 1.6f);
    case Species::Eucalyptus:
      return Eucalyptus();
    case Species::Araucaria:
      return Araucaria();
    case Species::Palm:
      return Palm();
    case Species::Cactus:
      return Cactus();
    case Species::Bush:
      break;
  }
  // The bush has no limbs, so its trunk radius becomes 0.
  return {Color::Hex(0x5C9038),
          kWhite,
          4,
          {},
          {{{-0.5f, 0.6f, 0}, {1.3f, 1.2f}}, {{0.7f, 0.4f, 0.3f}, {1.1f, 1}}}};
}

/// A ragged clump of leaves, lighter at the top.
void PaintClump(Painter& painter, Vec2 center, Vec2 radii, Color colour, float leaf, Random& random) {
  // A dark core fills the gaps between the leaves that are scattered over it.
  painter.Ellipse(center, radii * 0.6f, colour.Shaded(0.72f));
  // The number of leaves follows the area measured in leaves, and the 6 keeps tiny clumps from
  // being bare. Radii of 124 with leaves of 6 give 640 + 6.
  int count = static_cast<int>(radii.x * radii.y / (leaf * leaf) * 1.5f) + 6;
  for (int i = 0; i < count; ++i) {
    float angle = random.Range(0.f, 2 * kPi);
    // The square root spreads the leaves evenly over the area instead of crowding them in the
    // middle. The sine pushes the rim in and out five times around, between 0.74 and 0.94 of the
    // radius.
    Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(random.Value()) *
                  (0.84f + 0.1f * std::sin(angle * 5));
    painter.Ellipse(center + offset * radii, Vec2(random.Range(0.8f, 1.3f), random.Range(0.6f, 1.f)) * leaf,
                    colour.Shaded(0.87f + 0.1f * offset.y + random.Range(-0.12f, 0.12f)));
  }
}

/// A blade that rises and bends over.
void PaintBlade(Painter& painter, Vec2 root, Vec2 reach, float width, Color colour) {
  // By 35% of the way across, the blade has already climbed 70% of its height, so the bend comes
  // near the tip.
  Vec2 knee = root + reach * Vec2(0.35f, 0.7f);
  painter.Polygon({root - Vec2(width, 0), knee - Vec2(width * 0.7f, -width * 0.3f), root + reach,
                   knee + Vec2(width * 0.7f, -width * 0.3f), root + Vec2(width, 0)},
                  colour);
}

// Parts are painted white or grey, since the vertices of the near models tint them. The clear
// background is pale too, so that filtering at the edges does not pull in a dark colour.
Picture PaintPart(int cell) {
  Painter painter(kCellSide, kCellSide, Color::Grey(0.85f, 0));
  Random random(cell);
  if (cell == kLeaves) PaintClump(painter, {128, 128}, {124, 124}, kWhite, 6, random);
  if (cell == kBark)
    painter.Shade([](Vec2 uv) { return Color::Grey(0.7f + 0.35f * TilingNoise({uv.x, uv.y * 0.25f}, 16)); });
  if (cell == kFrond) {
    // Leaflets hang on a midrib that runs up the cell, which is why the frond strips run along v.
    // The sine makes them 70 pixels long near the root, 122 in the middle and 62 near the tip.
    painter.Stroke({{128, 0}, {128, 240}}, 9, Color::Grey(0.8f));
    for (float y = 12; y < 232; y += 11)
      for (float side : {-1.f, 1.f})
        painter.Polygon({{128, y - 6}, {128 + side * 122 * std::sin(0.5f + y / 105), y + 20}, {128, y + 9}},
                        Color::Grey(random.Range(0.72f, 1.f)));
  }
  // Blades lean outwards from the middle of the tuft and are up to 40% shorter at its sides.
  for (int i = 0; cell == kGrass && i < 70; ++i) {
    float x = random.Range(-1.f, 1.f);
    PaintBlade(painter, {128 + x * 70, 4},
               {x * 35 + random.Range(-20.f, 20.f), random.Range(110.f, 245.f) * (1 - 0.4f * x * x)}, 4,
               Color::Grey(random.Range(0.78f, 1.f)));
  }
  return painter.Finish();
}

// Counted in cells: cell 13 is at column 1, row 3. The painting multiplies this by the cell's side
// and the texture coordinates divide it by the cells across, so the two agree.
Vec2 CornerOf(int cell) { return Vec2(cell % kCellsAcross, cell / kCellsAcross); }
// Leaves a margin of 1.5%, nearly 4 pixels, on each side, so that filtering does not pick up the
// neighbouring cell.
Vec2 UvIn(int cell, Vec2 within) {
  return (CornerOf(cell) + 0.015f + within * 0.97f) / static_cast<float>(kCellsAcross);
}

// Made on the first call and shared from then on.
const MaterialPtr& Leafage() {
  static const MaterialPtr material = [] {
    constexpr int kSide = kCellSide * kCellsAcross;
    MaterialPtr made = Material::Make(
        Shading::Foliage, kWhite, Texture::Lazy(kSide, kSide, [] {
          Picture sheet(kSide, kSide, Color::Grey(0.85f, 0));
          // Species come first, in the order of their enum values, because the far models use the
          // species number as the cell.
          for (int cell = 0; cell <= kGrass; ++cell)
            Paste(sheet,
                  cell < kSpeciesCount ? PaintTree(static_cast<Species>(cell), kCellSide) : PaintPart(cell),
                  CornerOf(cell) * static_cast<float>(kCellSide));
          return sheet;
        }));
    made->name = "Leafage";
    made->blend = Blend::Cutout;
    // Cards and fronds are single sheets without a back.
    made->twoSided = true;
    return made;
  }();
  return material;
}

/// `style` gives each corner its normal and colour.
void AddCard(MeshBuilder& kit, int cell, Vec3 center, Vec3 right, Vec3 up,
             const std::function<void(Vertex&)>& style) {
  // `right` and `up` are half the card's sides, as the corners lie one of each from the centre.
  // Without a style the normals point up and the colour is the vertex's default.
  std::vector<Vertex> corners;
  for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    corners.push_back(
        {center + right * (2 * corner.x - 1) + up * (2 * corner.y - 1), kUp, UvIn(cell, corner)});
    if (style) style(corners.back());
  }
  kit.Add(corners, {0, 1, 2, 0, 2, 3});
}

/// Joins rows of `width` vertices.
void AddGrid(MeshBuilder& kit, const std::vector<Vertex>& vertices, uint32_t width) {
  // The last vertex of a row starts no square, nor does the last row. Eight vertices in rows of
  // four give three squares.
  std::vector<uint32_t> indices;
  for (uint32_t i = 0; i + width < vertices.size(); ++i)
    if (i % width + 1 < width)
      indices.insert(indices.end(), {i, i + 1, i + width + 1, i, i + width + 1, i + width});
  kit.Add(vertices, indices);
}

void AddLimb(MeshBuilder& kit, const Limb& limb, Color bark) {
  // Only thick trunks get five sides; thin limbs make do with three. The ends stay open.
  uint32_t sides = limb.fromRadius > 0.25f ? 5 : 3;
  std::vector<Vertex> vertices;
  for (size_t i = 0; i < limb.path.size(); ++i) {
    float share = i / (limb.path.size() - 1.f);
    // The ring is set square to the line between the neighbouring points, so that bends are shared
    // between both spans. At the ends the point itself stands in for the neighbour that is not
    // there.
    Quat lean =
        FromToRotation(kUp, limb.path[std::min(i + 1, limb.path.size() - 1)] - limb.path[i ? i - 1 : 0]);
    // The first vertex of a ring is repeated at its end with another u, so the bark does not run
    // backwards over the last side. Rows are therefore sides + 1 wide.
    for (uint32_t side = 0; side <= sides; ++side) {
      Vec3 out = lean * Around(360.f * side / sides, 1, 0);
      vertices.push_back({limb.path[i] + out * Lerp(limb.fromRadius, limb.toRadius, share), out,
                          UvIn(kBark, 0.25f + 0.5f * Vec2(1.f * side / sides, share)), bark});
    }
  }
  AddGrid(kit, vertices, sides + 1);
}

Model NearModel(const Tree& tree) {
  MeshBuilder kit;
  kit.Use(Leafage());
  for (const Limb& limb : tree.limbs) AddLimb(kit, limb, tree.bark);
  // Takes in the centres across and the full lobes upwards, which is enough for the middle and the
  // shading from bottom to top. It stays unused when there are no lobes.
  Bounds crown;
  for (const Lobe& lobe : tree.lobes)
    for (float sign : {-1.f, 1.f}) crown.Include(lobe.center + kUp * (sign * lobe.radii.y));
  // Lit as one soft ball, whichever way each card happens to face.
  auto style = [&](Vertex& vertex) {
    // The upward share makes the crown catch light from above, even on its underside.
    vertex.normal = Normalized(Normalized(vertex.position - crown.Center()) + kUp * 0.9f);
    vertex.color =
        tree.leaf.Shaded(Lerp(0.8f, 1.1f, InverseLerp(crown.min.y, crown.max.y, vertex.position.y)));
  };
  Random random(tree.lobes.size());
  for (const Lobe& lobe : tree.lobes) {
    float turn = random.Range(0.f, 180.f);
    Vec3 stretch{lobe.radii.x, lobe.radii.y, lobe.radii.x};
    // Three tilted cards, 120 degrees apart, show leaves from any direction around the lobe.
    for (float step : {0.f, 120.f, 240.f}) {
      Quat facing = Euler(32, turn + step, 0);
      AddCard(kit, kLeaves, lobe.center, facing * kRight * stretch * 1.08f, facing * kUp * stretch * 1.08f,
              style);
    }
  }
  for (const auto& frond : tree.fronds) {
    // Level and at right angles to the frond, so its two ends must not lie straight above each
    // other. The strip is 1.6 m across, with one edge raised and the other lowered by 0.35 m.
    Vec3 across = Normalized(Cross(kUp, frond.back() - frond.front()));
    std::vector<Vertex> vertices;
    for (size_t i = 0; i < frond.size(); ++i)
      for (float side : {0.f, 1.f})
        vertices.push_back({frond[i] + (across * 0.8f + kUp * 0.35f) * (2 * side - 1), kUp,
                            UvIn(kFrond, {side, i / (frond.size() - 1.f)}), tree.leaf});
    AddGrid(kit, vertices, 2);
  }
  return kit.Build();
}

Model Crossed(int cell, float width, float height) {
  MeshBuilder kit;
  kit.Use(Leafage());
  for (Vec3 right : {kRight, kForward})
    AddCard(kit, cell, kUp * (height * 0.47f), right * (width / 2), kUp * (height / 2), {});
  return kit.Build();
}

/// Runs `paint` for the strip and for its neighbours on both sides, so that it tiles.
Picture PaintStrip(Color background, const std::function<void(Painter&, float shift, Random&)>& paint) {
  Painter painter(kStripWidth, kStripHeight, background.WithAlpha(0));
  for (int copy : {-1, 0, 1}) {
    // Starting again from the same seed gives the three copies the same plants, so what leaves one
    // edge enters at the other. `paint` must therefore draw the same random numbers whatever the
    // shift.
    Random random(7);
    paint(painter, static_cast<float>(copy * kStripWidth), random);
  }
  return painter.Finish();
}

}  // namespace

const TreeModels& ModelsOf(Species species) {
  // The first call builds every species, in enum order, so the value of a species is its index
  // here.
  static const std::vector<TreeModels> all = [] {
    std::vector<TreeModels> made;
    for (int i = 0; i < kSpeciesCount; ++i) {
      Tree tree = Describe(static_cast<Species>(i));
      made.push_back({NearModel(tree), Crossed(i, tree.size, tree.size),
                      tree.limbs.empty() ? 0 : tree.limbs[0].fromRadius});
    }
    return made;
  }();
  return all[static_cast<int>(species)];
}

const Model& GrassTuft() {
  static const Model model = Crossed(kGrass, 1.9f, 1.1f);
  return model;
}

Picture PaintTree(Species species, int side) {
  Tree tree = Describe(species);
  // Clear pixels take the colour of the plant, so no foreign fringe shows around the cut-out.
  Painter painter(side, side, (tree.leaf == kWhite ? tree.bark : tree.leaf).Shaded(0.8f).WithAlpha(0));
  // Pixels for a metre: 256 / 24 = 10.7 for the eucalyptus.
  float scale = side / tree.size;
  // Drops the depth and puts x = 0 in the middle. What lies below ground is raised to the ground
  // line, so buried trunks do not run off the picture.
  auto flat = [&](Vec3 point) {
    return Vec2(point.x * scale + side / 2.f, std::max(point.y * scale + side * 0.03f, side * 0.03f));
  };
  auto stroke = [&](const std::vector<Vec3>& path, float width, Color colour) {
    std::vector<Vec2> points;
    points.reserve(path.size());
    for (Vec3 point : path) points.push_back(flat(point));
    painter.Stroke(points, width * scale, colour);
  };
  for (const Limb& limb : tree.limbs)
    stroke(limb.path, (limb.fromRadius + limb.toRadius) * 1.2f, tree.bark.Shaded(0.8f));
  // Fronds and then lobes cover the limbs. Leaves are sized by `side`, so a larger picture shows
  // about the same number of them, not more.
  Random random(11);
  for (const auto& frond : tree.fronds) stroke(frond, 0.55f, tree.leaf.Shaded(random.Range(0.65f, 0.95f)));
  for (const Lobe& lobe : tree.lobes)
    PaintClump(painter, flat(lobe.center), lobe.radii * scale,
               tree.leaf.Shaded(0.8f + 0.25f * lobe.center.y / tree.size), side / 70.f, random);
  return painter.Finish();
}

Picture PaintCane() {
  return PaintStrip(Palette::kCane, [](Painter& painter, float shift, Random& random) {
    // An opaque backing keeps the lower part of the wall from being seen through. It is drawn for
    // the first copy alone; later it would cover plants that are already there.
    if (shift < 0) painter.Rectangle({0, 0}, {kStripWidth, 165}, Color::Hex(0x4C6A2C));
    for (int i = 0; i < 150; ++i) {
      float x = shift + random.Range(0.f, 1.f * kStripWidth);
      painter.Stroke({{x, 6}, {x + random.Range(-10.f, 10.f), 140}}, 3,
                     Color::Hex(0xB8AC5C).Shaded(random.Range(0.6f, 1.05f)));
    }
    for (int i = 0; i < 700; ++i) {
      // Roots sink from 175 to 42, so lower blades are drawn in front of higher ones, and they are
      // darker.
      Vec2 root{shift + random.Range(0.f, 1.f * kStripWidth), 175 - i * 0.19f};
      PaintBlade(painter, root, {random.Range(-38.f, 38.f), random.Range(35.f, 70.f)}, 2.6f,
                 Palette::kCane.Shaded(0.62f + root.y / 420 + random.Range(-0.1f, 0.14f)));
    }
  });
}

Picture PaintCoffee() {
  constexpr Color kLeaf = Color::Hex(0x35763A);
  return PaintStrip(kLeaf.Shaded(0.8f), [=](Painter& painter, float shift, Random& random) {
    // Four bushes to a strip. The spacing of 128 divides the width exactly and so continues over
    // the seam; a radius of 82 makes neighbours overlap.
    for (float x = shift + 64; x < shift + kStripWidth; x += 128) {
      float height = random.Range(104.f, 122.f);
      PaintClump(painter, {x, height}, {82, height}, kLeaf, 6, random);
      for (int i = 0; i < 26; ++i)
        painter.Ellipse({x + random.Range(-46.f, 46.f), random.Range(50.f, 170.f)}, {3, 3}, Palette::kRed);
    }
  });
}

Picture PaintPlantation() {
  // Only the colours of the tree are used.
  Tree tree = Eucalyptus();
  return PaintStrip(tree.leaf.Shaded(0.7f), [&](Painter& painter, float shift, Random& random) {
    if (shift < 0) painter.Rectangle({0, 0}, {kStripWidth, 190}, Color::Hex(0x2C452E));
    // The dark back row goes first and the lighter front row over it. Trunks stand 32 apart, 16 to
    // a strip, and the start differs by row, so the front ones do not hide those behind.
    for (float shade : {0.5f, 0.85f}) {
      for (float x = shift + shade * 30; x < shift + kStripWidth; x += 32) {
        float top = random.Range(205.f, 228.f);
        painter.Stroke({{x, 4}, {x + random.Range(-3.f, 3.f), top}}, 3.5f * shade + 1,
                       tree.bark.Shaded(shade));
        for (float y = top - 72; y <= top; y += 24)
          PaintClump(painter, {x + random.Range(-7.f, 7.f), y}, {22, 24},
                     tree.leaf.Shaded(0.2f + shade * 0.4f + y / 600), 3, random);
      }
    }
  });
}

}  // namespace korvo::mapping
