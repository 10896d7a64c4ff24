/*
 * Makes the shared materials, each on the first call of its function and then kept, so a change to
 * one shows wherever it is used. Make sets up the shading and texture, and Over and TwoSided
 * adjust the result before it is stored. Most patterns are functions from texture coordinates to a
 * colour, built from tiling noise and from bands that repeat a whole number of times, so that the
 * textures join at their edges. Plant strips and decals come from painted pictures instead.
 */
#include "content/map/art/MapMaterials.h"

#include "content/map/art/Decals.h"
#include "content/map/art/Foliage.h"
#include "content/modelling/Painter.h"
#include "content/modelling/Palette.h"

namespace korvo::MapMaterials {
namespace {

using namespace mapping;

// The base colour is white, so a material without a map shows its vertex colours unchanged.
MaterialPtr Make(const char* name, Shading shading, TexturePtr map, float smoothness = 0.05f) {
  MaterialPtr material = Material::Make(shading, kWhite, std::move(map));
  material->name = name;
  material->Set("_Smoothness", smoothness);
  return material;
}

// Alters the material it is given and hands it back, so pass a new one, not a shared one.
MaterialPtr Over(MaterialPtr material, int decalLevel, Blend blend) {
  material->decalLevel = decalLevel;
  material->blend = blend;
  return material;
}

MaterialPtr TwoSided(MaterialPtr material) {
  material->twoSided = true;
  return material;
}

// The lambda copies `shade`, because it may run after this call has returned.
TexturePtr Shaded(int size, const std::function<Color(Vec2)>& shade) {
  return Texture::Lazy(size, size, [=] { return Painter(size, size).Shade(shade).Finish(); });
}

// `paint` must return a picture of exactly the strip size that is announced here.
MaterialPtr PlantStrip(const char* name, Picture (*paint)()) {
  return TwoSided(
      Over(Make(name, Shading::Foliage, Texture::Lazy(kStripWidth, kStripHeight, paint)), 0, Blend::Cutout));
}

/// -1..1.
float Mottle(Vec2 uv, int cells, int octaves, int seed) {
  return TilingNoise(uv, cells, octaves, seed) * 2 - 1;
}
/// 0 at the edges of `count` bands across the texture, 1 in their middles.
float Band(float u, float count) { return 1 - std::abs(2 * Repeat(u * count, 1) - 1); }
/// A value from 0 to 1 for each cell of a grid.
float CellValue(Vec2 uv, Vec2 cells, int seed) {
  // Cell n is looked up at n / 64 in a noise of 64 cells, which is a point of its lattice, so the
  // value is the same over the whole cell.
  return TilingNoise((glm::floor(uv * cells)) / 64.f, 64, 1, seed);
}

// Both decal materials use this one texture, so a picture has the same coordinates by day and when
// it glows.
const TexturePtr& DecalSheet() {
  static const TexturePtr sheet = Texture::Lazy(kDecalSheetWidth, kDecalSheetHeight, PaintDecals);
  return sheet;
}

// Columns of windows, and storeys too.
constexpr float kWindowsAcross = 8;

// A window fills 0.13 to 0.87 of its column. The shift of 0.012 is 0.096 of a storey, which moves
// the opening from 0.25-0.75 up to about 0.35-0.85 and leaves more wall below than above.
bool InWindow(Vec2 uv) {
  return Band(uv.x, kWindowsAcross) > 0.26f && Band(uv.y - 0.012f, kWindowsAcross) > 0.5f;
}

}  // namespace

// A new material with Shading::Road has to be added here too.
std::vector<MaterialPtr> Roads() { return {Asphalt(), Concrete(), Marking()}; }

const MaterialPtr& LampPool() {
  static const MaterialPtr material =
      Over(Material::Make(Shading::Unlit, Color::Hex(0xFFD08A, 0.6f),
                          Shaded(64,
                                 [](Vec2 uv) {
                                   // Falls from 1 in the middle to 0 at the edge of the texture;
                                   // the corners lie further out and are clamped to 0, so the
                                   // square does not show.
                                   float glow = Clamp01(1 - Distance(uv, Vec2(0.5f)) * 2);
                                   return kWhite.WithAlpha(Smooth(glow) * 0.62f);
                                 })),
           3, Blend::Alpha);
  return material;
}

const MaterialPtr& Asphalt() {
  static const MaterialPtr material =
      Make("Asphalt", Shading::Road,
           Shaded(512,
                  [](Vec2 uv) {
                    // Cracks follow the thin lines where the noise passes through zero, within
                    // 1/110 of it. A second, broad noise confines them to some areas.
                    float crack =
                        Smooth(1 - std::abs(Mottle(uv, 3, 5, 4)) * 110) * Smooth(Mottle(uv, 2, 1, 9) * 4);
                    return Color::Grey(0.86f + 0.05f * Mottle(uv, 3, 4, 1) + 0.09f * Mottle(uv, 256, 1, 2) -
                                       0.17f * crack);
                  }),
           0.15f);
  return material;
}

const MaterialPtr& Concrete() {
  static const MaterialPtr material =
      Make("Concrete", Shading::Road,
           Shaded(512,
                  [](Vec2 uv) {
                    // 1 or 0. The limit of 0.014 is reached 0.007 of a slab from its edge, so the
                    // joint is about 2 of the 512 pixels wide.
                    float joint = std::min(Band(uv.x, 4), Band(uv.y, 4)) < 0.014f;
                    float stain = Smooth((Mottle(uv, 5, 4, 6) - 0.25f) * 3);
                    // The 4 by 4 tints match the joints, so each slab has its own shade.
                    return Color::Grey(0.85f + 0.07f * CellValue(uv, {4, 4}, 3) +
                                       0.04f * Mottle(uv, 128, 2, 5) - 0.1f * stain - 0.2f * joint);
                  }),
           0.1f);
  return material;
}

const MaterialPtr& Marking() {
  // Level 1 lifts the paint over the road surface, and the tyre marks at level 2 lie over both.
  static const MaterialPtr material = Over(Make("Marking", Shading::Road, nullptr, 0.15f), 1, Blend::Opaque);
  return material;
}

const MaterialPtr& TyreMarks() {
  static const MaterialPtr material =
      Over(Make("TyreMarks", Shading::Lit,
                Shaded(128,
                       [](Vec2 uv) {
                         // The tracks are centred at u = 0.25 and 0.75. Streaks ignore v, so they
                         // run unbroken along the tracks.
                         float tracks = Smooth(Band(uv.x, 2) * 1.5f - 0.3f),
                               streaks = TilingNoise({uv.x, 0}, 40, 1, 15);
                         return kBlack.WithAlpha(tracks * (0.04f + 0.24f * streaks) *
                                                 (0.3f + TilingNoise(uv, 4, 2, 16)));
                       })),
           2, Blend::Alpha);
  return material;
}

const MaterialPtr& Earth() {
  static const MaterialPtr material =
      Make("Earth", Shading::Lit, Shaded(512, [](Vec2 uv) {
             // Only the peaks of the noise, above 0.7, become pebbles.
             float pebbles = Smooth((Mottle(uv, 150, 1, 8) - 0.7f) * 6);
             return Color::Grey(0.86f + 0.13f * Mottle(uv, 5, 5, 7) + 0.04f * Mottle(uv, 200, 1, 3) +
                                0.12f * pebbles);
           }));
  return material;
}

const MaterialPtr& Ground() {
  static const MaterialPtr material = Make("Ground", Shading::Lit, Shaded(512, [](Vec2 uv) {
                                             float light = 0.87f + 0.07f * Mottle(uv, 6, 3, 11) +
                                                           0.1f * Mottle(uv, 40, 2, 12) +
                                                           0.09f * Mottle(uv, 190, 1, 13);
                                             // Added to red and taken from blue, this drifts
                                             // between straw and a cooler tone without changing
                                             // green: light 0.87 and dry 0.07 give 0.94, 0.87,
                                             // 0.80.
                                             float dry = 0.07f * Mottle(uv, 9, 3, 14);
                                             return Color{light + dry, light, light - dry};
                                           }));
  return material;
}

const MaterialPtr& Water() {
  static const MaterialPtr material = [] {
    MaterialPtr water = Make("Water", Shading::Water, nullptr, 0.9f);
    // Replaces the white that Make set, as there is no map to bring a colour.
    water->Set("_BaseColor", Palette::kWater);
    return water;
  }();
  return material;
}

const MaterialPtr& Plaster() {
  static const MaterialPtr material =
      Make("Plaster", Shading::Lit, Shaded(128, [](Vec2 uv) {
             // The broad noise gives faint stains and the fine one a grain; together they stay
             // within 0.07 of 0.94.
             return Color::Grey(0.94f + 0.05f * Mottle(uv, 3, 4, 21) + 0.02f * Mottle(uv, 48, 1, 22));
           }));
  return material;
}

const MaterialPtr& RoofTiles() {
  static const MaterialPtr material =
      Make("RoofTiles", Shading::Lit, Shaded(256, [](Vec2 uv) {
             // The square root rounds the 14 barrels. `lap` stays full for 0.8 of a course and
             // then drops, drawing a shadow where the next course begins. CellValue below must use
             // the same 14 and 8 to tint whole tiles.
             float barrel = std::sqrt(Band(uv.x, 14)), lap = Smooth((1 - Repeat(uv.y * 8, 1)) * 5);
             return Color::Grey((0.55f + 0.45f * barrel) * (0.78f + 0.22f * lap) *
                                (0.88f + 0.2f * CellValue(uv, {14, 8}, 23) + 0.08f * Mottle(uv, 3, 2, 24)));
           }));
  return material;
}

const MaterialPtr& Corrugated() {
  static const MaterialPtr material = Make("Corrugated", Shading::Lit,
                                           Shaded(256,
                                                  [](Vec2 uv) {
                                                    // A dark line along the top and bottom edges of the
                                                    // texture, where one length of sheet meets the next.
                                                    float seam = Band(uv.y, 1) < 0.02f;
                                                    float light = 0.76f + 0.18f * Smooth(Band(uv.x, 10) * 2) +
                                                                  0.06f * CellValue(uv, {2, 1}, 25) -
                                                                  0.12f * seam;
                                                    // Taking one part from green and two from blue turns
                                                    // the grey brown.
                                                    float rust = 0.05f * Smooth(Mottle(uv, 4, 3, 26) * 2);
                                                    return Color{light, light - rust, light - 2 * rust};
                                                  }),
                                           0.35f);
  return material;
}

const MaterialPtr& Storeys() {
  static const MaterialPtr material = Make(
      "Storeys", Shading::Lit,
      Shaded(512,
             [](Vec2 uv) {
               // Wall, with a darker ledge 0.04 of a storey to each side of the floor line.
               if (!InWindow(uv)) return Color::Grey(Band(uv.y, kWindowsAcross) < 0.08f ? 0.8f : 0.97f);
               // A bar down the middle of the window, from 0.48 to 0.52 of the column.
               if (Band(uv.x, kWindowsAcross) > 0.96f) return Color::Grey(0.85f);
               // A blind hangs down to 1.25 - 0.8 * blind. A value of 1 brings it to 0.45 of the
               // storey; at 0.5 it would end at 0.85, above the opening, so about half of the
               // windows have none.
               float blind = CellValue(uv, Vec2(kWindowsAcross), 27), up = Repeat(uv.y * kWindowsAcross, 1);
               return up > 1.25f - blind * 0.8f ? Color::Hex(0xC9C4B4)
                                                : Lerp(Color::Hex(0x2C4256), Color::Hex(0x6F97B4), up);
             }),
      0.3f);
  return material;
}

const MaterialPtr& LitStoreys() {
  static const MaterialPtr material =
      Over(Make("LitStoreys", Shading::Unlit,
                Shaded(256,
                       [](Vec2 uv) {
                         // Shares InWindow and its grid with Storeys, so equal coordinates put the
                         // light exactly on the panes. Values up to 0.5 stay dark and are cut out.
                         float lamp = CellValue(uv, Vec2(kWindowsAcross), 28);
                         return Lerp(Color::Hex(0xD9A050), Color::Hex(0xFFF0C8), lamp)
                             .WithAlpha(InWindow(uv) && lamp > 0.5f);
                       })),
           1, Blend::Cutout);
  return material;
}

const MaterialPtr& Decals() {
  static const MaterialPtr material =
      Over(Make("Decals", Shading::Lit, DecalSheet(), 0.25f), 1, Blend::Cutout);
  return material;
}

const MaterialPtr& LitDecals() {
  // One level above Decals, so a glowing picture can lie over its daylight twin.
  static const MaterialPtr material = Over(Make("LitDecals", Shading::Unlit, DecalSheet()), 2, Blend::Cutout);
  return material;
}

const MaterialPtr& Thin() {
  static const MaterialPtr material = TwoSided(Make("Thin", Shading::Lit, nullptr, 0.3f));
  return material;
}

const MaterialPtr& CropRows() {
  static const MaterialPtr material = Make(
      "CropRows", Shading::Lit, Shaded(256, [](Vec2 uv) {
        // Four rows of leaves with ragged edges; where the value is low, the reddish soil tint
        // shows between them.
        float leaves = Smooth(Band(uv.x, 4) * 2.4f - 0.25f + 0.5f * Mottle(uv, 24, 2, 31));
        return Lerp(Color{0.72f, 0.45f, 0.45f}, Color::Grey(0.92f + 0.14f * Mottle(uv, 48, 2, 32)), leaves);
      }));
  return material;
}

const MaterialPtr& CaneWall() {
  // Strips repeat along u alone: PaintStrip wraps the plants from side to side, not from top to
  // bottom.
  static const MaterialPtr material = PlantStrip("CaneWall", PaintCane);
  return material;
}

const MaterialPtr& CoffeeRow() {
  static const MaterialPtr material = PlantStrip("CoffeeRow", PaintCoffee);
  return material;
}

const MaterialPtr& PlantationWall() {
  static const MaterialPtr material = PlantStrip("PlantationWall", PaintPlantation);
  return material;
}

}  // namespace korvo::MapMaterials
