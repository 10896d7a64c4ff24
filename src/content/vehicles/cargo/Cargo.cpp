/*
 * Fills a vehicle's hold with a model of its cargo. BuildCargo moves the builder's origin to the
 * middle of the hold's floor, Load picks a way of loading with its surface and colours, and the
 * Loader builds it, cutting the floor into cells for everything but heaps. Small differences
 * between pieces come from a single random sequence, so adding, dropping or reordering a draw
 * changes what is built after it.
 */
#include "content/vehicles/cargo/Cargo.h"

#include "content/modelling/Materials.h"
#include "content/modelling/Palette.h"
#include "content/vehicles/cargo/CargoSurfaces.h"
#include "content/vehicles/parts/Finishes.h"
#include "content/vehicles/parts/Parts.h"
#include "platform/core/Random.h"

namespace korvo {
namespace {

constexpr Color kPine = Color::Hex(0xC9A570);
constexpr Color kStrap = Color::Hex(0xE8B420);

/// Fills a hold whose floor's middle is the builder's origin.
class Loader {
 public:
  Loader(MeshBuilder& kit, const Hold& hold) : kit(kit), hold(hold) {}

  void Heap(const MaterialPtr& surface, Color color, float tile);
  void Sacks(Color color, Color label);
  void Pallets(const MaterialPtr& surface, float tile, const std::vector<Color>& tints = {kWhite});
  void Logs();
  void Blocks();
  void Coils();
  void Machines(void (*build)(MeshBuilder&), float length);
  void Herd(void (*build)(MeshBuilder&, Color), Vec2 room, const std::vector<Color>& coats);

 private:
  /// Runs `build` in the middle of each of as many cells of at least `least` as fit, with the cell's size.
  void Cells(Vec2 least, const std::function<void(Vec2 size)>& build);
  float StackHeight() const;
  void Strap(float z, float halfWidth, float top);

