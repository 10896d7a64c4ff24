/*
 * Plants the land along the country roads and scatters flat trees over the hills beyond.
 * BuildCountryside takes each side of a road in turn, sows a row of fields and then plants the
 * verge. A Field works in cell coordinates, which At turns into places on the ground; Owns decides
 * which cells it may fill, and Free where a single thing may stand. Houses claim their plots as
 * they are raised, and later planting keeps off them. The draws come from one shared random
 * source, so an added or moved draw changes what follows. MakeFarWoods has a source of its own.
 */
#include "content/map/scenery/Countryside.h"

#include "content/map/art/Foliage.h"
#include "content/map/art/MapMaterials.h"
#include "content/map/models/Buildings.h"
#include "content/map/models/Industry.h"
#include "content/modelling/Palette.h"

namespace korvo::mapping {
namespace {

// Six cells of 26 m take 156 m, which leaves 12 m of the 168 m free between one field and the
// next.
constexpr float kFieldLength = 168, kHeadland = 12;  // m
constexpr float kCellLength = 26, kCellDepth = 20;   // m
constexpr int kCellsAlong = 6, kCellsAway = 5;
constexpr float kFirstFurrow = Land::kFenceLine + 2.5f;  // m from the road's edge

/// A strip of land along one side of a road, beyond the fence. Places in it are (cells along, cells away).
class Field {
 public:
  Field(Works& works, const Road& road, float start, int side)
      : works(works), land(works.land), random(works.random), road(road), start(start), side(side) {}

  void Sow(Crop crop) {
    switch (crop) {
      case Crop::Soy:
        return Cover(MapMaterials::CropRows(), 0.6f, Color::Hex(0x62A83A));
      case Crop::RipeSoy:
        return Cover(MapMaterials::CropRows(), 0.6f, Color::Hex(0xE8C457));
      case Crop::Ploughed:
        return Cover(MapMaterials::CropRows(), 0.4f, Color::Hex(0xB86A42));
      case Crop::Cane:
        return Stand(3.9f, kWhite, Color::Hex(0x96C04E));
      case Crop::Maize:
        return Stand(2.5f, Color::Hex(0xFFE6A0), Color::Hex(0xB4B44C));
      case Crop::Coffee:
        // The bare earth goes under the rows, which stand a quarter of a cell, or 5 m, apart.
        Cover(MapMaterials::Earth(), 0.3f, Color::Hex(0x9A5234));
        return Rows(MapMaterials::CoffeeRow(), 0.1f, 0.25f, 3.2f, 11);
      case Crop::Plantation:
        // With a pitch of 3 cells only two rows fit, at 0.9 and 3.9 cells, 18 m and 78 m into the
        // field. The trees planted below stand in front of the first.
        Rows(MapMaterials::PlantationWall(), 0.9f, 3, 26, 56);
        // Trees stand 0.36 cells, about 9 m, apart. The second line is shifted along by 0.15
        // cells, so its trees show through the gaps of the first.
        for (float along = 0; along < kCellsAlong; along += 0.36f)
          for (float away : {0.f, 0.45f}) Tree(Species::Eucalyptus, At(along + away / 3, away));
        // These hide the cut ends of the flat rows.
        for (float end : {0.f, 1.f * kCellsAlong}) Tree(Species::Eucalyptus, At(end, 0.88f), 1.25f);
        return;
      case Crop::Wood:
        for (int i = 0; i < 34; ++i) Tree(random.Pick(land.look.woodTrees), Anywhere(3.5f));
        return;
      case Crop::Pasture:
        return Graze();
      case Crop::Rocks:
        return Strew();
      case Crop::Suburb:
        return Settle();
    }
  }

 private:
  // Takes fractions of a cell as well as whole ones. At along 1 and away 2 the place is 26 m past
  // the start and 40 m beyond the first furrow. The offset follows the road's width at that
  // station, so the field's edge moves out where the road widens.
  Vec3 At(float along, float away) const {
    float station = start + along * kCellLength;
    return land.OnGround(
        road.At(station, side * (road.HalfWidth(station) + kFirstFurrow + away * kCellDepth)));
  }

  // The depth is in cells. The first draw has a statement of its own because C++ does not fix the
  // order in which call arguments are evaluated.
  Vec3 Anywhere(float depth) {
    float along = random.Range(0.f, 1.f * kCellsAlong);
    return At(along, random.Range(0.f, depth));
  }

  // The margin counts twice: as distance beyond the fence line and as distance from claimed plots.
  bool Free(Vec3 place, float margin) const {
    return land.Vacant(place, Land::kFenceLine + margin) && !works.Claimed(place, margin);
  }

