#include "content/map/scenery/Towns.h"

#include "content/map/art/MapMaterials.h"
#include "content/map/models/Buildings.h"
#include "content/map/models/Industry.h"
#include "content/modelling/Palette.h"

namespace korvo::mapping {
namespace {

using namespace Palette;
using MapMaterials::Plaster;

constexpr float kPavement = 3.4f;  // m
constexpr Color kFlagstones = Color::Hex(0xE4D4B8);
constexpr float kSqrtHalf = 0.7071f;
constexpr float kGarden = 3;  // m

const Lettering& ShopSign(Random& random) {
  static const Lettering kSigns[] = {{"PADARIA", "Pão quente", Color::Hex(0xC8742A), kWhite},
                                     {"FARMÁCIA", "", kGreen, kWhite},
                                     {"MERCEARIA", "Secos e molhados", kRed, kWhite},
                                     {"AUTOPEÇAS", "", kBlue, kWhite},
                                     {"BAR DO ZÉ", "Petiscos", kAmber, kCharcoal},
                                     {"HOTEL", "Pouso do Viajante", Color::Hex(0x7A3E8C), kWhite},
                                     {"SORVETERIA", "", Color::Hex(0xE0609A), kWhite},
                                     {"AGROPECUÁRIA", "", Color::Hex(0x5C8A2C), kWhite},
                                     {"AÇOUGUE", "", Color::Hex(0xA02C2C), kWhite},
                                     {"LANCHONETE", "Pastel e caldo de cana", Color::Hex(0x1F94B0), kWhite}};
  return random.Pick(kSigns);
}

Model Bandstand(bool withBenches) {
  MeshBuilder kit;
  kit.uvScale = 1 / Batch::kTextureSize;
  kit.Use(Plaster(), kBlue).Lathe({{3.6f, 0}, {3.6f, 1.1f}, {0, 1.1f}}, 8);
  kit.Use(MapMaterials::RoofTiles(), Color::Hex(0xDC7040)).Lathe({{0, 4}, {4.3f, 4}, {0, 6.2f}}, 8);
  for (Vec2 corner : Circle({}, 3.3f, withBenches ? 8 : 4))
    Post(kit.Use(Plaster(), kWhitewash), {corner.x, 1, corner.y}, 3, 0.13f);
  for (int i = 0; withBenches && i < 6; ++i) {
    kit.At({}, Euler(0, 30 + 60.f * i, 0), [&] {
      kit.Tint(kWood).Box({0, 0.55f, 8}, {2, 0.08f, 0.5f}).Box({0, 0.9f, 8.27f}, {2, 0.35f, 0.06f});
      for (float x : {-0.8f, 0.8f}) Walls(kit.Tint(kConcrete), {x, 0, 8.05f}, {0.12f, 0.55f, 0.5f});
    });
  }
  return kit.Build();
}

class TownBuilder {
 public:
  TownBuilder(Works& works, const TownLayout& town)
      : works(works),
        random(works.random),
        town(town),
        limits(PlotOf(works.layout, town)),
        city(works.layout.landscape == Landscape::City) {}

  void Build() {
    BuildSquare();
    Spot tower = BlockFront(town.blocks - 1, town.sides.back()).Moved(0, -TownLayout::kBlockDepth / 2);
    works.Claim({tower, Vec2(4)});
    works.Raise(tower, [&](Site& site) { WaterTower(site, {town.name, "", kBlue, kWhite}); });
    for (const Junction& junction : works.layout.junctions)
      if (works.layout.roads[junction.sideRoad].Urban(0))
        for (float hand : {-1.f, 1.f}) BuildCorner(CornerShop(junction, hand));
    for (int index = 0; index < std::ssize(works.layout.roads); ++index)
      for (Span span : works.layout.roads[index].urban)
        for (int side : {-1, 1}) LineStreet(index, span, side);
    PlantBackyards();
    if (town.sides.size() == 1) PlantPromenade(-town.sides[0]);
    if (city) RaiseSkyline();
  }

 private:
  /// On the main road's centre line, with the block behind it.
  Spot BlockFront(int block, int side) const {
    float along = town.place.along + (block + 0.5f - town.blocks / 2.f) * TownLayout::kBlockLength;
    return works.layout.MouthOf({town.place.road, along, side}).Moved(0, 0, 180);
  }

  void BuildSquare() {
    Spot front = BlockFront((town.blocks - 1) / 2, town.sides.front()).Moved(0, -9);
    works.Claim(Plot::Between(front, {-32, -58}, {32, 0}));
    works.Raise(front, [](Site& site) {
      for (MeshBuilder* kit : {&site.body.Use(MapMaterials::Concrete(), kFlagstones), &site.solid})
        Cuboid(*kit, {0, -1, -15}, {54, 1.09f, 30.5f});
      Post(site.solid, {15, 0, -14}, 4, 3.6f, 8);
      site.At({0, 0, -28}, 0, [&] { Church(site, 1.15f); });
    });
    works.fixtures.squares.push_back(
        {front.Moved(15, -14), Bandstand(true), Bandstand(false), {front, Vec2(110)}});
    for (float ahead : {-4.f, -15.f, -26.f})
      for (float right : {-29.f, 29.f}) works.Plant(Species::Palm, front.ToWorld({right, 0, ahead}), 1.35f);
    works.Plant(works.land.look.roadsideTrees.front(), front.ToWorld({-17, 0, -13}), 1.15f);
  }

