/*
 * Paints 128-pixel tiles for lit materials, so that a flat face passes for many grains, fruits,
 * bricks or boxes. Each public function hands Tiling a name, a background and a paint routine, and
 * returns the material reference that comes back from Parts. Random patterns use fixed seeds, so a
 * tile comes out the same whenever it is painted.
 */
#include "content/vehicles/cargo/CargoSurfaces.h"

#include "content/modelling/Painter.h"
#include "content/vehicles/parts/Parts.h"
#include "platform/core/Random.h"

namespace korvo::CargoSurfaces {
namespace {

constexpr int kSide = 128;  // pixels

const MaterialPtr& Tiling(const char* name, Color background, std::function<void(Painter&)> paint) {
  return Parts("cargo").GetMaterial(name, [&] {
    // The inner lambda copies paint and background, so a late painting does not need Tiling's own
    // parameters to be alive still.
    return Material::Make(Shading::Lit, kWhite, Texture::Lazy(kSide, kSide, [=] {
                            Painter painter(kSide, kSide, background);
                            paint(painter);
                            return painter.Finish();
                          }));
  });
}

/// Round things heaped at random, wrapping over the tile's edges.
void Scatter(Painter& painter, int count, float radius, Color color) {
  // The count is also the seed: the same count gives the same layout, and changing it moves
  // everything.
  Random random(count);
  for (int i = 0; i < count; ++i) {
    Vec2 center{random.Range(0.f, 1.f * kSide), random.Range(0.f, 1.f * kSide)};
    Vec2 radii = radius * Vec2{random.Range(0.85f, 1.15f), random.Range(0.85f, 1.15f)};
    Color shade = color.Shaded(random.Range(0.75f, 1.f));
    // Nine copies, one tile apart, let a shape cut by one edge go on at the opposite one. Each
    // copy is a dark ellipse with a smaller, lighter one shifted inside it, which leaves a shaded
    // rim.
    for (int x : {-kSide, 0, kSide})
      for (int y : {-kSide, 0, kSide})
        painter.Ellipse(center + Vec2(x, y), radii, shade.Shaded(0.7f))
            .Ellipse(center + Vec2(x, y) + radius * 0.12f, radii * 0.76f, shade);
  }
}

void PaintCrate(Painter& painter, Color produce, float radius) {
  constexpr Color kPine = Color::Hex(0xD2B07C);
  // The number falls with the square of the radius, so the heap covers about twice the tile's area
  // at any size: radius 11 gives 11000 / 121, or 91 fruits. The boards come afterwards, to lie on
  // top.
  Scatter(painter, RoundToInt(11000 / (radius * radius)), radius, produce);
  for (float y : {2.f, 55.f, 110.f}) painter.Rectangle({0, y}, {kSide, 16}, kPine);
  for (float x : {2.f, 114.f}) painter.Rectangle({x, 2}, {12, 124}, kPine.Shaded(0.85f));
}

}  // namespace

const MaterialPtr& Grains() {
  return Tiling("Grains", kWhite, [](Painter& painter) {
    painter.Shade([](Vec2 uv) {
      return Color::Grey(0.7f + 0.2f * TilingNoise(uv, 4) + 0.16f * TilingNoise(uv, 48, 1));
    });
  });
}

const MaterialPtr& Lumps() {
  return Tiling("Lumps", Color::Grey(0.4f), [](Painter& painter) { Scatter(painter, 190, 9, kWhite); });
}

const MaterialPtr& Bark() {
  return Tiling("Bark", kWhite, [](Painter& painter) {
    // Six times the frequency in u draws the noise out into streaks along v; a whole factor keeps
    // the tile's edges matching.
    painter.Shade([](Vec2 uv) { return Color::Grey(0.45f + 0.7f * TilingNoise({uv.x * 6, uv.y}, 2)); });
  });
}

const MaterialPtr& Veins() {
  return Tiling("Veins", kWhite, [](Painter& painter) {
    // The sine is zero twice in each whole step of uv.x + uv.y, which gives two dark veins, bent
    // by the noise. Whole steps across the tile keep them joined at its edges.
    painter.Shade([](Vec2 uv) {
      return Color::Grey(
          0.62f +
          0.38f * Smooth(std::abs(std::sin(2 * kPi * (uv.x + uv.y + 1.5f * TilingNoise(uv, 3)))) * 2.5f));
    });
  });
}

const MaterialPtr& Bricks() {
  return Tiling("Bricks", Color::Hex(0x4A2416), [](Painter& painter) {
    Random random(3);
    // Odd courses start at -32, so their bricks at -32 and 96 are the two halves of one brick cut
    // by the tile's edge. Both get the fixed shade 0.9, as two random ones would show a seam.
    for (int course = 0; course < 4; ++course)
      for (float x = course % 2 * -32.f; x < kSide; x += 64)
        painter.Rectangle({x + 1.5f, course * 32 + 1.5f}, {61, 29},
                          Color::Hex(0xC8663A).Shaded(x < 0 || x > 64 ? 0.9f : random.Range(0.85f, 1.05f)),
                          2);
  });
}

const MaterialPtr& Cartons() {
  return Tiling("Cartons", Color::Hex(0x5E4528), [](Painter& painter) {
    painter.Rectangle({2, 2}, {124, 124}, Color::Hex(0xC69C64), 3)
        .Rectangle({55, 84}, {18, 42}, Color::Hex(0xE3CB9C));
    // The barcode is centred on this label: 72 + 42 / 2 = 93 and 18 + 30 / 2 = 33.
    painter.Rectangle({72, 18}, {42, 30}, kWhite)
        .Icon("barcode", {93, 33}, 30, kBlack)
        .Icon("umbrella", {28, 36}, 36, Color::Hex(0x8E2A20));
  });
}

const MaterialPtr& FruitCrates() {
  return Tiling("Fruit", Color::Hex(0x4A2A10),
                [](Painter& painter) { PaintCrate(painter, Color::Hex(0xFF9418), 11); });
}

const MaterialPtr& CabbageCrates() {
  return Tiling("Cabbage", Color::Hex(0x1E3A18),
                [](Painter& painter) { PaintCrate(painter, Color::Hex(0x9CD068), 20); });
}

const MaterialPtr& BottleCrates() {
  return Tiling("Bottles", Color::Grey(0.2f), [](Painter& painter) {
    painter.Rectangle({2, 2}, {124, 124}, Color::Grey(0.95f), 8)
        .Rectangle({12, 62}, {104, 48}, Color::Grey(0.08f), 6);
    for (float x : {22.f, 46.f, 70.f, 94.f})
      painter.Rectangle({x, 62}, {12, 36}, Color::Grey(0.4f), 4).Rectangle({x, 96}, {12, 6}, kWhite);
    painter.Text("TUPÃ", {64, 32}, 40, Color::Grey(0.25f), 104);
  });
}

}  // namespace korvo::CargoSurfaces
