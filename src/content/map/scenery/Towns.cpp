/*
 * Fills the towns of a zone by claiming plots of ground and raising models on them through the
 * shared Works. A plot once claimed turns down later claims that overlap it, so the order of the
 * steps in Build is an order of priority: the square, the water tower and the corner shops take
 * their ground before houses line the streets, and loose dressing and the skyline get what is
 * left. Choices are drawn from the one random stream of Works, so adding, removing or reordering a
 * draw changes what is built after it.
 */
#include "content/map/scenery/Towns.h"

#include "content/map/art/MapMaterials.h"
#include "content/map/models/Buildings.h"
#include "content/map/models/Harbour.h"
#include "content/map/models/Industry.h"
#include "content/modelling/Palette.h"

namespace korvo::mapping {
namespace {

using namespace Palette;
using MapMaterials::Plaster;

constexpr float kPavement = 3.4f;  // m
constexpr Color kFlagstones = Color::Hex(0xE4D4B8);
constexpr float kSqrtHalf = 0.7071f;
constexpr float kSwing = 1.6f;  // m
constexpr float kGarden = 3;    // m

// Returns a reference into a static table, so it stays valid after the call. Signs are picked with
// replacement: the same shop can turn up twice in one street.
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
    // Turns the whole frame about the middle, so one bench 8 m out is repeated at 30, 90, 150,
    // 210, 270 and 330 degrees.
    kit.At({}, Euler(0, 30 + 60.f * i, 0), [&] {
      kit.Tint(kWood).Box({0, 0.55f, 8}, {2, 0.08f, 0.5f}).Box({0, 0.9f, 8.27f}, {2, 0.35f, 0.06f});
      for (float x : {-0.8f, 0.8f}) Walls(kit.Tint(kConcrete), {x, 0, 8.05f}, {0.12f, 0.55f, 0.5f});
    });
  }
  return kit.Build();
}

class TownBuilder {
 public:
  // Keeps references to the works, the town and its character, so all of them must outlive the
  // builder. The limits are worked out once and stored by value.
  TownBuilder(Works& works, const TownLayout& town)
      : works(works),
        random(works.random),
        town(town),
        limits(PlotOf(works.layout, town)),
        character(town.character) {}

  void Build() {
    if (character.square) BuildSquare();
    // The tower stands in the middle of the last block's depth, on the last of the town's sides.
    // Its 8 m square is claimed now so that the lots built later leave it free.
    Spot tower = BlockFront(town.blocks - 1, town.sides.back()).Moved(0, -TownLayout::kBlockDepth / 2);
    works.Claim({tower, Vec2(4)});
    works.Raise(tower, [&](Site& site) { WaterTower(site, {town.name, "", kBlue, kWhite}); });
    // Goes through the junctions of the whole zone, not just this town's. Fits turns down the
    // corners outside the limits, so a corner is left to the town it lies in. The shops come
    // before the streets, whose lots would otherwise fill the corners.
    for (const Junction& junction : works.layout.junctions)
      if (works.layout.roads[junction.sideRoad].Urban(0))
        for (float hand : {-1.f, 1.f}) BuildCorner(CornerShop(junction, hand));
    for (int index = 0; index < std::ssize(works.layout.roads); ++index)
      for (Span span : works.layout.roads[index].urban)
        for (int side : {-1, 1}) LineStreet(index, span, side);
    // Dressing goes before the backyard trees because planting claims nothing: trees look for
    // claimed ground and keep off it, but a heap placed later could not tell that a tree was
    // there.
    for (Dressing dressing : character.dressing) Dress(dressing);
    PlantBackyards();
    if (town.sides.size() == 1) PlantPromenade(-town.sides[0]);
    if (character.skyline) RaiseSkyline();
  }

 private:
  /// On the main road's centre line, with the block behind it.
  Spot BlockFront(int block, int side) const {
    // Blocks are counted from 0 and centred on the town's place. With four blocks, block 0 lies
    // 1.5 block lengths before it and block 3 lies 1.5 after. The half turn below makes negative
    // distances ahead lead into the block.
    float along = town.place.along + (block + 0.5f - town.blocks / 2.f) * TownLayout::kBlockLength;
    return works.layout.MouthOf({town.place.road, along, side}).Moved(0, 0, 180);
  }