  bool Fits(const Plot& plot) {
    for (Vec3 corner : plot.Corners())
      if (limits.DistanceTo(corner) > 0 || works.land.NearRoads(corner).clearance < Setback(corner))
        return false;
    return works.Claim(plot);
  }

  /// From the paving's edge: behind the pavement, and round a junction's corners also clear of the rear of a
  /// long trailer, which swings out over the pavement as it follows the lorry round.
  float Setback(Vec3 place) const {
    for (const Junction& junction : works.layout.junctions)
      if (Distance(Flat(place), Flat(works.layout.SpotOf(junction.place).position)) <
          junction.alongThrough + 5)
        return kPavement + 1.5f;
    return kPavement - 0.3f;
  }

  /// Behind the pavement that runs round the corner, facing the middle of the junction.
  Spot CornerShop(const Junction& junction, float hand) const {
    constexpr float kOut = (kPavement + 0.3f) * kSqrtHalf;  // m each way from the kerb
    Vec2 kerb = junction.kerb[junction.kerb.size() / 2];
    return works.layout.MouthOf(junction.place).Moved(hand * (kerb.x + kOut), kerb.y + kOut, 180 + 45 * hand);
  }

  /// A shop that faces the middle of the junction.
  void BuildCorner(const Spot& front) {
    Vec3 size{11.5f, city || random.Chance(0.5f) ? 7.f : 4.f, 9};
    if (!Fits(Plot::Between(front, {-size.x / 2, -size.z}, {size.x / 2, 0}))) return;
    works.Raise(front, [&](Site& site) {
      Cuboid(site.trim.Use(MapMaterials::Concrete(), kFlagstones), {0, -0.4f, -1.6f},
             {size.x + 1.5f, 0.48f, 6});
      Shop(site, size, ShopSign(random));
    });
  }

  /// Builds beside the street from `place` on, if there is room, and returns how far along it to move.
  float BuildLot(Roadside place) {
    bool highStreet = place.road == town.place.road;
    bool tower = city && random.Chance(highStreet ? 0.8f : 0.45f);
    bool shop = !tower && random.Chance(highStreet ? 0.7f : city ? 0.4f : 0.06f);
    Vec3 size = tower ? Vec3(random.Range(18.f, 26.f), random.Range(16.f, highStreet ? 62.f : 36.f),
                             random.Range(15.f, 20.f))
                      : Vec3(random.Range(9.f, 13.5f),
                             (random.Chance(highStreet ? 0.4f : 0.12f) ? 6.2f : 3.2f) + (shop ? 0.8f : 0),
                             random.Range(7.5f, 10.f));
    float garden = tower || shop || highStreet ? 0 : kGarden;
    float width = size.x + (highStreet ? 1.3f : 6);
    place.along += width / 2;
    Spot lot = works.layout.SpotOf(place).Moved(
        works.layout.roads[place.road].HalfWidth(place.along) + kPavement, 0, -90);
    if (!Fits(Plot::Between(lot, {0.1f - width / 2, -garden - size.z}, {width / 2 - 0.1f, 0}))) return 3;
    works.Raise(lot.Moved(0, -garden), [&](Site& site) {
      Color paint = HousePaint(random);
      if (tower) return Tower(site, size, Lerp(paint, kWhite, 0.35f));
      if (shop) return Shop(site, size, ShopSign(random));
      House(site, size, paint);
      if (garden > 0) GardenWall(site, width - 0.3f, garden - 0.2f, Lerp(paint, kWhite, 0.4f));
    });
    return width;
  }

  void LineStreet(int road, Span span, int side) {
    if (limits.DistanceTo(works.layout.roads[road].At(span.from + 1, 0)) > 0) return;  // another town's
    for (float along = span.from; along < span.to;) along += BuildLot({road, along, side});
  }

  void PlantBackyards() {
    for (int i = 0, count = static_cast<int>(limits.half.x * limits.half.y / 170); i < count; ++i) {
      Vec3 place = limits.center.ToWorld(
          {random.Range(-1.f, 1.f) * limits.half.x, 0, random.Range(-1.f, 1.f) * limits.half.y});
      if (works.land.NearRoads(place).clearance < kPavement + 2 || works.Claimed(place, 2.5f)) continue;
      works.Plant(
          random.Pick(random.Chance(0.5f) ? works.land.look.roadsideTrees : works.land.look.woodTrees), place,
          0.9f);
    }
  }

  void PlantPromenade(int side) {
    for (float ahead = -limits.half.y; ahead < limits.half.y; ahead += 16)
      works.Plant(Species::Palm, works.layout.CenterOf(town).ToWorld({side * 11.f, 0, ahead}));
  }

  /// The rest of the city, beyond the streets that can be driven.
  void RaiseSkyline() {
    for (int i = 0; i < 170; ++i) {
      Spot spot = limits.center.Moved(random.Range(-420.f, 420.f), random.Range(-1.5f, 1.5f) * limits.half.y);
      spot.position = works.land.OnGround(spot.position) - kUp;
      if (!works.land.Vacant(spot.position, 42) || !works.Claim({spot, Vec2(24)})) continue;
      Vec3 size{random.Range(18.f, 30.f), random.Range(28.f, 85.f), random.Range(16.f, 24.f)};
      works.Raise(spot, [&](Site& site) { Tower(site, size, Lerp(HousePaint(random), kWhite, 0.5f)); });
    }
  }

  Works& works;
  Random& random;
  const TownLayout& town;
  const Plot limits;
  const bool city;
};

}  // namespace

void BuildTowns(Works& works) {
  for (const TownLayout& town : works.layout.towns) TownBuilder(works, town).Build();
}

}  // namespace korvo::mapping
