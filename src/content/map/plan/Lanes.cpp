/*
 * Turns one zone's roads, junctions and company yards into lanes, and appends them to the map's
 * list. Road lanes come first, because the turns of a junction join their ends; the yards follow,
 * and linking comes last, as it matches the ends of all of them by position. Lanes refer to each
 * other by index into `map.lanes`, which may reallocate while lanes are being added.
 */
#include "content/map/plan/Lanes.h"

#include "content/map/plan/Corners.h"

namespace korvo::mapping {
namespace {

using Kind = LanePlan::Kind;
using Line = std::vector<Vec3>;

constexpr float kSamePoint = 0.2f;  // m

/// A line through spots, passing each with its heading.
Line Through(std::initializer_list<Spot> spots) {
  Line line{spots.begin()->position};
  // Each leg starts with the heading the one before ended on, so the line has no kink. CurveTo
  // leaves out its starting point, so no point is doubled.
  for (const Spot* spot = spots.begin() + 1; spot != spots.end(); ++spot)
    CurveTo(line, spot[-1].Forward(), spot->position, spot->Forward());
  return line;
}

// Both headings need a lane of at least two points, the two at that end being apart.
Vec3 FirstHeading(const LanePlan& lane) { return Normalized(lane.points[1] - lane.points[0]); }
Vec3 LastHeading(const LanePlan& lane) { return Normalized(lane.points.back() - lane.points.end()[-2]); }

class LaneMaker {
 public:
  // `first` is taken before anything is added, so the loops below leave the lanes of other zones
  // alone.
  LaneMaker(const ZoneLayout& layout, MapPlan& map) : layout(layout), map(map), first(map.lanes.size()) {}

  void Make() {
    for (int road = 0; road < std::ssize(layout.roads); ++road)
      for (int direction : {1, -1}) AddRoadLanes(road, direction);
    AddJunctions();
    for (int company = 0; company < std::ssize(map.companies); ++company)
      if (map.companies[company].zone == layout.index) AddYard(company);
    Link();
  }

 private:
  int Add(Kind kind, Line points, int company = -1) {
    map.lanes.push_back(
        {.kind = kind, .zone = layout.index, .points = std::move(points), .company = company});
    return static_cast<int>(map.lanes.size()) - 1;
  }

  /// The stretches of the road that have no lane of its own in this direction, in order; an empty one only
  /// splits the lanes.
  std::vector<Span> Cuts(int index, int direction) const {
    const Road& road = layout.roads[index];
    // The first two entries stand for the road's ends and are widened in place, by index. That has
    // to happen before others are added and the list is sorted.
    std::vector<Span> cuts{{0, 0}, {road.Length(), road.Length()}};
    for (const Junction& junction : layout.junctions)
      if (junction.sideRoad == index)
        (junction.atStart ? cuts[0].to : cuts[1].from) =
            junction.atStart ? junction.turnsUp : road.Length() - junction.turnsUp;
    for (const BorderLayout& border : layout.borders) {
      if (border.road != index) continue;
      // The leaving lane runs on through the trigger, so that whoever follows it is sure to cross.
      float end = border.along -
                  (direction == border.inwards ? 0 : border.inwards * (BorderLayout::kTriggerBehind + 20));
      (border.inwards > 0 ? cuts[0].to : cuts[1].from) = end;
    }
    for (const Junction& junction : layout.junctions)
      if (junction.place.road == index)
        cuts.push_back(Span::Around(junction.place.along, junction.turnsAlong));
    // Empty cuts beyond both tapers give a dual stretch a span of its own, so that the overtaking
    // lane covers it and not the whole road. Lanes on either side of an empty cut share a point,
    // by which Link joins them.
    for (Span dual : road.duals)
      for (float end : {dual.from - Road::kTaper - 6, dual.to + Road::kTaper + 6}) cuts.push_back({end, end});
    std::ranges::sort(cuts, {}, &Span::from);
    return cuts;
  }

  void AddRoadLanes(int index, int direction) {
    const Road& road = layout.roads[index];
    std::vector<Span> cuts = Cuts(index, direction);
    for (size_t i = 1; i < cuts.size(); ++i) {
      Span span{cuts[i - 1].to, cuts[i].from};
      if (span.to <= span.from) continue;  // between the two halves of a crossroads
      auto line = [&](float extraShare) {
        Line points;
        for (float along : road.Stations(span)) {
          RoadPoint point = road.At(along);
          // `direction` mirrors the offset, which puts each lane on its own driver's right. A
          // share of 1 gives the outer lane, 0 the one next to the median; the two coincide where
          // `extraLane` is 0.
          points.push_back(point.position + point.right * (direction * (point.median + kLaneWidth / 2 +
                                                                        point.extraLane * extraShare)));
        }
        if (direction < 0) std::ranges::reverse(points);
        return points;
      };
      Add(road.access ? Kind::Access : Kind::Road, line(1));
      if (std::ranges::any_of(road.duals, [&](Span dual) { return span.Contains(dual.from); }))
        Add(Kind::Overtaking, line(0));
    }
  }

