/*
 * Paints the postcard for a spawn tile out of simple shapes, chosen by the zone's landscape alone.
 * One Painter is filled from back to front: sky, two ridges, ground, the landscape's own subject,
 * then the road and three trees over them. Pixels count from the bottom left corner, and strips on
 * the ground follow lines that meet at the vanishing point. Sky and subject draw from the same
 * random sequence, so an extra draw early on changes those after it.
 */
#include "content/map/SpawnPictures.h"

#include "content/map/art/Foliage.h"
#include "content/modelling/Painter.h"
#include "content/modelling/Palette.h"
#include "platform/core/Random.h"

namespace korvo {
namespace {

using namespace mapping;
using namespace Palette;

constexpr int kWidth = 384, kHeight = 216;
constexpr float kHorizon = 92, kVanishing = 170;  // pixels; where the road ends
constexpr Color kHaze = Color::Hex(0xCFE3F0);

class Postcard {
 public:
  // The seed depends only on the landscape, so its picture comes out the same each time.
  explicit Postcard(Landscape landscape)
      : landscape(landscape), look(LookOf(landscape)), random(static_cast<int>(landscape) + 3) {}

  Picture Paint() {
    Sky();
    Ridge(14 + look.rim / 6, Lerp(kForest, kHaze, 0.62f), 1);
    Ridge(6 + look.hills / 3.5f, Lerp(look.terrace > 0 ? look.rock : look.grass, kHaze, 0.22f), 2);
    // Covers only what is below the horizon, and so hides the ridges' feet at kHorizon - 2. Up
    // there uv.y is 92 / 216 = 0.43, so the blend gets to 0.85 of the dry grass.
    p.Shade([&](Vec2 uv) {
      return Lerp(look.grass, look.dryGrass, uv.y * 2).WithAlpha(uv.y * kHeight < kHorizon);
    });
    Subject();
    Road();
    // From far to near, so that larger trees overlap smaller ones; z is the size in pixels.
    for (Vec3 tree : {Vec3(142, 88, 34), Vec3(106, 74, 62), Vec3(38, 44, 128)})
      Tree(look.roadsideTrees.front(), tree, tree.z);
    return p.Finish();
  }

 private:
  void Sky() {
    // Pure haze at 0.42, just under the horizon, and full blue at 0.42 + 1 / 1.9 = 0.95 of the
    // height.
    p.Shade([](Vec2 uv) { return Lerp(kHaze, Color::Hex(0x4A8CDA), (uv.y - 0.42f) * 1.9f); });
    for (int cloud = 0; cloud < 3; ++cloud) {
      Vec2 center{70 + cloud * 125 + random.Range(-30.f, 30.f), random.Range(160.f, 200.f)};
      p.Ellipse(center, {34, 6}, kWhite)
          .Ellipse(center + Vec2(-8, 6), {14, 9}, kWhite)
          .Ellipse(center + Vec2(10, 5), {12, 7}, kWhite);
    }
  }

  void Ridge(float height, Color colour, int seed) {
    // The bottom corners come first, right then left, so that the crest can run from left to right
    // and close the shape.
    std::vector<Vec2> outline{{kWidth + 4, kHorizon - 2}, {-4, kHorizon - 2}};
    for (float x = -4; x <= kWidth + 4; x += 4) {
      float rise = TilingNoise({x / kWidth + 1, 0}, 4, 2, seed + 7 * static_cast<int>(landscape));
      // On terraced land the factor 9 stretches noise between 0.42 and about 0.53 over the whole
      // of 0..1, which makes the sides steep.
      outline.emplace_back(x,
                           kHorizon + height * (look.terrace > 0 ? Smooth((rise - 0.42f) * 9) : rise * 1.2f));
    }
    p.Polygon(outline, colour);
  }

  /// A point on the ground: `right` pixels from the road's middle at the bottom edge, and 0..1 towards the
  /// viewer.
  static Vec2 OnGround(float right, float near) { return {kVanishing + right * near, kHorizon * (1 - near)}; }

  // The default end of 1.02 lies about 2 pixels below the picture, so no gap shows at the bottom
  // edge. Left and right may be swapped, as happens for the furrows on the left side.
  void Wedge(float left, float right, Color colour, float from = 0, float to = 1.02f) {
    p.Polygon({OnGround(left, from), OnGround(right, from), OnGround(right, to), OnGround(left, to)}, colour);
  }