  void BuildSquare() {
    Spot front = BlockFront((town.blocks - 1) / 2, town.sides.front()).Moved(0, -9);
    works.Claim(Plot::Between(front, {-32, -58}, {32, 0}));
    works.Raise(front, [](Site& site) {
      // The same slab goes into the visible and the solid mesh, so wheels meet the paving where it
      // is drawn. It starts 1 m down and rises to 0.09 m, which hides its lower edge on uneven
      // ground.
      for (MeshBuilder* kit : {&site.body.Use(MapMaterials::Concrete(), kFlagstones), &site.solid})
        Cuboid(*kit, {0, -1, -15}, {54, 1.09f, 30.5f});
      // The solid shape of the bandstand, whose models go to the fixtures instead of this site.
      // Its place, 15 right and 14 back, and its radius of 3.6 m must match the square pushed
      // below and the plinth in Bandstand.
      Post(site.solid, {15, 0, -14}, 4, 3.6f, 8);
      site.At({0, 0, -28}, 0, [&] { Church(site, 1.15f); });
    });
    works.fixtures.squares.push_back(
        {front.Moved(15, -14), Bandstand(true), Bandstand(false), {front, Vec2(110)}});
    for (float ahead : {-4.f, -15.f, -26.f})
      for (float right : {-29.f, 29.f}) works.Plant(Species::Palm, front.ToWorld({right, 0, ahead}), 1.35f);
    works.Plant(works.land.look.roadsideTrees.front(), front.ToWorld({-17, 0, -13}), 1.15f);
  }

  // Tests the corners against the town's limits and the roads, and claims the plot last, so a plot
  // refused earlier takes no ground. The 0.3 m of slack lets through lots set exactly at the back
  // of the pavement: away from junctions a corner needs 3.1 m of clearance, near one 4.7 m. A true
  // result means that the ground is already taken for the caller.
  bool Fits(const Plot& plot) {
    for (Vec3 corner : plot.Corners())
      if (limits.DistanceTo(corner) > 0 ||
          works.land.NearRoads(corner).clearance < kPavement - 0.3f + Swing(corner))
        return false;
    return works.Claim(plot);
  }

  /// How much further back than the pavement a building stands: round a junction's corners it keeps clear of
  /// the rear of a long trailer, which swings out over the pavement as it follows the lorry round.
  float Swing(Vec3 place) const {
    for (const Junction& junction : works.layout.junctions)
      if (Distance(Flat(place), Flat(works.layout.SpotOf(junction.place).position)) <
          junction.alongThrough + 5)
        return kSwing;
    return 0;
  }

  /// Behind the pavement that runs round the corner, facing the middle of the junction.
  Spot CornerShop(const Junction& junction, float hand) const {
    // m each way from the middle of the kerb, whose ends come nearer the shop's front corners
    constexpr float kOut = (kPavement + 1.9f + kSwing) * kSqrtHalf;
    // The kerb must hold at least one point. The shop is pushed out by the same amount on both
    // axes: 3.4 + 1.9 + 1.6 = 6.9 m along the diagonal, or about 4.88 m each way. The hand mirrors
    // both the sideways offset and the 45 degree turn.
    Vec2 kerb = junction.kerb[junction.kerb.size() / 2];
    return works.layout.MouthOf(junction.place).Moved(hand * (kerb.x + kOut), kerb.y + kOut, 180 + 45 * hand);
  }

  /// A shop that faces the middle of the junction.
  void BuildCorner(const Spot& front) {
    Vec3 size{8.5f, Height(true, true), 9};
    if (!Fits(Plot::Between(front, {-size.x / 2, -size.z}, {size.x / 2, 0}))) return;
    works.Raise(front, [&](Site& site) {
      Cuboid(site.trim.Use(MapMaterials::Concrete(), kFlagstones), {0, -0.4f, -1.6f},
             {size.x + 1.5f, 0.48f, 6});
      Shop(site, size, ShopSign(random), character.building, Paint());
    });
  }

  Color Paint() { return character.paints.empty() ? HousePaint(random) : random.Pick(character.paints); }

