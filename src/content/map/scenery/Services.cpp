/*
 * Raises the fuel stations, car washes and toll plazas of the plan. Each builder picks spots along
 * the road and hands Raise a function that models one structure in that spot's own coordinates,
 * with y = 0 at its foot. Small helpers for columns, islands and canopy signs are shared by all
 * three, and they pair the visible shape with a Block of about the same size.
 */
#include "content/map/scenery/Services.h"

#include <fmt/format.h>

#include "content/map/art/MapMaterials.h"
#include "content/map/models/Buildings.h"
#include "content/map/models/Industry.h"
#include "content/modelling/Palette.h"

namespace korvo::mapping {
namespace {

using namespace Palette;
using MapMaterials::Plaster;

// Canopies, columns and signs all take their height from this, so they move together when it
// changes.
constexpr float kHeadroom = 6.2f;  // m
constexpr Color kFuelLivery = Color::Hex(0xE4602A);

void Column(Site& site, Vec3 foot) {
  // Starts half a metre below the foot and is longer by as much, so the top still meets the canopy
  // while no gap shows at the ground.
  Post(site.body.Use(Plaster(), kWhitewash), foot - kUp * 0.5f, kHeadroom + 0.5f, 0.36f);
  PictureBox(site.trim, foot, {0.6f, 1.1f, 0.6f}, Decal::Hazard);
  site.Block(foot, {0.6f, kHeadroom, 0.6f});
}

void Island(Site& site, Vec3 center, Vec2 size) {
  // A Box is placed by its centre and a Block by its foot. Half of this box is therefore buried
  // and its top lies at 0.25 m, the height at which pumps and booth stand.
  site.trim.Use(Plaster(), kAmber).Box(center, {size.x, 0.5f, size.y}, 0.1f);
  site.Block(center, {size.x, 0.25f, size.y});
}

/// On both ends and both sides of a canopy.
void CanopySigns(Site& site, Vec2 size, const Lettering& sign) {
  for (int side = 0; side < 4; ++side) {
    site.At({}, 90.f * side, [&] {
      // Odd quarter turns face along the roof's x, so they use that half size. For a roof of 22 by
      // 18 m the boards sit 9, 11, 9 and 11 m out.
      Vec3 center{0, kHeadroom + 1.2f, (side % 2 ? size.x : size.y) / 2};
      site.body.Use(Plaster(), sign.background).Box(center, {8.1f, 2.1f, 0.3f});
      site.Sign(center + kForward * 0.18f, 8, sign);
    });
  }
}

void Pumps(Site& site, const Lettering& name) {
  const Vec2 roof{22, 18};
  Canopy(site, roof, kHeadroom, kFuelLivery);
  CanopySigns(site, roof, name);
  for (float x : {-5.5f, 5.5f}) {
    Island(site, {x, 0, 0}, {1.5f, 13});
    for (float side : {-1.f, 1.f}) {
      Column(site, {x, 0, side * 5.4f});
      // Two islands with a pump either side of the middle make four pumps, and the columns stand
      // farther out on the same islands.
      Vec3 foot{x, 0.25f, side * 2.2f};
      PictureBox(site.trim, foot, {0.7f, 1.7f, 1.2f}, Decal::Pump);
      site.trim.Use(Plaster(), kFuelLivery).Box(foot + kUp * 1.85f, {0.8f, 0.35f, 1.3f});
      site.Block(foot, {0.7f, 2, 1.2f});
    }
  }
}

void PriceBoard(Site& site, const Lettering& name, float price) {
  // Formats with a point and then swaps it for a comma, so 5.5 reads "R$ 5,50".
  std::string digits = fmt::format("R$ {:.2f}", price);
  std::ranges::replace(digits, '.', ',');
  // The posts end at 9 m, inside the board, which spans 8.15 to 12.25 m.
  for (float x : {-2.4f, 2.4f}) Post(site.body.Use(Plaster(), kWhitewash), {x, -1, 0}, 10, 0.25f);
  site.body.Tint(kFuelLivery).Box({0, 10.2f, 0}, {7.3f, 4.1f, 0.5f});
  // Both faces are lettered, each 3 cm in front of the board so that the two surfaces do not
  // flicker.
  for (float yaw : {0.f, 180.f}) {
    site.At({}, yaw, [&] {
      site.Sign({0, 11.15f, 0.28f}, 7, name);
      site.Sign({0, 9.25f, 0.28f}, 7, {digits, "DIESEL", kCharcoal, kAmber});
    });
  }
  site.Block({}, {5.2f, 5, 0.5f});
}

void BuildWash(Works& works, const CarWashPlan& wash) {
  works.Raise(wash.bay, [&](Site& site) {
    const Vec2 roof{14, 22};
    Canopy(site, roof, kHeadroom, kBlue);
    CanopySigns(site, roof, {"LAVA-RÁPIDO", "", kBlue, kWhite});
    for (float x : {-6.3f, 6.3f})
      for (float z : {-10.f, 10.f}) Column(site, {x, 0, z});
    Tank(site, {15, 0, -4}, 2, 6, Color::Hex(0x6FA8DC));
  });
  for (const Spot& stand : wash.pistols) {
    works.Raise(stand, [](Site& site) {
      site.trim.Use(Plaster(), kBlue).Box({0, 0.8f, 0}, {0.8f, 1.6f, 0.66f}, 0.08f);
      site.trim.Tint(kCharcoal).Cylinder({-0.14f, 0.8f, 0.3f}, {-0.14f, 0.8f, 0.44f}, 0.22f, 0.22f, 10);
      site.Block({}, {0.8f, 1.6f, 0.66f});
    });
  }
  Spot mud = wash.dirtSpot.center;
  // The mud patch takes the height of the bay, whatever height its own spot has.
  mud.position.y = wash.bay.position.y;
  works.Raise(mud, [](Site& site) {
    site.trim.Use(MapMaterials::Earth(), kRedEarth.Shaded(0.7f))
        .Lathe({{1.8f, 0}, {1.4f, 0.06f}, {0, 0.08f}}, 9);
    site.At({2.2f, 0, 0}, -90, [&] {
      Post(site.trim.Use(Plaster(), kWood), {0, -0.3f, -0.1f}, 2, 0.07f);
      site.Sign({0, 1.7f, 0}, 1.8f, {"LAMA", "", kWood, kWhite});
    });
  });
}

void BuildStation(Works& works, const FuelStationPlan& station) {
  using namespace Forecourt;
  const Lettering name{station.name, "", kFuelLivery, kWhite};
  const Spot& road = station.roadside;
  // Claimed ground is kept free of trees, so the palms below are planted 1 m behind the plot.
  works.Claim(Plot::Between(road, {0, -kHalfLength}, {kPlotDepth, kHalfLength}));
  works.Raise(station.pump, [&](Site& site) { Pumps(site, name); });
  works.Claim(
      Plot::Between(road, {11, -kHalfLength - 45}, {24, -kHalfLength - 1}));  // no tree hides the price
  works.Raise(road.Moved(19, -kHalfLength - 3),
              [&](Site& site) { PriceBoard(site, name, station.pricePerLitre); });
  // Stands just behind kDepth, which also sets how far back the forecourt is paved.
  works.Raise(road.Moved(kDepth + 1, -14, -90), [](Site& site) {
    Shop(site, {24, 4, 12}, {"RESTAURANTE", "Comida caseira", kRed, kWhite});
  });
  works.Raise(road.Moved(kDepth + 1, -42, -90), [](Site& site) {
    Shed(site, {14, 5.6f, 12}, Color::Hex(0xE6C45A), false);
    site.Sign({0, 5.9f, 0.06f}, 6, {"BORRACHARIA", "", kCharcoal, kAmber});
  });
  for (float ahead = -62; ahead < kHalfLength; ahead += 15)
    works.Plant(Species::Palm, road.ToWorld({kPlotDepth + 1, 0, ahead}));
  if (station.wash) BuildWash(works, *station.wash);
}

void BuildPlaza(Works& works, const TollPlazaPlan& plaza) {
  works.Claim({plaza.center, {30, 20}});
  works.Raise(plaza.center, [](Site& site) {
    const Vec2 roof{24, 13};
    Canopy(site, roof, kHeadroom, kBlue);
    CanopySigns(site, roof, {"PEDÁGIO", "", kBlue, kWhite});
    Island(site, {}, {2.2f, 26});
    // The booth is stacked without gaps: walls from 0.25 to 1.45 m, windows up to 2.95 m and the
    // roof slab on top of them.
    Walls(site.trim.Use(Plaster(), kBlue), kUp * 0.25f, {1.9f, 1.2f, 4});
    PictureBox(site.trim, kUp * 1.45f, {1.9f, 1.5f, 4}, Decal::PlainWindow);
    site.trim.Use(Plaster(), kWhitewash).Box(kUp * 3.05f, {2.2f, 0.2f, 4.4f});
    site.Block({}, {1.9f, 3, 4});
    for (float side : {-1.f, 1.f}) {
      for (float x : {-10.5f, 0.f, 10.5f}) Column(site, {x, x == 0 ? 0 : -0.2f, side * 4.5f});
      // The hazard blocks end at 13 m, flush with the ends of the 26 m island.
      PictureBox(site.trim, {0, 0, side * 12.4f}, {1.6f, 1.3f, 1.2f}, Decal::Hazard);
      site.Block({0, 0, side * 12.4f}, {1.6f, 1.3f, 1.2f});
      // Side sets both x and z, so the two posts stand diagonally opposite, one for each
      // direction.
      Cuboid(site.trim.Use(Plaster(), kAmber), {side * 0.8f, 0.25f, side * 7}, {0.45f, 1.05f, 0.45f});
    }
    site.At({14, 0, 0}, -90, [&] { House(site, {12, 3, 6}, kWhitewash); });
  });
}

}  // namespace

void BuildServices(Works& works) {
  for (const FuelStationPlan& station : works.plan.stations) BuildStation(works, station);
  for (const TollPlazaPlan& plaza : works.plan.plazas) BuildPlaza(works, plaza);
}

}  // namespace korvo::mapping
