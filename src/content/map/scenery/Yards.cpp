/*
 * Lays out a company's yard from its trade: PremisesOf picks the colours, fence and builders, and
 * BuildYard places them around the gate. Positions are given in the gate's frame, with the yard
 * lying ahead of it, so pieces turned by 180 degrees face back towards the entrance. The yard's
 * plot is claimed whole, and the pieces inside are kept apart only by their fixed distances, so
 * moving one means checking its neighbours.
 */
#include "content/map/scenery/Yards.h"

#include "content/map/art/MapMaterials.h"
#include "content/map/models/Buildings.h"
#include "content/map/models/Industry.h"
#include "content/modelling/Palette.h"

namespace korvo::mapping {
namespace {

using namespace Palette;
using namespace Yard;
using MapMaterials::Plaster;

// Shared by the fence and the three gates: the fence starts at this distance on either side and
// the gateposts stand there, which leaves 26 m between their centres.
constexpr float kGateHalfWidth = 13;  // m

/// What keeps a yard in: a farm's rails, a works' wire mesh, or a warehouse's wall.
enum class Fence { Rails, Mesh, Wall };

/// How a trade dresses its yard.
struct Premises {
  // Colours the fence, goes darker behind the company's name and paler on the warehouse.
  Color colour;
  void (*plant)(Site&);  ///< beside the warehouse, in about 56 m by 24 m
  void (*stock)(Site&);  ///< many times along the sides, in about 10 m by 12 m
  Fence fence = Fence::Wall;
  bool docks = false;  ///< a loading dock before the warehouse, where lorries back up to its doors
};

// Gives SiloRow, which also takes a count, the single parameter that Premises::plant calls for.
void Silos(Site& site) { SiloRow(site, 3); }

void Tanks(Site& site) {
  for (float x : {-19.f, -5.f, 9.f}) Tank(site, {x, 0, 0}, 5.5f, 12, kWhitewash);
}

void Furnace(Site& site) {
  site.At({-6, 0, 10}, 0, [&] { Shed(site, {32, 12, 22}, Color::Hex(0xB0705A), false); });
  Chimney(site, {15, 0, 2}, 38);
  Chimney(site, {22, 0, -4}, 32);
}

void Kilns(Site& site) {
  // Five kilns, at -22, -13, -4, 5 and 14, which leaves the right end to the chimney.
  for (float x = -22; x < 16; x += 9) Kiln(site, {x, 0, 6});
  Chimney(site, {22, 0, 0}, 24);
}

void Farmhouse(Site& site) {
  site.At({-8, 0, 8}, 0, [&] { House(site, {22, 6, 11}, kWhitewash); });
  Silo(site, {16, 0, 2}, 4, 11);
}

void SecondShed(Site& site) {
  site.At({6, 0, 11}, 0, [&] { Shed(site, {34, 11, 22}, Color::Hex(0xF2C868), false); });
  site.At({-21, 0, 2}, 0, [&] { WaterTower(site, {"ÁGUA", "", kBlue, kWhite}); });
}

// The builders are plain function pointers, so the lambdas here must not capture anything; what
// varies is drawn from the site's random stream. Trades that leave out the last field have no
// docks.
Premises PremisesOf(Trade trade) {
  switch (trade) {
    case Trade::Grain:
      return {kGreen, Silos, [](Site& site) { Pallets(site, Decal::Sacks); }, Fence::Mesh};
    case Trade::Produce:
      return {Color::Hex(0x6CA03A), Farmhouse, [](Site& site) { Pallets(site, Decal::Crates); },
              Fence::Rails};
    case Trade::Cattle:
      return {Color::Hex(0xA8482C), Farmhouse, [](Site& site) { Corral(site, {13, 10}); }, Fence::Rails};
    case Trade::Sugar:
      return {kGreen, Furnace,
              [](Site& site) {
                Tank(site, {0, 0, -4}, 4.5f, site.random.Range(7.f, 12.f), kWhitewash);
              },
              Fence::Mesh};
    case Trade::Coffee:
      return {Color::Hex(0x8A4A2C), Farmhouse,
              [](Site& site) { Pallets(site, Decal::Sacks, Color::Hex(0xD9B48C)); }, Fence::Rails};
    case Trade::Timber:
      return {Color::Hex(0x3E7A4C), Kilns, LogPile, Fence::Rails};
    case Trade::Quarry:
      return {Color::Hex(0xD88A1E), Crusher,
              [](Site& site) {
                if (site.random.Chance(0.3f)) return MarbleBlocks(site);
                Heap(site, {0, 0, -3}, 6.5f, site.random.Chance(0.5f) ? kSand : kRock);
              },
              Fence::Mesh};
    case Trade::Bricks:
      return {kRoofTile, Kilns, [](Site& site) { Pallets(site, Decal::Bricks); }, Fence::Mesh};
    case Trade::Machinery:
      return {kRed, SecondShed, Tractor, Fence::Mesh};
    case Trade::Drinks:
      return {Color::Hex(0x1F94B0), Tanks,
              [](Site& site) { Pallets(site, Decal::Crates, Color::Hex(0xFF8C78)); }, Fence::Wall, true};
    case Trade::Steel:
      return {Color::Hex(0x4C6C8C), Furnace, Coils, Fence::Mesh};
    case Trade::Port:
      return {kBlue, Tanks, Containers, Fence::Mesh, true};
    case Trade::Market:
      break;
  }
  // Reached by Market, and by a value that matches no case, so there is always a plant and a stock
  // to call.
  return {Color::Hex(0xE0782C), SecondShed,
          [](Site& site) { site.random.Chance(0.4f) ? Containers(site) : Pallets(site, Decal::Crates); },
          Fence::Wall, true};
}

/// What lies about in any yard, in about 7 m by 4 m.
void Clutter(Site& site) {
  site.At(kUp * 0.15f, 0, [&] {
    // Draws 0 to 3: one chance in four each for drums and a forklift, and one in two for pallets.
    switch (site.random.Range(0, 4)) {
      case 0:
        return Drums(site);
      case 1:
        return Forklift(site);
      default:
        return Pallets(site, site.random.Chance(0.5f) ? Decal::Crates : Decal::Sacks);
    }
  });
}

/// One side of the fence, from one corner post to the next.
void FenceLine(Site& site, Vec3 from, Vec3 to, Color colour, Fence fence) {
  // The box is aligned to the site's axes, so a line must run along x or z, as those of Perimeter
  // do; a slanting one would become a wide block. From 13 to 53 along x, the size is 40.3 by 2.6
  // by 0.3 m around the middle at 33. The base lies 1 m down, so the drawn wall is rooted in the
  // ground, while the solid block starts at ground level.
  Vec3 size = glm::abs(to - from) + Vec3(0.3f, 2.6f, 0.3f), base = (from + to) / 2.f - kUp;
  site.Block(base + kUp, size);
  float length = Distance(from, to);
  switch (fence) {
    case Fence::Wall:
      Walls(site.body.Use(Plaster(), kWhitewash), base, size);
      Cuboid(site.body.Tint(colour), base + kUp * size.y, {size.x, 0.3f, size.z});
      return;
    case Fence::Rails:
      site.body.Use(MapMaterials::Thin(), kWood.Shaded(1.15f));
      for (float y : {0.5f, 1.f, 1.5f}) Ribbon(site.body, from + kUp * y, to + kUp * y, 0.17f);
      for (float along = 0; along <= length; along += 3.2f)
        Post(site.trim.Use(Plaster(), kWood), MoveTowards(from, to, along) - kUp * 0.5f, 2.3f, 0.12f, 4);
      return;
    case Fence::Mesh: {
      // Two sheets of lattice, each 2 cm off the centre line so that they do not flicker against
      // each other. Swapping the ends for one of them reverses its winding, so the two face
      // opposite ways and the mesh shows from both sides.
      Vec3 across = Normalized(Cross(kUp, to - from)) * 0.02f;
      for (float along = 0; along < length; along += 4) {
        // The last bay is cut short at the corner: a line of 10 m has bays of 4, 4 and 2 m. Each
        // bay puts a post only at its start.
        Vec3 a = MoveTowards(from, to, along), b = MoveTowards(from, to, std::min(along + 4, length));
        Post(site.body.Use(Plaster(), kConcrete), a - kUp * 0.5f, 3, 0.09f, 4);
        site.body.Use(MapMaterials::Decals(), Color::Grey(0.55f));
        for (float side : {1.f, -1.f}) {
          Vec3 p = a + across * side, q = b + across * side;
          if (side > 0) std::swap(p, q);
          site.body.Quad(p, p + kUp * 2.4f, q + kUp * 2.4f, q, UvOf(Decal::Lattice));
        }
      }
      Ribbon(site.body.Use(MapMaterials::Thin(), colour), from + kUp * 2.4f, to + kUp * 2.4f, 0.2f);
      return;
    }
  }
}

// Walks one half of the outline, from the gatepost along the front, up the side and back to the
// middle of the far end, then mirrors it by flipping x. That makes six lines, closed but for the
// gate. The absolute value in FenceLine keeps the sizes positive for the mirrored half.
void Perimeter(Site& site, Color colour, Fence fence) {
  const Vec3 corners[] = {
      {kGateHalfWidth, 0, 0}, {kPlotHalfWidth, 0, 0}, {kPlotHalfWidth, 0, kPlotDepth}, {0, 0, kPlotDepth}};
  for (float side : {-1.f, 1.f})
    for (size_t i = 1; i < std::size(corners); ++i)
      FenceLine(site, corners[i - 1] * Vec3(side, 1, 1), corners[i] * Vec3(side, 1, 1), colour, fence);
}

/// A farm's gate: two logs and a beam, the name hanging from it.
void Porteira(Site& site, const Lettering& name) {
  constexpr float kHeadroom = 6.4f;
  site.body.Use(MapMaterials::Earth(), kWood);
  // In each of the three gates only the posts are solid; the beam and the board are drawn but
  // block nothing.
  for (float side : {-1.f, 1.f}) {
    Vec3 foot{side * kGateHalfWidth, -0.5f, 0};
    site.body.Cylinder(foot, foot + kUp * (kHeadroom + 2.4f), 0.5f, 0.42f, 8);
    site.Block(foot, {1, kHeadroom, 1});
  }
  site.body.Cylinder({-kGateHalfWidth - 1, kHeadroom + 1.4f, 0}, {kGateHalfWidth + 1, kHeadroom + 1.4f, 0},
                     0.38f, 0.38f, 8);
  for (float x : {-3.f, 3.f})
    Post(site.trim.Use(Plaster(), kCharcoal), {x, kHeadroom - 0.9f, 0}, 2.3f, 0.03f, 3);
  site.body.Use(Plaster(), kWood.Shaded(0.8f)).Box({0, kHeadroom - 0.3f, 0}, {7.4f, 2, 0.25f});
  // The half turn puts the same sign on the back. The board is 0.25 m deep, so its face lies at
  // 0.125 and the sign at 0.14 stands just clear of it; a thicker board needs a larger offset. The
  // other two gates work the same way.
  for (float yaw : {0.f, 180.f}) site.At({}, yaw, [&] { site.Sign({0, kHeadroom - 0.3f, 0.14f}, 7, name); });
}

/// A works' gate: a steel portal with the name along its beam.
void Portal(Site& site, const Lettering& name) {
  constexpr float kHeadroom = 6.4f;
  for (float side : {-1.f, 1.f}) {
    Vec3 foot{side * kGateHalfWidth, -0.5f, 0};
    site.body.Use(Plaster(), name.background)
        .Box(foot + kUp * (kHeadroom + 1.2f) / 2.f, {0.7f, kHeadroom + 1.2f, 0.9f});
    PictureBox(site.trim, foot, {0.8f, 1.9f, 1}, Decal::Hazard);
    site.Block(foot, {1, kHeadroom, 1});
  }
  site.body.Use(Plaster(), kSteel).Box({0, kHeadroom + 0.9f, 0}, {2 * kGateHalfWidth + 0.7f, 0.7f, 0.9f});
  site.body.Use(Plaster(), name.background).Box({0, kHeadroom + 2.6f, 0}, {16.4f, 2.8f, 0.5f});
  for (float yaw : {0.f, 180.f}) site.At({}, yaw, [&] { site.Sign({0, kHeadroom + 2.6f, 0.27f}, 16, name); });
}

void Gateway(Site& site, const Lettering& name) {
  constexpr float kHeadroom = 6.4f;
  for (float side : {-1.f, 1.f}) {
    Vec3 foot{side * kGateHalfWidth, -0.5f, 0};
    Cuboid(site.body.Use(Plaster(), kWhitewash), foot, {1.3f, kHeadroom + 2.6f, 1.3f});
    PictureBox(site.trim, foot, {1.4f, 1.9f, 1.4f}, Decal::Hazard);
    site.Block(foot, {1.4f, kHeadroom, 1.4f});
  }
  site.body.Use(Plaster(), name.background)
      .Box({0, kHeadroom + 1.2f, 0}, {2 * kGateHalfWidth, 0.9f, 0.6f})
      .Box({0, kHeadroom + 1.5f, 0}, {12.2f, 3.1f, 0.7f});
  for (float yaw : {0.f, 180.f}) site.At({}, yaw, [&] { site.Sign({0, kHeadroom + 1.5f, 0.38f}, 12, name); });
}

/// A raised platform along the warehouse's front, with bumpers and steps, that trailers back up to.
void LoadingDock(Site& site) {
  constexpr float kHeight = 1.2f, kDepthOut = 3.6f;  // m
  // Drawn and solid alike, so a trailer stops against the platform. The block starts 0.5 m down
  // and its top comes out at 1.2 m.
  for (MeshBuilder* kit : {&site.body.Use(MapMaterials::Concrete(), kConcrete), &site.solid})
    Cuboid(*kit, {0, -0.5f, kDepthOut / 2}, {34, kHeight + 0.5f, kDepthOut});
  site.trim.Use(Plaster(), kAmber).Box({0, kHeight + 0.05f, kDepthOut - 0.1f}, {34, 0.1f, 0.2f});
  // Four bays, centred at -13.5, -4.5, 4.5 and 13.5, each with a pair of bumpers and a sloping
  // canopy.
  for (float x = -13.5f; x <= 14; x += 9) {
    for (float side : {-1.3f, 1.3f})
      site.trim.Use(Plaster(), kCharcoal).Box({x + side, 0.75f, kDepthOut + 0.12f}, {0.35f, 0.6f, 0.25f});
    site.trim.Use(MapMaterials::Thin(), Color::Hex(0x2E2E30))
        .Quad({x - 2.4f, kHeight + 3.4f, 0.05f}, {x - 2.4f, kHeight + 4.2f, 1.2f},
              {x + 2.4f, kHeight + 4.2f, 1.2f}, {x + 2.4f, kHeight + 3.4f, 0.05f});
  }
  for (int step = 0; step < 3; ++step)
    Cuboid(site.trim.Use(MapMaterials::Concrete(), kConcrete), {18, -0.3f, 1 + step * 0.3f},
           {2.2f, kHeight * (3 - step) / 3 + 0.3f, 2 - step * 0.6f});
}

/// The notice board, where a driver in the painted bay can read it.
void JobBoard(Site& site) {
  // The posts start 0.2 m down and are 5 m long, so they end at 4.8 m, where the little roof sits.
  for (float x : {-2.2f, 2.2f}) Post(site.trim.Use(Plaster(), kWood), {x, -0.2f, -0.15f}, 5, 0.16f);
  site.trim.Box({0, 3, -0.1f}, {4.6f, 3.5f, 0.15f});
  for (float x : {-1.1f, 1.1f}) Panel(site.trim, {x, 2.4f, 0}, {2.2f, 2.2f}, Decal::Notices);
  site.Sign({0, 4.15f, 0.02f}, 4.6f, {"FRETES", "", kAmber, kCharcoal});
  TiledRoof(site, {0, 4.8f, 0}, {4.4f, 0.6f}, 0.6f, 0.7f, kWood);
  site.Block({}, {4.6f, 4, 0.4f});
}

void BuildYard(Works& works, const CompanyPlan& company) {
  const Premises premises = PremisesOf(company.trade);
  const Lettering name{company.name, company.town, premises.colour.Shaded(0.85f), kWhite};
  const Spot& gate = company.gate;
  // Reaches 3 m out in front of the gate, so that whatever asks for ground later also keeps off
  // the entrance.
  works.Claim(Plot::Between(gate, {-kPlotHalfWidth, -3}, {kPlotHalfWidth, kPlotDepth}));
  works.Raise(gate, [&](Site& site) {
    Perimeter(site, premises.colour, premises.fence);
    // The gate follows from the fence, so a new kind of fence needs a case here and in FenceLine.
    switch (premises.fence) {
      case Fence::Rails:
        return Porteira(site, name);
      case Fence::Mesh:
        return Portal(site, name);
      case Fence::Wall:
        return Gateway(site, name);
    }
  });
  // Along the far end, the warehouse and the trade's plant change sides from one trade to the next.
  const float warehouse = static_cast<int>(company.trade) % 2 ? -27.f : 27.f;
  // Uses the same spot as the warehouse below, so the platform lies against its front. It stands
  // out 3.6 m towards the gate, which brings its edge to 2.6 m short of kDepth.
  if (premises.docks) works.Raise(gate.Moved(warehouse, kDepth + 1, 180), LoadingDock);
  works.Raise(gate.Moved(warehouse, kDepth + 1, 180), [&](Site& site) {
    Shed(site, {36, 8.5f, 26}, Lerp(premises.colour, kWhite, 0.25f), site.random.Chance(0.6f));
    site.Sign({0, 8.2f, 0.06f}, 17, name);
  });
  // Takes the side the warehouse left free: with the warehouse at 27 the plant stands at -22, and
  // the other way round.
  works.Raise(gate.Moved(-warehouse * 22 / 27, kDepth + 14, 180), premises.plant);
  works.Raise(gate.Moved(kLoopRadius + 8, kBoard + 5, -150), JobBoard);
  works.Raise(gate.Moved(kHalfWidth + 2, kBoard + 8, -90), [&](Site& site) {
    House(site, {15, 6, 9}, HousePaint(site.random));
  });
  works.Raise(gate.Moved(-kHalfWidth - 2, 9, 90), [&](Site& site) { House(site, {8, 3, 6}, kWhitewash); });
  works.Raise(gate.Moved(-kHalfWidth - 1, 95, 90), [&](Site& site) {
    Shed(site, {24, 6, 17}, Color::Hex(0xD5D8D6), false);
  });
  // This side skips the places near 9 m and 95 m, where the small house and the side shed above
  // stand; the other side has stock at five places of its own.
  for (float ahead : {32.f, 47.f, 62.f}) works.Raise(gate.Moved(-kHalfWidth - 6, ahead, 90), premises.stock);
  for (float ahead : {12.f, 33.f, 48.f, 63.f, 106.f})
    works.Raise(gate.Moved(kHalfWidth + 6, ahead, -90), premises.stock);
  for (float side : {-1.f, 1.f})
    for (float ahead : {9.5f, 31.5f, 53.5f, 64.5f})
      works.Raise(gate.Moved(side * (kStockLine + 2.6f), ahead, -90 * side), Clutter);
  // With docks, clutter stays off the warehouse's half, where it would stand in front of the
  // doors. For a warehouse at 27, only the places at -30 and -20 are used.
  for (float right : {-30.f, -20.f, 14.f, 31.f})
    if (!premises.docks || right * warehouse < 0) works.Raise(gate.Moved(right, kDepth - 1.5f, 180), Clutter);
  // Five trees on each side, from 8 to 76 m in, 4 m inside the fence.
  for (float ahead = 8; ahead < 80; ahead += 17)
    for (float side : {-1.f, 1.f})
      works.Plant(works.random.Pick(works.land.look.roadsideTrees),
                  gate.ToWorld({side * (kPlotHalfWidth - 4), 0, ahead}));
  // These stand 5 m outside the fence, beyond the claimed plot and well to the sides of the gate's
  // opening.
  for (float right : {-40.f, -30.f, 30.f, 40.f}) works.Plant(Species::Palm, gate.ToWorld({right, 0, -5}));
  // Covers the paved area from the gate to kDepth up to 4 m high, and is left out for concrete.
  if (company.paving != Paving::Concrete)
    works.fixtures.dust.push_back(Volume::Standing(gate.Moved(0, kDepth / 2), {2 * kHalfWidth, 4, kDepth}));
}

}  // namespace

// Goes through the companies of the whole map and builds those whose zone matches this one.
void BuildYards(Works& works) {
  for (const CompanyPlan& company : TheMap().companies)
    if (company.zone == works.plan.index) BuildYard(works, company);
}

}  // namespace korvo::mapping