  /// Of the walls, in whole storeys: the high street has the taller houses.
  float Height(bool highStreet, bool shop) {
    // The upper bound is exclusive, hence the + 1. With one to three storeys, a high street
    // building is raised to three half of the time, whatever was drawn first. A shop of three
    // storeys then gets 9 + 0.2 + 0.8 = 10 m.
    int storeys = random.Range(character.fewestStoreys, character.mostStoreys + 1);
    if (highStreet && random.Chance(0.5f)) storeys = character.mostStoreys;
    return storeys * 3.f + 0.2f + (shop ? 0.8f : 0);
  }

  /// Builds beside the street from `place` on, if there is room, and returns how far along it to move.
  float BuildLot(Roadside place) {
    bool highStreet = place.road == town.place.road;
    // Side streets get towers at 55% of the high street's rate. A lot that becomes a tower draws
    // nothing for the shop, and only plain houses off the high street have a garden.
    bool tower = random.Chance(character.towers * (highStreet ? 1 : 0.55f));
    bool shop = !tower && random.Chance(highStreet ? 0.7f : character.shops);
    Vec3 size = tower ? Vec3(random.Range(18.f, 26.f), random.Range(16.f, highStreet ? 62.f : 36.f),
                             random.Range(15.f, 20.f))
                      : Vec3(random.Range(9.f, 13.5f), Height(highStreet, shop), random.Range(7.5f, 10.f));
    float garden = tower || shop || highStreet ? 0 : kGarden;
    // The width includes the gap to the neighbours. A 10 m house on a side street takes 16 m: its
    // centre lies 8 m past the given place, its plot reaches 7.9 m each way so that adjoining
    // plots do not overlap, and 16 is returned.
    float width = size.x + (highStreet ? 1.3f : 6);
    place.along += width / 2;
    Spot front =
        works.layout.SpotOf(place).Moved(works.layout.roads[place.road].HalfWidth(place.along), 0, -90);
    Spot lot = front.Moved(0, -kPavement - Swing(front.position));
    // A refused lot moves on by only 3 m, and the next call draws new sizes, so a narrower
    // building may still fit the gap. The plot covers the garden as well, with the house raised
    // behind it.
    if (!Fits(Plot::Between(lot, {0.1f - width / 2, -garden - size.z}, {width / 2 - 0.1f, 0}))) return 3;
    works.Raise(lot.Moved(0, -garden), [&](Site& site) {
      Color paint = Paint();
      if (tower) return Tower(site, size, Lerp(paint, kWhite, 0.35f));
      if (shop) return Shop(site, size, ShopSign(random), character.building, paint);
      House(site, size, paint, character.building);
      if (garden > 0) GardenWall(site, width - 0.3f, garden - 0.2f, Lerp(paint, kWhite, 0.4f));
    });
    return width;
  }

  void LineStreet(int road, Span span, int side) {
    // The span is tested 1 m in from its start, to decide whether this town lines it at all.
    if (limits.DistanceTo(works.layout.roads[road].At(span.from + 1, 0)) > 0) return;  // another town's
    // BuildLot returns 3 or a full width, never zero, so the loop ends.
    for (float along = span.from; along < span.to;) along += BuildLot({road, along, side});
  }