  // Both references must outlive the Loader.
  MeshBuilder& kit;
  const Hold& hold;
  // The fixed seed starts each Loader on the same sequence, so the same cargo in the same hold
  // looks the same every time.
  Random random{5};
};

void Loader::Cells(Vec2 least, const std::function<void(Vec2 size)>& build) {
  // A floor of 2.4 by 7 with cells of at least 1.1 by 1.9 gives 2 by 3 cells of 1.2 by 2.33,
  // centred at x = -0.6 and 0.6 and z = -2.33, 0 and 2.33. A floor smaller than the least size
  // still gets one cell, which is then smaller than asked for.
  Vec2 floor(hold.size.x, hold.size.z), count = glm::max(glm::floor(floor / least), 1.f),
                                        size = floor / count;
  for (float x = 0.5f; x < count.x; ++x)
    for (float z = 0.5f; z < count.y; ++z)
      kit.At({x * size.x - floor.x / 2, 0, z * size.y - floor.y / 2}, {}, [&] { build(size); });
}

// Under a roof the load stays below it; in an open hold it stands above the sides. Sides of 0.4 on
// a floor 2.4 wide give 1.15, or 0.55 in a bulk hold.
float Loader::StackHeight() const {
  if (hold.roofed) return hold.size.y * 0.72f;
  return hold.size.y + (hold.size.x < 2 ? 0.3f : hold.bulk ? 0.15f : 0.75f);
}

void Loader::Strap(float z, float halfWidth, float top) {
  // The strap stands 0.006 clear of the load on top and at both sides, so their faces don't
  // coincide and flicker.
  kit.Use(Materials::Matte(), kStrap).Box({0, top / 2 + 0.006f, z}, {2 * halfWidth + 0.012f, top, 0.06f});
}

void Loader::Heap(const MaterialPtr& surface, Color color, float tile) {
  std::vector<std::vector<Vec3>> rows;
  for (float u : Spread(-1, 1, 9)) {
    auto& row = rows.emplace_back();
    for (float z : Spaced(-hold.size.z / 2, hold.size.z / 2, 0.45f)) {
      // The rise falls to nothing at the side walls and eases off over the last 1.1 m at each end,
      // so the heap's rim stays 0.2 below the top of the hold. Along the middle it ends up between
      // 0.08 and 0.41 above that top.
      float rise = (1 - u * u) * Smooth((hold.size.z / 2 - std::abs(z)) / 1.1f);
      row.emplace_back(
          u * hold.size.x / 2,
          hold.size.y - 0.2f + rise * (0.4f + 0.12f * std::sin(z * 2.4f) + random.Range(0.f, 0.09f)), z);
    }
  }
  kit.uvScale = 1 / tile;
  kit.creaseAngle = 80;
  kit.Use(surface, color).Sheet(rows);
}

void Loader::Sacks(Color color, Color label) {
  constexpr float kThick = 0.34f;
  // Sacks more than 0.3 below an open hold's rim can't be seen and aren't built. Sides of 1.0 on a
  // wide floor give top 1.75 and hidden 0.7; 1.05 / 0.34 rounds to 3 layers, with their base at
  // 0.73.
  float top = StackHeight(), hidden = hold.roofed ? 0 : std::max(0.f, hold.size.y - 0.3f);
  int layers = std::clamp(RoundToInt((top - hidden) / kThick), 1, 3);
  float base = std::max(0.f, top - layers * kThick);
  // A darker block stands in for the sacks below. It reaches 0.1 into the lowest layer, so no hole
  // shows between them.
  kit.Use(Materials::Matte(), color.Shaded(0.5f))
      .Box({0, (base + 0.1f) / 2, 0}, {hold.size.x - 0.1f, base + 0.1f, hold.size.z - 0.1f});
  // Half the width as the upper limit gives at least two sacks side by side, and the length / 11
  // keeps a long hold to eleven rows at most.
  Cells({std::min(1.1f, hold.size.x / 2), std::max(0.58f, hold.size.z / 11)}, [&](Vec2 size) {
    for (int layer = 0; layer < layers; ++layer) {
      Vec3 center(random.Range(-0.02f, 0.02f), base + (layer + 0.5f) * kThick, 0);
      kit.At(center, Euler(0, random.Range(-4.f, 4.f), 0), [&] {
        kit.Use(CargoSurfaces::Grains(), color.Shaded(random.Range(0.92f, 1.08f)))
            .Box({}, {size.x, kThick + 0.04f, size.y}, 0.13f);
        // Only the top layer is labelled. A sack is 0.04 thicker than its layer, so its top is at
        // kThick / 2 + 0.02 and the label lies 0.004 above it.
        if (layer + 1 == layers)
          kit.Tint(label).At({0, kThick / 2 + 0.024f, 0}, Euler(90, 0, 0),
                             [&] { Sticker(kit, {}, -kForward, size * 0.36f, {}); });
      });
    }
  });
}

void Loader::Pallets(const MaterialPtr& surface, float tile, const std::vector<Color>& tints) {
  constexpr float kPallet = 0.12f;
  Cells({std::min(1.1f, hold.size.x), 1.05f}, [&](Vec2 cell) {
    Vec2 size = cell - 0.07f;
    kit.Use(Materials::Matte(), kPine).Box({0, kPallet / 2, 0}, {size.x, kPallet, size.y});
    // Whole tiles only, so the picture never cuts a crate in half.
    Vec2 tiles = glm::max(glm::round(size / tile), 1.f);
    // A course is 0.8 tiles high. With a stack height of 1.15 and a tile of 0.5, 1.03 / 0.4 gives
    // 2 courses; one pallet in four gets a course less, but never fewer than one.
    float courses =
        std::max(1.f, std::floor((StackHeight() - kPallet) / (tile * 0.8f)) - random.Chance(0.25f));
    float height = courses * tile * 0.8f;
    kit.Use(surface, random.Pick(tints));
    for (Vec3 way : {kRight, -kRight, kForward, -kForward}) {
      // A face looking along x is as wide as the pallet is long and stands half the pallet's width
      // away; for the faces along z it is the other way round.
      int across = way.x == 0 ? 0 : 1;
      Sticker(kit, way * size[1 - across] * 0.5f + kUp * (kPallet + height / 2), way, {size[across], height},
              {0, 0, tiles[across], courses});
    }
    kit.At({0, kPallet + height, 0}, Euler(90, 0, 0), [&] {
      Sticker(kit, {}, -kForward, size, {0, 0, tiles});
    });
  });
}

void Loader::Logs() {
  bool staked = hold.size.y > 1;
  int across = 5, layers = staked ? 5 : 3;
  float radius = hold.size.x / across / 2;
  Cells({hold.size.x, staked ? 3.8f : hold.size.z}, [&](Vec2 size) {
    for (int layer = 0; layer < layers; ++layer) {
      // Between stakes, rows of 5 and 4 alternate; on a low hold they shrink to 5, 4 and 3, a pile
      // that holds itself. One log fewer shifts a row by a radius, into the hollows of the row
      // below, which is why rows are 1.72 radii apart, close to the square root of 3.
      int count = staked ? across - layer % 2 : across - layer;
      for (float x : Spread(-radius * (count - 1), radius * (count - 1), count)) {
        // The 0.14 taken off each end leaves room for the random shift of 0.08, so logs stay
        // within their cell.
        Vec3 center(x, radius * (1 + 1.72f * layer), random.Range(-0.08f, 0.08f)),
            half(0, 0, size.y / 2 - 0.14f);
        float girth = radius * random.Range(0.92f, 1.06f);
        kit.Use(CargoSurfaces::Bark(), Color::Hex(0x8A6444).Shaded(random.Range(0.8f, 1.15f)))
            .Cylinder(center - half, center + half, girth, girth, 7);
        kit.Use(Materials::Matte(), Color::Hex(0xE2BE84).Shaded(random.Range(0.85f, 1.f)));
        for (float end : {-1.f, 1.f})
          RoundSticker(kit, center + (half + kForward * 0.006f) * end, kForward * end, girth * 0.82f, {}, 7);
      }
    }
  });
}

void Loader::Blocks() {
  kit.uvScale = 0.45f;
  Cells({hold.size.x, 2.2f}, [&](Vec2 cell) {
    Vec3 size(1.8f, random.Range(1.15f, 1.5f), cell.y - 0.45f);
    kit.Use(CargoSurfaces::Veins(), Color::Hex(0xF6F2EA)).Box({0, 0.12f + size.y / 2, 0}, size, 0.04f);
    // Each strap runs over a beam, and its height includes the beam's 0.12, so it reaches from the
    // floor over the block.
    for (float z : {-0.28f * size.z, 0.28f * size.z}) {
      kit.Use(Materials::Matte(), kPine).Box({0, 0.06f, z}, {2.1f, 0.12f, 0.16f});
      Strap(z, size.x / 2, size.y + 0.12f);
    }
  });
}

void Loader::Coils() {
  constexpr float kRadius = 0.72f, kEye = 0.28f, kHalf = 0.62f;
  Cells({hold.size.x, 2}, [&](Vec2) {
    Vec3 center(0, kRadius + 0.05f, 0);
    // The profile ends on its first point, which closes the ring around the eye.
    LatheAcross(kit.Use(Materials::Metal(), Finishes::kAluminium), center,
                {{kEye, -kHalf}, {kRadius, -kHalf}, {kRadius, kHalf}, {kEye, kHalf}, {kEye, -kHalf}}, 16);
    kit.Use(Materials::Matte(), Palette::kBlue);
    for (float x : {-0.35f, 0.35f})
      LatheAcross(kit, center, {{kRadius + 0.006f, x - 0.03f}, {kRadius + 0.006f, x + 0.03f}}, 16);
    // The cradle's upper corners, at 0.55 out and 0.3 up, just meet the coil: 0.47 below its
    // centre the coil is 0.545 wide to each side.
    kit.Tint(kPine).ExtrudeSide({{-0.7f, 0}, {0.7f, 0}, {0.55f, 0.3f}, {-0.55f, 0.3f}}, -0.75f, 0.75f);
  });
}

void Loader::Machines(void (*build)(MeshBuilder&), float length) {
  // The length only sets how many machines fit; they aren't scaled, and a shorter hold still gets
  // one.
  Cells({hold.size.x, length}, [&](Vec2) { build(kit); });
}

void Loader::Herd(void (*build)(MeshBuilder&, Color), Vec2 room, const std::vector<Color>& coats) {
  Cells(room, [&](Vec2) {
    float yaw = (random.Chance(0.7f) ? 0 : 180) + random.Range(-6.f, 6.f);
    kit.At({}, Euler(0, yaw, 0), [&] { build(kit, random.Pick(coats)); });
  });
}

void Load(Loader& load, CargaEnum model, bool bulk) {
  using enum CargaEnum;
  using namespace CargoSurfaces;
  // There is no default, so a compiler that checks switches can point out a cargo without a case.
  // The bulk flag chooses between a heap and packed goods where a cargo can travel both ways.
  switch (model) {
    case Nenhum:
      return;
    case Batata:
      return bulk ? load.Heap(Lumps(), Color::Hex(0xD8B070), 0.9f)
                  : load.Sacks(Color::Hex(0xE8803A), Color::Hex(0xFFF0C0));
    case Repolho:
      return bulk ? load.Heap(Lumps(), Color::Hex(0x9CD068), 1.7f) : load.Pallets(CabbageCrates(), 0.55f);
    case Areia:
      return load.Heap(Grains(), Color::Hex(0xEDD298), 1.5f);
    case Brita:
      return load.Heap(Lumps(), Color::Hex(0xA4A6AA), 0.7f);
    case Terra:
      return load.Heap(Grains(), Palette::kRedEarth, 1.2f);
    case Empilhadeira:
      return load.Machines(BuildForklift, 3.6f);
    case Escavadeira:
      return load.Machines(BuildExcavator, 8);
    case Trator:
      return load.Machines(BuildFarmTractor, 4);
    case Bovino:
      return load.Herd(BuildZebu, {1.1f, 1.9f},
                       {Color::Hex(0xEDE8DE), Color::Hex(0xD8D2C8), Color::Hex(0xA9683C)});
    case Equinho:
      return load.Herd(BuildHorse, {1.1f, 2.6f},
                       {Color::Hex(0x7A4426), Color::Hex(0x3A2A22), Color::Hex(0xD9C9A8)});
    case Suino:
      return load.Herd(BuildPig, {0.75f, 1.45f}, {Color::Hex(0xF0B4A4), Color::Hex(0xE6A08E)});
    case Tijolo:
      return load.Pallets(Bricks(), 0.5f);
    case Frutas:
      return load.Pallets(FruitCrates(), 0.5f);
    case Caixas:
      return load.Pallets(Cartons(), 0.55f, {kWhite, Color::Grey(0.9f)});
    case Saco:
      return load.Sacks(Color::Hex(0xFFF6DE), Palette::kGreen);
    case Madeira:
      return load.Logs();
    case Marmore:
      return load.Blocks();
    case Carvao:
      return bulk ? load.Heap(Lumps(), Color::Hex(0x44444A), 1)
                  : load.Sacks(Color::Hex(0x4A4644), Palette::kRed);
    case Bebidas:
      return load.Pallets(BottleCrates(), 0.4f, {Palette::kRed, Palette::kAmber, Palette::kBlue});
    case Bobinas:
      return load.Coils();
  }
}

}  // namespace

// The name carries the enum's number, so renumbering the cargoes changes their names.
std::string CargoName(CargaEnum model) { return "Carga " + std::to_string(static_cast<int>(model)); }

void BuildCargo(MeshBuilder& kit, CargaEnum model, const Hold& hold) {
  Loader loader(kit, hold);
  kit.At(hold.floor, {}, [&] { Load(loader, model, hold.bulk); });
}

}  // namespace korvo