  /// Whether the cell is this field's: free, not folded over inside a bend, and no nearer to another road.
  bool Owns(int along, int away) const {
    // Cells outside the grid count as not owned, so callers may ask about a neighbour without
    // checking the range first.
    if (along < 0 || along >= kCellsAlong || away < 0 || away >= kCellsAway) return false;
    // Inside a bend the far edge shrinks as the strip fans inwards. Under 11.7 m, 45% of a cell's
    // length, the cell is left out.
    if (Distance(At(along, away + 1), At(along + 1, away + 1)) < kCellLength * 0.45f) return false;
    for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
      // A corner two cells out lies more than 40 m from this field's road, so a remoteness under
      // 40 means that another road is nearer. All four corners must pass.
      Vec3 place = At(along + corner.x, away + corner.y);
      if (!land.Vacant(place, Land::kFenceLine + 1) ||
          land.Remoteness(place) < (away + corner.y) * kCellDepth)
        return false;
    }
    return true;
  }

  void EachCell(const std::function<void(int along, int away)>& visit) const {
    for (int along = 0; along < kCellsAlong; ++along)
      for (int away = 0; away < kCellsAway; ++away)
        if (Owns(along, away)) visit(along, away);
  }

  /// A blanket `height` above the ground, with furrows that run away from the road.
  void Cover(const MaterialPtr& material, float height, Color colour, bool tucked = true) {
    constexpr float kTextureSize = 6;  // m
    EachCell([&](int along, int away) {
      std::vector<Vertex> corners;
      for (auto [x, y] :
           {std::pair(along, away), {along, away + 1}, {along + 1, away + 1}, {along + 1, away}}) {
        Vec3 place = At(x, y);
        // The outer edge of the field comes down to 5 cm, so the blanket slopes to the ground
        // instead of ending in mid-air. A tall crop passes false, as its walls of stalks close the
        // sides.
        bool rim = tucked && (x == 0 || x == kCellsAlong || y == 0 || y == kCellsAway);
        // Texture coordinates count from the field's start and the shade comes from the place, so
        // cells that share a corner agree there and no seam shows.
        corners.push_back({place + kUp * (rim ? 0.05f : height), land.Normal(place, 8),
                           Vec2(x * kCellLength, y * kCellDepth) / kTextureSize,
                           colour.Shaded(0.9f + 0.2f * Noise(place.x / 45 + 300, place.z / 45 + 300))});
      }
      // The corners run the other way round when the field lies on the other side of the road, so
      // the triangles are wound in reverse to face upwards on both.
      works.Fields(corners[0].position)
          .Use(material)
          .Add(corners,
               side > 0 ? std::vector<uint32_t>{0, 2, 1, 0, 3, 2} : std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
    });
  }

  /// An upright picture of plants, lit as the ground is.
  void Hedge(const MaterialPtr& plants, Vec2 from, Vec2 to, float height, float textureLength,
             Color tint = kWhite) {
    // The foot is sunk 25 cm to hide gaps where the ground dips between the two ends.
    Vec3 a = At(from.x, from.y) - kUp * 0.25f, b = At(to.x, to.y) - kUp * 0.25f, up = kUp * height;
    // Along and away can be added because a hedge runs along just one of them. The picture then
    // carries on from one cell's hedge to the next.
    auto u = [&](Vec2 place) { return (place.x * kCellLength + place.y * kCellDepth) / textureLength; };
    works.Fields(a).Use(plants).Add({{a, kUp, {u(from), 0.03f}, tint},
                                     {a + up, kUp, {u(from), 0.98f}, tint},
                                     {b + up, kUp, {u(to), 0.98f}, tint},
                                     {b, kUp, {u(to), 0.03f}, tint}},
                                    {0, 1, 2, 0, 2, 3});
  }

  /// A tall crop: a blanket with walls of stalks round it.
  void Stand(float height, Color tint, Color top) {
    // The top lies well below the tips of the stalks: for cane of 3.9 m it is at about 2.4 m, so
    // the walls stand out above it.
    Cover(MapMaterials::CropRows(), height * 0.62f, top, false);
    EachCell([&](int x, int y) {
      auto wall = [&](Vec2 from, Vec2 to) {
        Hedge(MapMaterials::CaneWall(), from, to, height, height * 2, tint);
      };
      // The two nearest lines of cells get a front wall even when the cell before them is owned,
      // which gives depth to the view from the road. Other walls stand only where the neighbour is
      // not owned, so no shared edge is drawn twice.
      if (y < 2 || !Owns(x, y - 1)) wall({x, y}, {x + 1, y});
      if (!Owns(x, y + 1)) wall({x, y + 1}, {x + 1, y + 1});
      if (!Owns(x - 1, y)) wall({x, y}, {x, y + 1});
      if (!Owns(x + 1, y)) wall({x + 1, y}, {x + 1, y + 1});
    });
  }

  /// Rows along the road, the first `first` cells away and then every `pitch` cells.
  void Rows(const MaterialPtr& plants, float first, float pitch, float height, float textureLength) {
    // A row belongs to the cell it runs through: one at 3.9 is tested against cell 3. It breaks
    // off where that cell is not owned.
    for (float away = first; away < kCellsAway; away += pitch)
      for (int along = 0; along < kCellsAlong; ++along)
        if (Owns(along, static_cast<int>(away)))
          Hedge(plants, {along, away}, {along + 1, away}, height, textureLength);
  }

  // A tree without room is dropped, not moved, so the counts in the callers are upper limits.
  void Tree(Species species, Vec3 place, float scale = 1) {
    if (Free(place, 1)) works.Plant(species, place, scale);
  }

  void Graze() {
    // The middle of the herd stays at least one cell from either end of the field.
    float herd = random.Range(1.f, kCellsAlong - 1.f);
    for (int i = 0, head = land.layout.landscape == Landscape::Ranch ? 22 : 8; i < head; ++i) {
      // The spread grows with the herd: 22 head reach 2.2 cells, about 57 m, either way and 8 head
      // about 21 m. Some may pass the field's end, so each place is tested on its own.
      float along = herd + random.Range(-1.f, 1.f) * head / 10;
      Vec3 place = At(along, random.Range(0.f, 0.9f));
      // A normal with y above 0.96 means a slope of less than about 16 degrees.
      if (Free(place, 2) && land.Normal(place, 2).y > 0.96f)
        works.Raise({place, random.Range(0.f, 360.f)}, Cow);
    }
    for (int i = 0; i < 11; ++i) Tree(random.Pick(land.look.woodTrees), Anywhere(kCellsAway));
    for (int i = 0; i < 4; ++i) {  // termite mounds
      Vec3 place = Anywhere(2);
      if (!Free(place, 1)) continue;
      // The profile begins half a metre underground, so the mound shows no gap on a slope.
      works.Raise({place}, [&](Site& site) {
        site.trim.Use(MapMaterials::Earth(), land.look.earth)
            .Lathe({{0.9f, -0.5f}, {0.5f, 0.7f}, {0.1f, 1.3f}}, 5);
      });
    }
  }

  void Strew() {
    for (int i = 0; i < 8; ++i) {
      Vec3 place = Anywhere(3);
      float size = random.Range(1.2f, 4.5f);
      // The rock's size is its margin, so a large one keeps further from the fence and from
      // claimed plots.
      if (!Free(place, size)) continue;
      works.Raise({place, random.Range(0.f, 360.f)}, [&](Site& site) {
        std::vector<std::vector<Vec3>> rings;
        // Three rings of five points, the lowest below ground. Each point is scaled by its own
        // draw, which makes the rock uneven; at size 4 the lowest ring lies between about 1.9 m
        // and 2.9 m down.
        for (Vec2 level : {Vec2(1, -0.6f), Vec2(0.95f, 0.4f), Vec2(0.45f, 0.9f)}) {
          auto& ring = rings.emplace_back();
          for (Vec2 point : Circle({}, level.x, 5))
            ring.push_back(Vec3(point.x, level.y, point.y) * (size * random.Range(0.8f, 1.2f)));
        }
        site.body.Use(MapMaterials::Earth(), land.look.rock.Shaded(random.Range(1.f, 1.25f))).Loft(rings);
      });
    }
    for (int i = 0; i < 9; ++i) Tree(random.Pick(land.look.roadsideTrees), Anywhere(kCellsAway));
  }

  void Settle() {
    if (land.Inland(At(kCellsAlong / 2.f, 0)) < 50) return;  // houses would hide the sea
    for (float away : {0.1f, 1.4f, 2.8f}) {
      // Houses in the front row stand 16 to 27 m apart. The upper limit grows with depth, up to
      // about 50 m in the last row, so the suburb thins out away from the road.
      for (float along = 0.3f; along < kCellsAlong; along += random.Range(0.62f, 1.f + away / 3)) {
        Spot front{At(along, away), road.SpotAt(start + along * kCellLength).yaw - 90.f * side};
        Vec3 size{random.Range(9.f, 13.f), random.Chance(0.35f) ? 6.2f : 3.2f, 8};
        // The plot reaches back from the front of the house, which is why z runs from -8 to 0.
        Plot plot = Plot::Between(front, {-size.x / 2, -size.z}, {size.x / 2, 0});
        // Claim comes last, as it takes the ground: a house turned down for its slope or its
        // margin must not leave a claim behind.
        if (!Free(plot.center.position, 5) || land.Normal(front.position, 5).y < 0.96f || !works.Claim(plot))
          continue;
        works.Raise(front, [&](Site& site) { House(site, size, HousePaint(random)); });
      }
    }
    // After the houses, so that the trees keep off the plots just claimed.
    for (int i = 0; i < 12; ++i) Tree(random.Pick(land.look.woodTrees), Anywhere(4));
  }

  Works& works;
  const Land& land;
  Random& random;
  const Road& road;
  float start;  ///< m along the road
  int side;
};

/// Trees, bushes and tall grass between the road and the fence.
void PlantVerge(Works& works, const Road& road, int side) {
  const Land& land = works.land;
  Random& random = works.random;
  // Gives a place at a random distance from the road's edge, or nothing if the land there is
  // taken. The trees ask for 8 to 13 m, so the place must be vacant to 7.5 m and about 2.7 m from
  // claimed ground. Testing against the land also keeps them off other roads that pass close by.
  auto place = [&](float along, float nearest, float farthest) -> std::optional<Vec3> {
    Vec3 point = road.At(along, side * (road.HalfWidth(along) + random.Range(nearest, farthest)));
    return land.Vacant(point, nearest - 0.5f) && !works.Claimed(point, nearest / 3) ? std::optional(point)
                                                                                    : std::nullopt;
  };
  for (float along = 0; along < road.Length(); along += random.Range(12.f, 62.f))
    if (auto point = place(along, 8, 13)) works.Plant(random.Pick(land.look.roadsideTrees), *point);
  for (float along = 0; along < road.Length(); along += random.Range(5.f, 30.f))
    if (auto point = place(along, 7, 16)) works.Plant(Species::Bush, *point, random.Range(0.6f, 1.2f));
  for (float along = 0; along < road.Length(); along += random.Range(0.5f, 4.5f))
    if (auto point = place(along, 3, 12))
      works.PlantTuft(*point, Lerp(land.look.grass, land.look.dryGrass, random.Value()).Shaded(1.12f));
}

}  // namespace

void BuildCountryside(Works& works) {
  for (const Road& road : works.layout.roads) {
    // Judged by the start of the road alone: a road that begins in a town gets neither fields nor
    // verge.
    if (road.Urban(0)) continue;
    for (int side : {-1, 1}) {
      // Only whole fields are laid. A road of 180 m or less has none, but still gets its verge.
      for (float start = kHeadland; start + kFieldLength < road.Length(); start += kFieldLength)
        Field(works, road, start, side).Sow(works.random.Pick(works.land.look.crops));
      PlantVerge(works, road, side);
    }
  }
}

// Walks a grid of 27 m squares and tries one tree in each. The seed is the zone's index, so a zone
// has the same woods each time it is made.
Scenery MakeFarWoods(const Land& land) {
  constexpr float kSpacing = 27, kNearest = 135, kFarthest = 520;  // m
  Batch woods(256, {.distance = 850, .layer = Layers::kDetail, .group = Group::Woods});
  Random random(land.layout.index);
  for (float z = land.extent.min.z; z < land.extent.max.z; z += kSpacing) {
    for (float x = land.extent.min.x; x < land.extent.max.x; x += kSpacing) {
      // The braces fix the order of the two draws, x before z, which call parentheses would not.
      Vec3 place = Vec3{x + random.Range(0.f, kSpacing), 0, z + random.Range(0.f, kSpacing)};
      float remoteness = land.Remoteness(place);
      // Close to the roads a place is passed over if its clearance is less than kReach.
      if (remoteness > kFarthest || (remoteness < kNearest && land.Near(place).clearance < Land::kReach))
        continue;
      // Woods thin out with distance: 0.75 at 260 m and 0.25 at 520 m. Near the roads and on open
      // land only a stray tree is left, with a chance of 2 or 2.5 in a hundred.
      float density = remoteness < kNearest       ? 0.02f
                      : land.Wooded(place) > 0.5f ? 1.25f - remoteness / kFarthest
                                                  : 0.025f;
      if (!random.Chance(density) || !land.Vacant(place, Land::kFenceLine + 5)) continue;
      // Sunk, as the far terrain cuts corners.
      Mat4 placement = Scatter(land.OnGround(place) - kUp * 2.f, 1.45f, random);
      woods.At(place).Add(ModelsOf(random.Pick(land.look.woodTrees)).far, placement);
    }
  }
  Scenery scenery;
  woods.AddTo(scenery);
  return scenery;
}

}  // namespace korvo::mapping