  void PlantBackyards() {
    // The plot's area is four times the product of its half sizes, so this makes one try for each
    // 680 m². Tries on roads, pavements or claimed ground are dropped, not repeated, so dense
    // towns get fewer trees.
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

  /// A free place in the town, on the ground and so far clear of the paving; none after many tries.
  std::optional<Spot> Vacancy(Vec2 half, float clearance) {
    for (int attempt = 0; attempt < 40; ++attempt) {
      Spot spot = limits.center.Moved(random.Range(-1.f, 1.f) * limits.half.x,
                                      random.Range(-1.f, 1.f) * limits.half.y, random.Range(0, 4) * 90.f);
      Plot plot{spot, half};
      // All over, so that a long plot does not straddle a street.
      bool clear = true;
      // Tests a grid of nine by nine points, edges included. For a half length of 26 m they lie
      // 6.5 m apart.
      for (float x = -1; x <= 1 && clear; x += 0.25f)
        for (float z = -1; z <= 1 && clear; z += 0.25f) {
          Vec3 point = spot.ToWorld({x * half.x, 0, z * half.y});
          clear = limits.DistanceTo(point) <= 0 && works.land.NearRoads(point).clearance >= clearance;
        }
      if (!clear) continue;
      // Claimed only after the whole grid has passed, so failed attempts leave no claims behind. A
      // returned spot already owns its ground and must not be claimed again.
      if (!works.Claim(plot)) continue;
      spot.position = works.land.OnGround(spot.position);
      return spot;
    }
    return std::nullopt;
  }

  /// Scatters what the town lives on about its backyards and lots.
  void Dress(Dressing dressing) {
    struct Kind {
      int count;
      Vec2 half;  ///< m
      std::function<void(Site&)> build;
    };
    auto heap = [](Color colour) {
      // Captures the colour by value, since the parameter is gone by the time the builder runs.
      return [colour](Site& site) { Heap(site, {}, site.random.Range(4.f, 6.5f), colour); };
    };
    const Kind kinds[] = {
        {2, {26, 8}, [](Site& site) { SiloRow(site, site.random.Range(2, 4)); }},
        {6, {2, 3}, Tractor},
        {5, {6, 6}, heap(Color::Hex(0xB9B45A))},
        {6, {4, 2}, [](Site& site) { Pallets(site, Decal::Sacks, Color::Hex(0xD9B48C)); }},
        {8, {3, 4.5f}, LogPile},
        {5, {7, 7}, heap(kSand)},
        {3,
         {14, 7},
         [](Site& site) {
           Heap(site, {11, 0, 0}, 6, kSand);
           Conveyor(site, {-11, 0.8f, 0}, {9, 8, 0});
           Heap(site, {-12, 0, 0}, 3, kRock);
         }},
        {4,
         {8, 6},
         [](Site& site) {
           Corral(site, {15, 11});
         }},
        {7, {5, 7}, Containers},
        {2, {21, 9}, DockCrane},
        {6, {3, 4.5f}, LogPile},
    };
    // The enum's value is the row number, so the rows must stay in the order of Dressing.
    const Kind& kind = kinds[static_cast<int>(dressing)];
    bool quayside = dressing == Dressing::Containers || dressing == Dressing::Cranes;
    // A town with houses on one side only has its shore across the road, so these two go there in
    // a row instead of being scattered.
    if (quayside && town.sides.size() == 1)
      return DressQuay(kind.half, kind.build, dressing == Dressing::Cranes);
    for (int i = 0; i < kind.count; ++i)
      if (std::optional<Spot> spot = Vacancy(kind.half, kPavement + 1)) works.Raise(*spot, kind.build);
  }

  /// Along the shore across the high street from the town: containers stacked and cranes over the water.
  void DressQuay(Vec2 half, const std::function<void(Site&)>& build, bool cranes) {
    int side = -town.sides[0];
    Spot middle = works.layout.CenterOf(town);
    float pitch = cranes ? 90 : 16, away = cranes ? 26 : 22;
    // Keeps 20 m off both ends. For a half length of 200 m, cranes are tried at -180, -90, 0 and
    // 90, and containers at 23 places 16 m apart. Places too near the water or a road, or already
    // claimed, are left empty.
    for (float ahead = -town.HalfLength() + 20; ahead < town.HalfLength() - 20; ahead += pitch) {
      Spot spot = middle.Moved(side * away, ahead, side > 0 ? 0 : 180);
      if (works.land.Inland(spot.position) < (cranes ? 5 : 10) ||
          works.land.NearRoads(spot.position).clearance < 8 || !works.Claim({spot, half}))
        continue;
      spot.position = works.land.OnGround(spot.position);
      works.Raise(spot, build);
    }
  }

  /// The rest of the city, beyond the streets that can be driven.
  void RaiseSkyline() {
    for (int i = 0; i < 170; ++i) {
      Spot spot = limits.center.Moved(random.Range(-420.f, 420.f), random.Range(-1.5f, 1.5f) * limits.half.y);
      // The height is taken at the middle alone, so the tower is sunk by 1 m to keep its base in
      // the ground where the land falls away.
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
  const TownCharacter& character;
};

}  // namespace

// Towns share the claims and the random stream, so each one depends on those built before it.
void BuildTowns(Works& works) {
  for (const TownLayout& town : works.layout.towns) TownBuilder(works, town).Build();
}

}  // namespace korvo::mapping
