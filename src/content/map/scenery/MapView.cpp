/*
 * Draws the zone as flat, unlit shapes for the map layer. Land, water, towns and yards share one
 * mesh, while the roads are cut into strips and batched by place. The height of each ink, not the
 * order of drawing, decides what covers what, so a new kind of shape needs a height between those
 * it should lie over and under.
 */
#include "content/map/scenery/MapView.h"

#include "content/modelling/Materials.h"

namespace korvo::mapping {
namespace {

/// A colour and its height, in metres; they lie well apart, as the map's camera may look from far above.
struct Ink {
  Color colour;
  float height;
};
constexpr Ink kCountry{Color::Hex(0x2B3A31), -8}, kLake{Color::Hex(0x27566B), -6},
    kTown{Color::Hex(0x4A5048), -4}, kYard{Color::Hex(0x7C7A6C), -3}, kTrack{Color::Hex(0xB58E62), -2},
    kHighway{Color::Hex(0xDAD7CA), -1};

void Fill(MeshBuilder& kit, const Ink& ink, std::vector<Vec3> outline) {
  // The outline is passed by value, so flattening it leaves the caller's points as they were.
  for (Vec3& point : outline) point.y = ink.height;
  kit.Use(Materials::Unlit(), ink.colour).Polygon(outline, kUp);
}

void Fill(MeshBuilder& kit, const Ink& ink, const Plot& plot) {
  auto corners = plot.Corners();
  Fill(kit, ink, std::vector(corners.begin(), corners.end()));
}

}  // namespace

Scenery MakeMapView(const Land& land) {
  constexpr float kHalfRoad = 8, kStep = 18;  // m; wider than life, to read at the map's scale
  const ZoneLayout& layout = land.layout;
  MeshBuilder areas;
  Fill(areas, kCountry, Plot{{land.extent.Center()}, Vec2(land.extent.Size().x, land.extent.Size().z)});
  for (const Water& water : layout.waters) {
    std::vector<Vec3> shore;
    // The sea's circle gets more points, as its corners would show at that size.
    for (Vec2 point : Circle({}, water.radius, water.Sea() ? 128 : 20))
      shore.push_back(water.center + Vec3(point.x, 0, point.y));
    Fill(areas, kLake, shore);
  }
  for (const TownLayout& town : layout.towns) Fill(areas, kTown, PlotOf(layout, town));
  for (const CompanyLayout& company : layout.companies)
    Fill(areas, kYard,
         Plot::Between(layout.GateOf(company), {-Yard::kHalfWidth, 0}, {Yard::kHalfWidth, Yard::kDepth}));
  for (const StationLayout& station : layout.stations)
    Fill(areas, kYard,
         Plot::Between(layout.SpotOf(station.place), {0, -Forecourt::kHalfLength},
                       {Forecourt::kDepth, Forecourt::kHalfLength}));

  const Drawing drawing{.layer = Layers::kMap};
  Batch roads(512, drawing);
  for (const Road& road : layout.roads) {
    // Side -1 and 1 give the two edges and 0 the middle, which picks the batch. An extra lane
    // widens both edges alike.
    auto edge = [&](float along, float side) {
      return road.At(along, side * (kHalfRoad + road.At(along).extraLane));
    };
    // A remainder of a metre or less gets no strip of its own.
    for (float from = 0; from < road.Length() - 1; from += kStep)
      Fill(roads.At(edge(from, 0)), road.paving == Paving::Asphalt ? kHighway : kTrack,
           {edge(from, -1), edge(from + kStep, -1), edge(from + kStep, 1), edge(from, 1)});
  }
  Scenery scenery{{{areas.Build(), drawing}}};
  roads.AddTo(scenery);
  return scenery;
}

}  // namespace korvo::mapping
