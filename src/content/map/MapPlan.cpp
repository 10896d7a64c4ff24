/*
 * Turns the zones' layouts into one plan of world positions, trigger boxes and lane links. Nearly
 * everything is measured from an anchor Spot, such as a yard's gate or a plaza's centre, by
 * offsets to the right and ahead, so it turns with its anchor. Zones are added in index order to
 * shared lists, where companies and lanes are known by index. Borders are joined last, because the
 * far side of a crossing belongs to another zone's plan.
 */
#include "content/map/MapPlan.h"

#include "content/map/plan/Lanes.h"
#include "platform/core/DataFile.h"

namespace korvo {
namespace {

using namespace mapping;

constexpr float kTriggerHeight = 6;                                 // m
constexpr float kStreetLampSpacing = 25, kHighwayLampSpacing = 42;  // m

Volume Trigger(Spot foot, float width, float length) {
  return Volume::Standing(foot, {width, kTriggerHeight, length});
}

CompanyPlan PlanCompany(const ZoneLayout& layout, const CompanyLayout& company) {
  CompanyPlan plan = company.plan;
  plan.gate = layout.GateOf(company);
  plan.board = Trigger(plan.gate.Moved(Yard::kLoopRadius, Yard::kBoard), 10, 8);
  plan.delivery = plan.gate.Moved(Yard::kLoopRadius, Yard::kDelivery);
  plan.trailer = plan.gate.Moved(0, Yard::kTrailer);
  // Rounding comes before wrapping, so the result stays below 360: a gate at 179.7 gives 359.7,
  // which rounds to 360 and becomes 0.
  plan.trailer.yaw = Repeat(std::round(plan.gate.yaw + 180), 360);
  return plan;
}

CarWashPlan PlanWash(Spot bay) {
  CarWashPlan wash{.bay = bay,
                   .area = Trigger(bay, 30, 56),
                   .dirtSpot = Trigger(bay.Moved(8, 16), 2.5f, 2.5f),
                   .tyreShine = Trigger(bay, 14, 34)};
  for (float ahead : {-6.f, 6.f}) {
    wash.pistols.push_back(bay.Moved(5.4f, ahead, -90));
    // The stand is already turned to face left, so one metre ahead of it is back towards the
    // truck, 4.4 m right of the bay's middle.
    wash.pistolTriggers.push_back(Trigger(wash.pistols.back().Moved(0, 1), 3.5f, 3.5f));
  }
  return wash;
}

FuelStationPlan PlanStation(const ZoneLayout& layout, const StationLayout& station) {
  FuelStationPlan plan{station.name, station.pricePerLitre, layout.SpotOf(station.place)};
  plan.pump = plan.roadside.Moved(Forecourt::kPumpLane, Forecourt::kPumpsAhead);
  plan.trigger = Trigger(plan.pump, 20, 18);
  if (station.wash) plan.wash = PlanWash(plan.roadside.Moved(36, 34));
  return plan;
}

TollPlazaPlan PlanPlaza(Spot center) {
  TollPlazaPlan plaza{center};
  for (float turn : {0.f, 180.f}) {
    // Turning the frame lets the same offsets serve both directions. The gate trigger, centred 10
    // m back and 42 m long, runs from 31 m before the plaza's centre to 11 m past it, beyond the
    // boom at 7 m.
    Spot way = center.Moved(0, 0, turn);
    Spot boom = way.Moved(1.1f, 7, 90);
    boom.position.y += 1.1f;
    plaza.booths.push_back({Trigger(way.Moved(4.6f, 0), 5, 3), Trigger(way.Moved(4.6f, -10), 5, 42), boom});
  }
  return plaza;
}

CrossingPlan PlanCrossing(const BorderLayout& border) {
  // Half a lane, 1.75 m, to the left of the arrival, then turned to head out. After the drop
  // below, the 26 m tall box reaches from 10 m under the arrival to 16 m above it.
  Spot line = border.arrival.Moved(-kLaneWidth / 2, -BorderLayout::kTriggerBehind, 180);
  line.position.y -= 10;  // the verges may lie below the road
  return {.toZone = border.toZone,
          .exitRow = border.exitRow,
          .trigger = Volume::Standing(line, {70, 26, 6}),
          .arrival = border.arrival};
}

void PlanSpawn(ZonePlan& zone, const CompanyPlan& company, int companyIndex) {
  zone.spawn = {.id = zone.index, .name = company.town, .company = companyIndex};
  constexpr float kAhead = 42;  // m from the gate
  for (float right : {10.f, 16.f, 22.f}) {
    Spot point = company.gate.Moved(right, kAhead);
    // Turns the point towards the board, which lies at (kLoopRadius, kBoard) in the gate's frame.
    point.yaw += std::atan2(Yard::kLoopRadius - right, Yard::kBoard - kAhead) * kRadToDeg;
    zone.spawn.points.push_back(point);
  }
  zone.spawn.localAreas.push_back(Trigger(company.gate.Moved(0, 30), 2 * Yard::kHalfWidth, 60));
  // These lie ahead of the arrival, which a truck reaches before this zone has loaded.
  for (const CrossingPlan& crossing : zone.crossings)
    zone.spawn.localAreas.push_back(Trigger(crossing.arrival.Moved(0, 30), 60, 20));
}

void PlanLamps(const ZoneLayout& layout, ZonePlan& zone) {
  auto line = [&](const Road& road, Span span) {
    int side = 1;
    float spacing = road.Urban(span.from) ? kStreetLampSpacing : kHighwayLampSpacing;
    // The side changes at every step, even where no lamp is placed, so a gap doesn't shift the
    // pattern after it. An urban span from 0 to 100 has places at 8, 33, 58 and 83, the first on
    // the right.
    for (float along = span.from + 8; along < span.to; along += spacing, side = -side)
      if (road.paved.Contains(along) && !road.Open(along, side, 3))
        zone.lamps.push_back(road.SpotAt(along).Moved(side * (road.HalfWidth(along) + 1), 0, -90.f * side));
  };
  for (const Road& road : layout.roads) {
    for (Span span : road.urban) line(road, span);
    for (Span span : road.duals) line(road, span);
  }
  for (const Roadside& plaza : layout.plazas)
    for (float shift : {-60.f, 60.f}) line(layout.roads[plaza.road], Span::Around(plaza.along + shift, 40));
  for (const FuelStationPlan& station : zone.stations)
    for (float ahead : {-56.f, 10.f, 58.f})
      zone.lamps.push_back(station.roadside.Moved(Forecourt::kDepth + 0.5f, ahead, -90));
}

void AddZone(const ZoneLayout& layout, MapPlan& map) {
  ZonePlan& zone = map.zones.emplace_back(ZonePlan{layout.index, layout.name, layout.landscape});
  for (const Road& road : layout.roads) zone.roadLength += road.Length();
  for (const TownLayout& town : layout.towns) zone.towns.push_back({town.name, layout.CenterOf(town)});
  for (const BorderLayout& border : layout.borders) zone.crossings.push_back(PlanCrossing(border));
  for (const Roadside& plaza : layout.plazas) zone.plazas.push_back(PlanPlaza(layout.SpotOf(plaza)));
  for (const StationLayout& station : layout.stations) {
    zone.stations.push_back(PlanStation(layout, station));
    zone.towPoints.push_back(zone.stations.back().roadside.Moved(10.5f, 30));
  }
  // Needs the stations planned above, as their forecourts get lamps too.
  PlanLamps(layout, zone);
  int firstCompany = static_cast<int>(map.companies.size());
  for (const CompanyLayout& company : layout.companies) {
    // The gate is copied, since the next emplace_back may move the companies in memory.
    const Spot gate = map.companies.emplace_back(PlanCompany(layout, company)).gate;
    zone.towPoints.push_back(gate.Moved(-Yard::kLoopRadius, 45, 180));
    for (float side : {-1.f, 1.f})
      for (float ahead : {22.f, 74.f})
        zone.lamps.push_back(gate.Moved(side * (Yard::kHalfWidth - 0.5f), ahead, -90 * side));
  }
  // Needs the crossings filled in above. For a zone without companies firstCompany equals the
  // list's size, and at() throws.
  PlanSpawn(zone, map.companies.at(firstCompany), firstCompany);
  AddLanes(layout, map);
}

void JoinZones(MapPlan& map) {
  for (ZonePlan& zone : map.zones) {
    for (CrossingPlan& crossing : zone.crossings) {
      const auto& others = map.zones.at(crossing.toZone).crossings;
      // Takes the first match, which relies on two zones sharing no more than one border. Zone 2's
      // crossing to 3 gets its destination from zone 3's crossing to 2, and its leaving lane
      // continues in the lane arriving there.
      auto back = std::ranges::find(others, zone.index, &CrossingPlan::toZone);
      if (back == others.end()) throw DataError(zone.name + " has a border that its neighbour lacks");
      crossing.destination = back->arrival;
      map.lanes.at(crossing.leavingLane).next.push_back(back->arrivingLane);
    }
  }
}

}  // namespace

const MapPlan& TheMap() {
  // Built once, even if several threads ask together. If a zone makes this throw, the next call
  // starts again from nothing.
  static const MapPlan map = [] {
    MapPlan made;
    for (int zone = 0; zone < kZoneCount; ++zone) AddZone(LayoutOf(zone), made);
    JoinZones(made);
    return made;
  }();
  return map;
}

}  // namespace korvo