  void Road() {
    Wedge(-128, 128, look.earth, 0.02f);
    Wedge(-96, 96, kAsphalt, 0.02f);
    for (float edge : {-82.f, 78.f}) Wedge(edge, edge + 4, kWhitewash, 0.02f);
    // Dashes and gaps grow by 1.8 towards the viewer: 0.07 to 0.098, then 0.126 to 0.176 and so
    // on. The start must be above 0, or multiplying would never end the loop.
    for (float near = 0.07f; near < 1; near *= 1.8f) Wedge(-2.5f, 2.5f, kAmber, near, near * 1.4f);
  }

  void Tree(Species species, Vec2 foot, float size) {
    p.Stamp(PaintTree(species, static_cast<int>(size)), foot + Vec2(0, size * 0.46f));
  }

  /// Rows of a crop on both sides of the road.
  void Furrows(Color crop, Color between) {
    for (float side : {-1.f, 1.f}) {
      Wedge(side * 190, side * 9000, between);
      // A row's outer edge is 1.2 times as far out as its inner one and the next row begins at
      // 1.3, so the ground shows between them: 200 to 240, then 260 to 312.
      for (float right = 200; right < 4000; right *= 1.3f) Wedge(side * right, side * right * 1.2f, crop);
    }
  }

  /// Lit from the left.
  void Block(Vec2 corner, Vec2 size, Color colour) {
    p.Rectangle(corner, size, colour)
        .Rectangle(corner + Vec2(size.x * 0.72f, 0), {size.x * 0.28f, size.y}, colour.Shaded(0.82f));
  }

  void Roofed(Vec2 corner, Vec2 size, Color walls, Color roof, float rise) {
    Block(corner, size, walls);
    p.Polygon({corner + Vec2(-2, size.y), corner + Vec2(size.x + 2, size.y),
               corner + Vec2(size.x / 2, size.y + rise)},
              roof);
  }

  void Chapel(Vec2 foot) {
    Roofed(foot, {30, 24}, kWhitewash, kRoofTile, 12);
    for (float x : {-11.f, 29.f}) {
      Roofed(foot + Vec2(x, 0), {12, 42}, kWhitewash, kRoofTile, 12);
      p.Rectangle(foot + Vec2(x + 3, 29), {5, 9}, kBlue, 2);
    }
    p.Rectangle(foot + Vec2(10, 0), {9, 14}, kWood, 2);
  }

  void Mill() {
    // Heights follow from x: the chimney at 312 is 68 tall with its top at 156, its band starts 12
    // below that and its smoke is centred 10 above.
    for (float x : {312.f, 330.f}) {
      Block({x, 88}, {9, x - 244}, kRoofTile);
      p.Rectangle({x, x - 168}, {9, 6}, kWhitewash)
          .Ellipse({x + 16, x - 146}, {14, 6}, kWhite.WithAlpha(0.8f));
    }
    Roofed({240, 86}, {66, 24}, kWhitewash, kGreen, 12);
    p.Stamp(PaintCane().Resized(170, 85), {345, 40});
  }

  void Harbour() {
    Wedge(230, 20000, kSand);
    Wedge(330, 20000, kWater);
    p.Rectangle({200, kHorizon - 3}, {190, 12}, kWater);
    // Six columns of two: i / 2 picks the column and i % 2 the row. The hull comes later and
    // covers the lower edges of the bottom row.
    for (int i = 0; i < 12; ++i)
      p.Rectangle({262 + i / 2 * 14, 94 + i % 2 * 7}, {13, 6.5f},
                  random.Pick(std::array{kRed, kAmber, kGreen, kBlue}));
    Block({348, 94}, {16, 26}, kWhitewash);
    p.Polygon({{244, 96}, {372, 94}, {368, 78}, {256, 78}}, Color::Hex(0x21456E))
        .Rectangle({256, 76}, {112, 4}, kRed);
    p.Stroke({{212, 86}, {212, 140}, {230, 162}, {230, 86}}, 3.5f, kRoofTile)
        .Stroke({{200, 138}, {300, 138}, {230, 162}}, 3, kRoofTile);
  }

