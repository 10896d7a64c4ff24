/*
 * Adds the geometry of houses, shops, towers, churches, sheds and canopies to the mesh builders of
 * a Site. House, Shop, Tower and Church raise their walls and the solid block inside them with
 * Shell, then go round the faces with EachWall and space the openings with Bays. A builder keeps
 * the material and tint last set on it, so calls that pass it bare depend on the call before.
 * Paint, windows and roofs draw from site.random, so adding, dropping or reordering a draw changes
 * whatever is built later from it.
 */
#include "content/map/models/Buildings.h"

#include "content/map/art/MapMaterials.h"
#include "content/modelling/Palette.h"

namespace korvo::mapping {
namespace {

using namespace Palette;
using MapMaterials::Plaster;

constexpr float kFooting = 2.5f;  // m below the ground, for slopes and the far terrain's rough fit
constexpr float kStorey = 3;      // m

/// Solid walls over a coloured plinth: plastered, or boarded (whose ribs read as the battens), or of brick.
void Shell(Site& site, Vec3 size, Color paint, Color plinth,
           Building::Walls walls = Building::Walls::Plaster) {
  Vec3 middle{0, 0, -size.z / 2};
  // The footing is taken off the base and added to the height, so the top stays at size.y: walls
  // of 6 m run from -2.5 to 6.
  Walls(site.body.Use(walls == Building::Walls::Boards  ? MapMaterials::Corrugated()
                      : walls == Building::Walls::Brick ? MapMaterials::RoofTiles()
                                                        : Plaster(),
                      paint),
        middle - kUp * kFooting, size + kUp * kFooting);
  // Stands 2 cm proud of the walls on every side, or the two surfaces would coincide and flicker.
  // It runs from 0.4 m below the ground to 0.65 m above.
  Walls(site.trim.Use(Plaster(), plinth), middle - kUp * 0.4f, {size.x + 0.04f, 1.05f, size.z + 0.04f});
  site.Block(middle, size);
}

/// A flat roof behind a parapet, with a water tank on it.
void FlatRoof(Site& site, Vec3 center, Vec2 size, Color parapet) {
  Cuboid(site.body.Use(Plaster(), parapet), center - kUp * 0.1f, {size.x + 0.2f, 0.8f, size.y + 0.2f});
  // The slab starts 0.1 m under the roof line and is 0.8 m thick, so its top, where the tank
  // stands, is at 0.7.
  Cuboid(site.trim.Use(Plaster(), kWhitewash), center + Vec3(size.x * 0.22f, 0.7f, -size.y * 0.15f),
         {1.6f, 1.2f, 1.2f});
}

/// Runs `dress` with the width of each wall, in a frame at that wall's foot; the front is wall 0.
void EachWall(Site& site, Vec3 size, const std::function<void(int wall, float width)>& dress) {
  // Front, +X side, back, -X side. Each frame is turned a quarter further than the last, so
  // `dress` can put things at z = 0 and have them on the face of any wall. The odd walls are the
  // sides and take the depth as their width.
  const Vec3 feet[] = {{}, {size.x / 2, 0, -size.z / 2}, {0, 0, -size.z}, {-size.x / 2, 0, -size.z / 2}};
  for (int wall = 0; wall < 4; ++wall)
    site.At(feet[wall], 90.f * wall, [&] { dress(wall, wall % 2 ? size.z : size.x); });
}

/// The places of evenly spread openings, about `spacing` apart.
std::vector<float> Bays(float width, float spacing) {
  // Rounding down keeps openings from crowding: 10 m at a spacing of 2.8 gives 3 places, at -3.33,
  // 0 and 3.33. A wall narrower than the spacing still gets one, in its middle.
  int count = std::max(1, static_cast<int>(width / spacing));
  std::vector<float> places;
  places.reserve(count);
  for (int i = 0; i < count; ++i) places.push_back(((i + 0.5f) / count - 0.5f) * width);
  return places;
}

void Window(Site& site, Vec3 center, Decal look) {
  Panel(site.trim, center, {1.9f, 1.35f}, look);
  if (site.random.Chance(0.4f))
    Panel(site.night, center, {look == Decal::PlainWindow ? 3.4f : 1.9f, 1.35f}, Decal::LitWindow);
}

}  // namespace

Color HousePaint(Random& random) {
  // The first paint is listed twice, so it is twice as likely as any other.
  static constexpr uint32_t kPaints[] = {0xF7F0E0, 0xF7F0E0, 0xF6D372, 0xF2AE8C, 0x9CCBE0,
                                         0xAEDAB0, 0xF0B6C0, 0xEFE0B4, 0xE9955A};
  return Color::Hex(random.Pick(kPaints));
}

// Works out one long slope and one end, then repeats them turned half round. `center` is at the
// height of the eaves, and `size` is that of the walls, without the overhang.
void TiledRoof(Site& site, Vec3 center, Vec2 size, float rise, float hip, Color gable,
               const Building& building) {
  constexpr float kEaves = 0.55f;
  // A flat roof ignores `rise` and `hip`, and returns before the draw for the tile shade.
  if (building.roof == Building::Roof::Flat) return FlatRoof(site, center, size, gable.Shaded(0.92f));
  float x = size.x / 2 + kEaves, z = size.y / 2 + kEaves;
  Color tiles = Lerp(building.roofColour, building.roofColour.Shaded(0.78f), site.random.Value());
  // Both right and ahead change sign, which is a half turn and not a mirroring, so the second half
  // keeps the winding of the first and faces outwards too.
  for (float s : {1.f, -1.f}) {
    auto at = [&](float right, float up, float ahead) { return center + Vec3(right * s, up, ahead * s); };
    // A hip longer than half the roof leaves a ridge of no length, which makes a pyramid. Church
    // relies on this for its towers.
    float ridge = std::max(0.f, x - hip);
    site.body
        .Use(building.roof == Building::Roof::Tin ? MapMaterials::Corrugated() : MapMaterials::RoofTiles(),
             tiles)
        .Quad(at(x, 0, z), at(ridge, rise, 0), at(-ridge, rise, 0), at(-x, 0, z));
    // Only a gable changes to plaster here; a hipped end keeps the tiles set for the slope above.
    if (hip == 0) site.body.Use(Plaster(), gable);
    site.body.Triangle(at(x, 0, -z), at(ridge, rise, 0), at(x, 0, z));
  }
  // Closes the roof from below at the level of the eaves, overhang included.
  Slab(site.trim.Use(Plaster(), kWood), center, {-2 * x, 2 * z});
}

void House(Site& site, Vec3 size, Color paint, const Building& building) {
  bool blue = site.random.Chance(0.5f);
  // The second draw happens only when the first fails: half the houses are blue, 30% green and 20%
  // plain.
  Decal window = blue                       ? Decal::BlueWindow
                 : site.random.Chance(0.6f) ? Decal::GreenWindow
                                            : Decal::PlainWindow;
  Shell(site, size, paint, blue ? Color::Hex(0x4F7FB0) : paint.Shaded(0.68f), building.walls);
  // Steep roofs shed their rain over gables; low ones are often hipped.
  bool hipped = building.pitch < 0.45f && site.random.Chance(0.55f);
  // The rise is a share of the full depth, so a house 8 m deep with a pitch of 0.3 rises 2.4 m.
  // The hip of 0.45 of the depth is a little under half of it, which keeps the ends about as steep
  // as the long sides.
  TiledRoof(site, {0, size.y, -size.z / 2}, {size.x, size.z}, size.z * building.pitch,
            hipped ? size.z * 0.45f : 0, building.walls == Building::Walls::Plaster ? paint : kWhitewash,
            building);
  EachWall(site, size, [&](int wall, float width) {
    std::vector<float> bays = Bays(width, wall == 0 ? 2.8f : 4.4f);
    // The 0.2 m of slack admits walls slightly short of a whole storey. Walls of 6 m get floors at
    // 0 and 3; walls under 2.8 m get no openings, not even the door.
    for (float floor = 0; floor + kStorey <= size.y + 0.2f; floor += kStorey) {
      for (size_t i = 0; i < bays.size(); ++i) {
        // With an even number of bays the middle one lies to the +X side: of 4, it is index 2.
        if (wall == 0 && floor == 0 && i == bays.size() / 2)
          Panel(site.trim, {bays[i], 1.05f, 0}, {1.25f, 2.5f}, blue ? Decal::BlueDoor : Decal::WoodDoor);
        else
          Window(site, {bays[i], floor + 1.7f, 0}, window);
      }
    }
  });
}

// Leaves 1.6 m in the middle for the gate, so `width` must be greater than that. At 8 m each half
// is 3.2 m long, from 0.8 to 4.
void GardenWall(Site& site, float width, float ahead, Color paint) {
  float length = width / 2 - 0.8f;
  for (float side : {-1.f, 1.f})
    Cuboid(site.trim.Use(Plaster(), paint), {side * (0.8f + length / 2), -0.4f, ahead},
           {length, 1.5f, 0.22f});
  Panel(site.trim, {0, 0.45f, ahead}, {1.6f, 1.2f}, Decal::Lattice, kCharcoal);
  // One block spans the whole width, so the gate is as solid as the wall.
  site.Block({0, 0, ahead}, {width, 1.1f, 0.22f});
}

void Shop(Site& site, Vec3 size, const Lettering& sign, const Building& building, Color paint) {
  // A default Color stands for "no choice", and costs a draw from site.random.
  if (paint == Color()) paint = HousePaint(site.random);
  Shell(site, size, paint, sign.background.Shaded(0.8f), building.walls);
  // The smaller size and the shift back make up for the overhang of a pitched roof: its front
  // eaves end at z = -0.15, inside the false front, which reaches from -0.3 to 0.
  TiledRoof(site, {0, size.y, -size.z / 2 - 0.3f}, {size.x - 1, size.z - 0.8f},
            size.z * building.pitch * 0.66f, size.z * 0.4f, paint, building);
  // The false front that carries the sign.
  float signWidth = std::min(size.x - 2.5f, 6.4f);
  Cuboid(site.body.Use(Plaster(), paint), {0, size.y, -0.15f}, {size.x, 1.3f, 0.3f});
  site.Block({0, size.y, -0.15f}, {size.x, 1.3f, 0.3f});  // or the camera would swing into it
  Cuboid(site.trim.Use(Plaster(), kWhitewash), {0, size.y + 1.3f, -0.12f}, {size.x + 0.3f, 0.22f, 0.55f});
  // Set 4 cm ahead of the false front, so that the two do not fight for depth.
  site.Sign({0, size.y + 0.3f, 0.04f}, signWidth, sign);
  for (float x : Bays(size.x - 1, 3.8f)) {
    Panel(site.trim, {x, 1.35f, 0}, {3.3f, 2.6f}, Decal::ShopFront);
    Panel(site.night, {x, 1.35f, 0}, {3.3f, 2.6f}, Decal::LitShopFront);
  }
  float half = size.x / 2 - 0.4f;
  // Drawn twice with opposite winding, so the awning shows from above and from below. Its outer
  // edge, at 2.65 m, is level with the top of the shop fronts.
  site.trim.Use(MapMaterials::Decals(), sign.background.Shaded(1.15f))
      .Quad({half, 2.65f, 1.5f}, {half, 3.35f, 0}, {-half, 3.35f, 0}, {-half, 2.65f, 1.5f},
            UvOf(Decal::Awning))
      .Quad({-half, 2.65f, 1.5f}, {-half, 3.35f, 0}, {half, 3.35f, 0}, {half, 2.65f, 1.5f},
            UvOf(Decal::Awning));
  // The front starts a storey up, as the shop fronts fill its ground floor. Unlike House there is
  // no slack, so every storey must fit whole.
  EachWall(site, size, [&](int wall, float width) {
    for (float floor = wall == 0 ? kStorey : 0; floor + kStorey <= size.y; floor += kStorey)
      for (float x : Bays(width, wall == 0 ? 3 : 5)) Window(site, {x, floor + 1.7f, 0}, Decal::PlainWindow);
  });
}

void Tower(Site& site, Vec3 size, Color paint) {
  constexpr float kPodium = 4.2f, kWindowsInTexture = 8;
  // The height is rounded to whole storeys above the podium: 17 m gives 4 storeys, and a roof at
  // 16.2 m.
  float floors = std::round((size.y - kPodium) / kStorey), height = floors * kStorey;
  Shell(site, {size.x, kPodium, size.z}, paint.Shaded(0.8f), kCharcoal);
  EachWall(site, size, [&](int wall, float width) {
    // One window for about every 3 m and one row for each storey, from a random start so that the
    // walls differ. The coordinates can run past 1, so the texture has to repeat.
    Vec2 first = Vec2(site.random.Range(0, 8), site.random.Range(0, 8)), count(std::round(width / 3), floors);
    Vec4 uv = Vec4(first, first + count) / kWindowsInTexture;
    Panel(site.body.Use(MapMaterials::Storeys(), paint), {0, kPodium + height / 2, 0}, {width, height}, uv);
    // Shares `uv` with the wall behind, or the lit windows would not fall on the day ones.
    Panel(site.night.Use(MapMaterials::LitStoreys()), {0, kPodium + height / 2, 0.08f}, {width, height}, uv);
    for (float x : Bays(width - 1, wall == 0 ? 4.2f : 9)) {
      Panel(site.trim, {x, 1.6f, 0}, {3.7f, 3.1f}, Decal::ShopFront);
      if (wall == 0) Panel(site.night, {x, 1.6f, 0}, {3.7f, 3.1f}, Decal::LitShopFront);
    }
  });
  Vec3 roof{0, kPodium + height, -size.z / 2};
  Cuboid(site.body.Use(Plaster(), paint.Shaded(0.85f)), roof, {size.x + 0.1f, 1, size.z + 0.1f});
  // Takes its plaster and shade from the line above.
  Cuboid(site.body, roof + Vec3(size.x * 0.15f, 1, 0), {size.x * 0.35f, 3.5f, size.z * 0.4f});
  site.trim.Use(Plaster(), kWhitewash).Box({0, kPodium - 0.3f, 0.7f}, {size.x, 0.35f, 1.5f});
}

void Church(Site& site, float scale) {
  constexpr Color kTrim = Color::Hex(0xE8B23C);
  Vec3 nave = Vec3(9, 8.5f, 24) * scale;
  float tower = 3.8f * scale, belfry = 15.5f * scale;
  Shell(site, nave, kWhitewash, kTrim);
  // TiledRoof runs its ridge along X, so it is turned a quarter to follow the nave, with length
  // and width swapped to match.
  site.At({0, nave.y, -nave.z / 2 - 0.5f}, 90, [&] {
    TiledRoof(site, {}, {nave.z - 1, nave.x}, 3.2f * scale, 0, kWhitewash);
  });
  // The pediment is written in metres at scale 1 and scaled by the last argument, while the rest
  // of the church multiplies each measure by `scale` itself.
  site.body.Use(Plaster(), kWhitewash)
      .At(
          {0, nave.y, 0}, {},
          [&] {
            site.body.Extrude({{-4.5f, 0},
                               {4.5f, 0},
                               {4, 1.2f},
                               {2.2f, 2},
                               {1.2f, 3.8f},
                               {0, 4.4f},
                               {-1.2f, 3.8f},
                               {-2.2f, 2},
                               {-4, 1.2f}},
                              -0.5f, 0.15f);
            site.body.Tint(kTrim)
                .Box({0, 0, 0.1f}, {9, 0.4f, 0.5f})
                .Box({0, 5.4f, 0}, {0.25f, 2.2f, 0.25f})
                .Box({0, 5.8f, 0}, {1.3f, 0.25f, 0.25f});
          },
          Vec3(scale));
  Panel(site.body, Vec3(0, 2.1f, 0) * scale, Vec2(3, 4.6f) * scale, Decal::ArchedDoor);
  Panel(site.body, Vec3(0, 10.3f, 0.2f) * scale, Vec2(1.9f) * scale, Decal::Clock);
  // The spacing grows with the church, so a larger scale gives larger windows and not more of
  // them.
  EachWall(site, nave, [&](int, float width) {
    for (float x : Bays(width, 4 * scale))
      Panel(site.body, {x, 6.1f * scale, 0}, Vec2(1.4f, 2.5f) * scale, Decal::ArchedWindow);
  });
  for (float side : {-1.f, 1.f}) {
    // The 0.4 m sinks each tower 0.2 m into the side of the nave, so no gap shows between them.
    site.At({side * (nave.x + tower - 0.4f) / 2, 0, 0.4f}, 0, [&] {
      Shell(site, {tower, belfry, tower}, kWhitewash, kTrim);
      for (float y : {nave.y, belfry})
        site.body.Use(Plaster(), kTrim).Box({0, y, -tower / 2}, {tower + 0.5f, 0.4f, tower + 0.5f});
      // The hip, as long as the tower is wide, always exceeds half the roof and so gives a
      // pyramid.
      TiledRoof(site, {0, belfry + 0.2f, -tower / 2}, Vec2(tower - 0.8f), 4.5f * scale, tower, kWhitewash);
      EachWall(site, Vec3(tower), [&](int, float) {
        Panel(site.body, {0, 12.6f * scale, 0}, Vec2(1.7f, 3) * scale, Decal::ArchedDoor);
      });
    });
  }
}

// Masonry up to 2.2 m with cladding above it, so size.y must be greater than that.
void Shed(Site& site, Vec3 size, Color cladding, bool vaulted) {
  constexpr float kMasonry = 2.2f;
  Vec3 middle{0, 0, -size.z / 2};
  Walls(site.body.Use(Plaster(), kWhitewash), middle - kUp * kFooting, {size.x, kFooting + kMasonry, size.z});
  Walls(site.body.Use(MapMaterials::Corrugated(), cladding), middle + kUp * kMasonry, size - kUp * kMasonry);
  site.Block(middle, size);

  std::vector<Vec3> gable, front, back;
  // A parabola across the width, rising by 0.15 of it: a shed 20 m wide peaks 3 m above its walls.
  // Two steps touch it only at the eaves and the ridge, giving a plain pitched roof; six give the
  // vault.
  for (int i = 0, steps = vaulted ? 6 : 2; i <= steps; ++i) {
    float across = 2.f * i / steps - 1;
    gable.emplace_back(across * size.x / 2, size.y + size.x * 0.15f * (1 - across * across), 0);
    // The roof is 2% wider than the gable and overhangs it by 0.6 m; the extra 1.2 m in the next
    // line gives the back the same overhang.
    front.push_back(gable.back() * Vec3(1.02f, 1, 0) + kForward * 0.6f);
    back.push_back(front.back() - kForward * (size.z + 1.2f));
  }
  // The same outline serves the back wall, moved by the full depth and facing the other way.
  site.body.Polygon(gable, kForward).At(middle * 2.f, {}, [&] { site.body.Polygon(gable, -kForward); });
  site.body.Tint(Color::Hex(0xDADFE2)).Sheet({front, back});
  for (size_t i = 1; i < front.size(); ++i)
    Ribbon(site.body.Use(Plaster(), cladding.Shaded(0.6f)), front[i] - kUp * 0.45f,
           front[i - 1] - kUp * 0.45f, 0.5f);

  // Low sheds get lower doors, so that 0.9 m of wall is left above them.
  float door = std::min(4.8f, size.y - 0.8f);
  EachWall(site, size, [&](int wall, float width) {
    if (wall == 0)
      for (float x : Bays(width - 2, 8))
        Panel(site.body, {x, door / 2 - 0.1f, 0}, {4.6f, door}, Decal::RollerDoor);
    else
      for (float x : Bays(width, 5)) Panel(site.trim, {x, size.y - 1.4f, 0}, {3, 1.1f}, Decal::PlainWindow);
  });
}

void Canopy(Site& site, Vec2 size, float height, Color edge) {
  Cuboid(site.body.Use(Plaster(), edge), kUp * (height + 0.3f), {size.x, 1.2f, size.y});
  Walls(site.body.Tint(kWhitewash), kUp * height, {size.x, 0.3f, size.y});
  Slab(site.body, kUp * height, {-size.x, size.y});
  Slab(site.roofs, kUp * height, {-size.x, size.y});
  // Bays gives at least one place each way, so the smallest canopy is still lit; 14 m by 12 m gets
  // four lamps.
  for (float x : Bays(size.x, 7))
    for (float z : Bays(size.y, 6)) site.LampGlow({x, height, z}, 8);
}

}  // namespace korvo::mapping