  void AddJunctions() {
    size_t roadLanesEnd = map.lanes.size();
    std::vector<Vec3> done;
    for (const Junction& junction : layout.junctions) {
      Spot center = layout.SpotOf(junction.place);
      // A lane ends `turnsAlong` or `turnsUp` from the centre and a little to the side, hence the
      // hypotenuse, with 1 m to spare.
      float reach = std::hypot(std::max(junction.turnsAlong, junction.turnsUp), kLaneWidth) + 1;
      auto touches = [&](Vec3 point) { return Distance(point, center.position) < reach; };
      // The two halves of a crossroads share a centre; handling both would add every turn twice.
      if (std::ranges::any_of(done, touches)) continue;
      done.push_back(center.position);
      for (size_t in = first; in < roadLanesEnd; ++in) {
        if (!touches(map.lanes[in].points.back())) continue;
        Vec3 leave = LastHeading(map.lanes[in]);
        // Below 0.5 the lane comes in at more than 60 degrees to the through road, so it is the
        // side road's.
        map.lanes[in].givesWay = std::abs(Dot(leave, center.Forward())) < 0.5f;
        for (size_t out = first; out < roadLanesEnd; ++out) {
          Vec3 start = map.lanes[out].points.front(), reach = FirstHeading(map.lanes[out]);
          // Leaves out turns of more than 120 degrees, which would lead back down the same road.
          // Going straight on gives 1 and gets a lane too. The `reach` tested here is a heading;
          // `touches` still uses the radius of that name.
          if (!touches(start) || Dot(leave, reach) < -0.5f) continue;
          Line turn{map.lanes[in].points.back()};
          CurveTo(turn, leave, start, reach);
          Add(Kind::Turn, std::move(turn));
        }
      }
    }
  }

  void AddYard(int index) {
    using namespace Yard;
    CompanyPlan& company = map.companies[index];
    const Spot& gate = company.gate;
    Spot board = gate.Moved(kLoopRadius, kBoard);
    company.arrivalLane =
        Add(Kind::Yard,
            Through({gate.Moved(kLaneWidth / 2, 0), gate.Moved(kLoopRadius, kLoopStart), company.delivery}),
            index);
    // Joins the other two at `delivery` and `board`. The spots are shared, so the ends meet and
    // Link can connect them; this lane is recorded under no company.
    Add(Kind::Yard, Through({company.delivery, board}));
    company.departureLane =
        Add(Kind::Yard,
            Through({board, gate.Moved(kLoopRadius, kLoopEnd), gate.Moved(0, kLoopEnd + kLoopRadius, -90),
                     gate.Moved(-kLoopRadius, kLoopEnd, 180), gate.Moved(-kLoopRadius, kLoopStart, 180),
                     gate.Moved(-kLaneWidth / 2, 0, 180)}),
            index);
  }

  void Link() {
    for (size_t from = first; from < map.lanes.size(); ++from) {
      LanePlan& lane = map.lanes[from];
      for (size_t to = first; to < map.lanes.size(); ++to)
        if (Distance(lane.points.back(), map.lanes[to].points.front()) < kSamePoint)
          lane.next.push_back(static_cast<int>(to));
      for (CrossingPlan& crossing : map.zones[layout.index].crossings) {
        if (Distance(lane.points.front(), crossing.arrival.position) < kSamePoint)
          crossing.arrivingLane = static_cast<int>(from);
        // Must follow the loop that fills `next`: a lane that leaves the zone is known by having
        // no successor and ending within 30 m of the trigger's centre.
        if (lane.next.empty() && Distance(lane.points.back(), crossing.trigger.center.position) < 30)
          crossing.leavingLane = static_cast<int>(from);
      }
    }
  }

  const ZoneLayout& layout;
  MapPlan& map;
  size_t first;  ///< this zone's first lane
};

}  // namespace

void AddLanes(const ZoneLayout& layout, MapPlan& map) { LaneMaker(layout, map).Make(); }

}  // namespace korvo::mapping