  void Skyline() {
    for (float x = 4; x < kWidth; x += 29) {
      // Keeps the road's end free. Only the block at 149 is left out; the one at 178 is exactly 20
      // away and stays.
      if (std::abs(x + 12 - kVanishing) < 20) continue;
      Vec2 size{26, random.Range(36.f, 104.f)};
      Block({x, 86}, size, Lerp(random.Pick(std::array{kSand, kWhitewash, kSteel, kRoofTile}), kWhite, 0.4f));
      for (float y = 6; y < size.y - 6; y += 8)
        for (float across : {3.f, 10.f, 19.f})
          p.Rectangle({x + across, 86 + y}, {5, 4}, Color::Hex(0x4C6C8C));
    }
  }

  void Cow(Vec2 foot, float size) {
    // Lets the cow be laid out in units of its size, measured from the feet, with the head to the
    // left.
    auto at = [&](float x, float y) { return foot + Vec2(x, y) * size; };
    for (float x : {-0.65f, -0.45f, 0.4f, 0.6f}) p.Stroke({at(x, 0), at(x, 0.9f)}, size * 0.14f, kConcrete);
    p.Rectangle(at(-0.8f, 0.55f), Vec2(1.6f, 0.75f) * size, kWhitewash, size * 0.3f)
        .Ellipse(at(-0.5f, 1.3f), Vec2(0.22f * size), kWhitewash);
    p.Stroke({at(-0.7f, 1.05f), at(-1.1f, 1.2f), at(-1.3f, 0.95f)}, size * 0.32f, kWhitewash)
        .Stroke({at(-1.1f, 1.3f), at(-1.05f, 1.55f)}, size * 0.08f, kWood);
  }

  void Subject() {
    switch (landscape) {
      case Landscape::Farmland:
        Furrows(Color::Hex(0xE8C457), Color::Hex(0xC09040));
        for (float x : {258.f, 288.f, 318.f}) Roofed({x, 84}, {27, 44}, Color::Hex(0xE4E8EC), kSteel, 10);
        p.Stroke({{248, 86}, {248, 158}, {300, 139}}, 4, kSteel).Rectangle({242, 152}, {12, 11}, kGreen);
        return;
      case Landscape::Cane:
        Furrows(kCane, kGrass.Shaded(0.85f));
        return Mill();
      case Landscape::Coffee:
        Furrows(kForest, look.earth);
        return Chapel({284, 88});
      case Landscape::Pass:
        for (Vec3 tree : {Vec3(222, 86, 44), Vec3(268, 74, 76), Vec3(338, 46, 120)})
          Tree(Species::Araucaria, tree, tree.z);
        return;
      case Landscape::Quarry:
        p.Polygon({{292, 74}, {335, 116}, {384, 74}}, kRock)
            .Polygon({{335, 116}, {384, 74}, {348, 74}}, kRock.Shaded(0.82f));
        p.Stroke({{246, 80}, {246, 104}, {268, 80}, {268, 104}}, 3, kRed)
            .Stroke({{270, 96}, {334, 124}}, 5, kAmber);
        return Roofed({240, 102}, {34, 18}, kAmber, kCharcoal, 6);
      case Landscape::Ranch:
        Tree(Species::Scrub, {320, 80}, 80);
        for (Vec3 cow : {Vec3(250, 76, 11), Vec3(296, 60, 17), Vec3(345, 30, 26)}) Cow(cow, cow.z);
        return;
      case Landscape::Port:
        return Harbour();
      case Landscape::Forest:
        // Starts at the far end so that near trees cover distant ones; sizes grow from 46 to about
        // 198 pixels.
        for (float near = 0.08f; near < 0.8f; near *= 1.16f)
          for (float right : {-520.f, 520.f, -330.f, 330.f, 200.f})
            Tree(Species::Eucalyptus, OnGround(right, near), 28 + near * 230);
        return;
      case Landscape::City:
        return Skyline();
    }
  }

  Landscape landscape;
  const Look& look;
  Random random;
  Painter p{kWidth, kHeight};
};

}  // namespace

SpritePtr SpawnPicture(int zone) {
  const ZonePlan& plan = TheMap().zones.at(zone);
  return MakeSprite(
      Texture::Lazy(kWidth, kHeight, [landscape = plan.landscape] { return Postcard(landscape).Paint(); },
                    {.repeat = false}),
      plan.spawn.name);
}

}  // namespace korvo
