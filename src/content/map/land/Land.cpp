/*
 * Shapes and colours the ground around the roads of a zone. The constructor lists the road strips
 * by grid cell, collects the level plots and then surveys a coarse grid of road heights and
 * distances. Height blends two answers: Near gives the level beside the closest road or plot,
 * Natural the open country built on the coarse grid. Colour, Wooded and Vacant use the same
 * distances, so fields, woods and free ground keep clear of the roads.
 */
#include "content/map/land/Land.h"

#include "content/modelling/Palette.h"
#include "platform/core/Jobs.h"

namespace korvo::mapping {
namespace {

// The side of a cell for both the strip lists and the coarse survey.
constexpr float kCell = 64;  // m
constexpr float kLevelMargin =
    9;  // m beside the paving; over a terrain cell, so no slope cuts through a road

float FlatDistance(Vec3 a, Vec3 b) { return Length(Flat(a - b)); }

/// m of level ground that it needs.
float FootprintOf(LandmarkKind kind) {
  switch (kind) {
    case LandmarkKind::SugarMill:
      return 52;
    case LandmarkKind::Silos:
    case LandmarkKind::Crusher:
      return 36;
    case LandmarkKind::Farmstead:
      return 28;
    case LandmarkKind::Chapel:
      return 24;
    case LandmarkKind::Ship:
    case LandmarkKind::Crane:
      return 0;
    default:
      return 10;
  }
}

}  // namespace

// The corners may come in any order, as the half sizes are made positive.
Plot Plot::Between(const Spot& frame, Vec2 low, Vec2 high) {
  Vec2 middle = (low + high) / 2.f;
  return {frame.Moved(middle.x, middle.y), glm::abs(high - low) / 2.f};
}

// 0 inside. With half sizes of 10 and 20, the local point (13, 24) is 3 and 4 outside, so 5 away.
float Plot::DistanceTo(Vec3 point) const {
  Vec3 local = center.ToLocal(point);
  return Length(glm::max(glm::abs(Vec2(local.x, local.z)) - half, 0.f));
}

std::array<Vec3, 4> Plot::Corners() const {
  return {center.ToWorld({-half.x, 0, -half.y}), center.ToWorld({-half.x, 0, half.y}),
          center.ToWorld({half.x, 0, half.y}), center.ToWorld({half.x, 0, -half.y})};
}

// A cheap test of the surrounding circles comes first. After that, two rectangles are apart if
// their shadows are apart along one of their four side directions. Plots that just touch do not
// overlap.
bool Plot::Overlaps(const Plot& other) const {
  Vec3 apart = Flat(other.center.position - center.position);
  if (Length(apart) > Length(half) + Length(other.half)) return false;
  auto reach = [](const Plot& plot, Vec3 axis) {
    return plot.half.x * std::abs(Dot(plot.center.Right(), axis)) +
           plot.half.y * std::abs(Dot(plot.center.Forward(), axis));
  };
  for (Vec3 axis : {center.Right(), center.Forward(), other.center.Right(), other.center.Forward()})
    if (std::abs(Dot(apart, axis)) >= reach(*this, axis) + reach(other, axis)) return false;
  return true;
}

// A side with buildings gets the depth of a block and 28 m more, a bare side just 9 m.
Plot PlotOf(const ZoneLayout& layout, const TownLayout& town) {
  auto width = [&](int side) {
    return std::ranges::count(town.sides, side) ? TownLayout::kBlockDepth + 28 : 9.f;
  };
  return Plot::Between(layout.CenterOf(town), {-width(-1), -town.HalfLength()},
                       {width(1), town.HalfLength()});
}

Land::Land(const ZoneLayout& layout) : layout(layout), look(LookOf(layout.landscape)) {
  for (const Road& road : layout.roads)
    for (const RoadPoint& point : road.Points()) extent.Include(point.position);
  // Rounded down to whole cells, so the grid lies on multiples of 64 m.
  extent.min = glm::floor((extent.min - kHorizon) / kCell) * kCell;
  extent.max += kHorizon;
  // Counts corners, not cells: one is added for the part cell and one for the far edge. A width of
  // 1000 m gives 15 + 2 = 17 corners and 16 cells.
  columns = static_cast<int>(extent.Size().x / kCell) + 2;
  rows = static_cast<int>(extent.Size().z / kCell) + 2;
  strips.resize(columns * rows);

  for (const Road& road : layout.roads) {
    const auto& points = road.Points();
    // One strip covers two spans of the road and takes its width from the point between them. An
    // odd span at the end gets a shorter strip.
    for (size_t i = 0; i + 1 < points.size(); i += 2)
      AddStrip({points[i].position, points[std::min(i + 2, points.size() - 1)].position,
                road.HalfWidth(points[i + 1])});
  }
  for (const Junction& junction : layout.junctions) {
    for (float hand : {-1.f, 1.f}) {
      std::vector<Vec3> corner = layout.CornerOf(junction, hand);
      // Follows the edge of the corner itself, hence no width.
      for (size_t i = 2; i < corner.size(); i += 2) AddStrip({corner[i - 2], corner[i], 0});
    }
  }
  for (const TownLayout& town : layout.towns) plots.push_back(PlotOf(layout, town));
  for (const CompanyLayout& company : layout.companies)
    plots.push_back(Plot::Between(layout.GateOf(company), {-Yard::kPlotHalfWidth, -4},
                                  {Yard::kPlotHalfWidth, Yard::kPlotDepth}));
  for (const StationLayout& station : layout.stations)
    plots.push_back(Plot::Between(layout.SpotOf(station.place), {0, -Forecourt::kHalfLength},
                                  {Forecourt::kPlotDepth, Forecourt::kHalfLength}));
  // Must come last: it uses the size of the grid, the roads and the plots.
  SurveyFromAfar();
}

void Land::AddStrip(const Strip& strip) {
  // The strip is entered in all cells within its reach, so that a lookup needs the list of one
  // cell only.
  float reach = kReach + strip.halfWidth;
  size_t low = CellOf(glm::min(strip.from, strip.to) - reach),
         high = CellOf(glm::max(strip.from, strip.to) + reach);
  for (size_t row = low / columns; row <= high / columns; ++row)
    for (size_t column = low % columns; column <= high % columns; ++column)
      strips[row * columns + column].push_back(strip);
}

void Land::SurveyFromAfar() {
  std::vector<Vec3> marks;
  // Every eighth point is enough for a survey this coarse.
  for (const Road& road : layout.roads)
    for (size_t i = 0; i < road.Points().size(); i += 8) marks.push_back(road.Points()[i].position);
  for (const Plot& plot : plots)
    for (Vec3 corner : plot.Corners()) marks.push_back(Lerp(plot.center.position, corner, 0.7f));
  coarse.resize(strips.size());
  // Each job writes only to its own row, so no lock is needed.
  Jobs::ForEach(rows, [&](int row) {
    for (int column = 0; column < columns; ++column) {
      Vec3 corner = extent.min + Vec3(column, 0, row) * kCell;
      float sum = 0, weights = 0, nearest = 1e12f;
      for (Vec3 mark : marks) {
        float squared = Dot(Flat(mark - corner), Flat(mark - corner));
        // Falls off with about the sixth power of the distance, so near roads decide the height.
        // The 70 m keeps it finite on a mark; at 210 m a mark counts a thousandth of one at 0 m.
        float closeness = 1e4f / (squared + 70 * 70), weight = closeness * closeness * closeness;
        sum += mark.y * weight;
        weights += weight;
        nearest = std::min(nearest, squared);
      }
      coarse[row * columns + column] = {sum / weights, std::sqrt(nearest)};
    }
  });
}

size_t Land::CellOf(Vec3 point) const {
  // Points outside go to the nearest edge cell. The limit is columns - 2 and rows - 2 because
  // Coarse also reads the next corner in both directions.
  Vec3 cell = (point - extent.min) / kCell;
  return std::clamp(static_cast<int>(cell.z), 0, rows - 2) * columns +
         std::clamp(static_cast<int>(cell.x), 0, columns - 2);
}

Vec2 Land::Coarse(Vec3 point) const {
  size_t cell = CellOf(point);
  Vec3 within = (point - extent.min) / kCell - Vec3(cell % columns, 0, cell / columns);
  return Lerp(Lerp(coarse[cell], coarse[cell + 1], within.x),
              Lerp(coarse[cell + columns], coarse[cell + columns + 1], within.x), within.z);
}

Land::Nearby Land::NearRoads(Vec3 point) const {
  Nearby nearest;
  for (const Strip& strip : strips[CellOf(point)]) {
    Vec3 run = Flat(strip.to - strip.from);
    // The foot of the point on the strip's centre line, with the height the road has there.
    // Clearance is negative on the paving.
    Vec3 foot = Lerp(strip.from, strip.to, Dot(point - strip.from, run) / Dot(run, run));
    float clearance = FlatDistance(point, foot) - strip.halfWidth;
    if (clearance < nearest.clearance) nearest = {clearance, foot.y};
  }
  return nearest;
}

Land::Nearby Land::Near(Vec3 point) const {
  Nearby nearest = NearRoads(point);
  for (const Plot& plot : plots) {
    // The sum of the half sizes is never less than the half diagonal, so this skips only plots
    // that are out of reach.
    if (FlatDistance(point, plot.center.position) > plot.half.x + plot.half.y + kReach) continue;
    float clearance = plot.DistanceTo(point);
    // Inside a plot the clearance is 0, so a road that crosses it, with a negative one, keeps its
    // own height.
    if (clearance < nearest.clearance) nearest = {clearance, plot.center.position.y};
  }
  return nearest;
}

float Land::Pattern(Vec3 point, float size, int kind) const {
  // Turned, so that the noise's lattice does not line up with the terrain's.
  float shift = 200 + 17.3f * kind + 31.7f * layout.index;
  // 0.8 and 0.6 are a pure rotation, as their squares add up to 1, so `size` stays in metres.
  return Noise((0.8f * point.x + 0.6f * point.z) / size + shift,
               (0.8f * point.z - 0.6f * point.x) / size + shift);
}

float Land::Natural(Vec3 point) const {
  Vec2 about = Coarse(point);
  float remoteness = about.y;
  // Hills are faint by the road and reach full height about 330 m away; the rim below starts at
  // 220 m and grows for another 1000.
  float relief = look.hills * (Pattern(point, 380, 1) * 1.3f + Pattern(point, 170, 2) * 0.3f - 0.5f) *
                 Smooth(remoteness / 330 + 0.02f);
  if (remoteness > 220) {
    float ridges = 1 - std::abs(2 * Pattern(point, 800, 3) - 1);
    relief += look.rim * Smooth((remoteness - 220) / 1000) *
              (0.15f + 0.45f * ridges * ridges + 0.5f * Pattern(point, 520, 4));
  }
  if (look.terrace > 0 && relief > 0) {
    // Steps the hills into benches: each rises between 0.35 and 0.65 of its step and is flat
    // elsewhere. Blending by 0.85 leaves a little of the slope.
    float benches = relief / look.terrace;
    relief = Lerp(relief, look.terrace * (std::floor(benches) + Smooth((Repeat(benches, 1) - 0.35f) / 0.3f)),
                  0.85f);
  }
  // The land leans towards the road, which shows the fields off to a driver.
  float lean = look.bumps * 2.2f * Smooth((remoteness - 20) / 140);
  float height = about.x + relief + lean + look.bumps * (Pattern(point, 130, 0) - 0.5f) * 3;

  for (const Water& water : layout.waters) {
    // First the land is drawn towards 2.5 m above the water, from 285 m inland to 25. Then it dips
    // to a bed 4 m below the surface, between 14 m inland and 22 m out. The order matters, as the
    // second blend starts from the first.
    float inland = FlatDistance(point, water.center) - water.radius;
    height = Lerp(water.center.y + 2.5f, height, Smooth((inland - 25) / 260));
    height = Lerp(water.center.y - 4, height, Smooth((inland + 22) / 36));
  }
  // Comes after the water, so that a landmark stands level even on a shore. The mill is level for
  // 52 m and meets the natural land at 52 + 67 = 119 m.
  for (const Landmark& landmark : layout.landmarks)
    if (float footprint = FootprintOf(landmark.kind); footprint > 0)
      height = Lerp(landmark.spot.position.y - kSink, height,
                    Smooth((FlatDistance(point, landmark.spot.position) - footprint) / (footprint + 15)));
  return height;
}

float Land::Height(Vec3 point) const {
  Nearby near = Near(point);
  // Also spares the costly Natural next to roads. Both branches agree at the margin, so there is
  // no step.
  if (near.clearance <= kLevelMargin) return near.height - kSink;
  return Lerp(near.height - kSink, Natural(point), Smooth(InverseLerp(kLevelMargin, kReach, near.clearance)));
}

Vec3 Land::Normal(Vec3 point, float spread) const {
  // Takes the difference across the point, so the normal leans downhill: a rise of 0.1 per metre
  // along x with a spread of 1 gives (-0.2, 2, 0) before scaling. A normal costs four heights.
  auto fall = [&](Vec3 axis) { return Height(point - axis * spread) - Height(point + axis * spread); };
  return Normalized(Vec3(fall(kRight), 2 * spread, fall(kForward)));
}

float Land::Inland(Vec3 point) const {
  // Negative in the water, and very large where a zone has none.
  float inland = 1e6f;
  for (const Water& water : layout.waters)
    inland = std::min(inland, FlatDistance(point, water.center) - water.radius);
  return inland;
}

float Land::Wooded(Vec3 point) const {
  // A woodland of 0.5 leaves the noise as it is; more or less widens or thins the woods. They
  // begin 70 m from a road and are full at 130.
  float growth = Pattern(point, 210, 5) + (look.woodland - 0.5f) * 0.7f;
  return Smooth((growth - 0.45f) / 0.1f) * Smooth((Remoteness(point) - 70) / 60);
}

Color Land::Colour(Vec3 onGround, Vec3 normal) const {
  // Layers follow from here on, each covering the ones before: grass, fields, woods, bare earth,
  // rock, sand.
  Color colour = Lerp(look.grass, look.dryGrass,
                      Smooth(Pattern(onGround, 90, 6) * 1.4f + Pattern(onGround, 23, 7) * 0.8f - 0.65f));
  if (!look.patches.empty()) {
    float column = std::floor((0.88f * onGround.x + 0.47f * onGround.z) / 190);
    // Each column of fields is shifted by 0.37 of a row, so the boundaries do not line up across
    // the land.
    float row = std::floor((0.88f * onGround.z - 0.47f * onGround.x) / 130 + column * 0.37f);
    // Hashes the cell so that neighbours get unrelated patches. The unsigned product may wrap, and
    // its upper half is used because it is better mixed.
    auto pick = static_cast<uint32_t>(static_cast<int>(column) * 7919 + static_cast<int>(row) * 104729) *
                    2654435761u >>
                16;
    colour = Lerp(colour, look.patches[pick % look.patches.size()],
                  0.85f * Smooth((Remoteness(onGround) - 80) / 40));
  }
  colour = Lerp(colour, Lerp(Palette::kForest, look.grass, 0.25f),
                Wooded(onGround) * std::min(0.9f, look.woodland * 5));
  // 0 on level ground, so the normal must have length 1. Rock sets in at 0.17, a slope of about 34
  // degrees, or at 0.04, about 16 degrees, in terraced land.
  float steepness = 1 - normal.y;
  float nearRoad = 1 - Smooth((Remoteness(onGround) - 40) / 50);
  colour = Lerp(colour, look.earth, nearRoad * Smooth((steepness - 0.025f) / 0.06f) * 0.85f);
  // Depends on height alone, so the bands run level around a hill.
  Color strata = look.rock.Shaded(0.82f + 0.36f * Noise(onGround.y / 7 + 50, 0.5f));
  colour = Lerp(colour, strata, Smooth((steepness - (look.terrace > 0 ? 0.04f : 0.17f)) / 0.1f));
  // Sand has faded out 26 m inland at the latest, so the limit of 60 saves work without leaving an
  // edge.
  for (const Water& water : layout.waters)
    if (FlatDistance(onGround, water.center) < water.radius + 60)
      colour = Lerp(Palette::kSand, colour, Smooth((Inland(onGround) - (water.Sea() ? 16 : -2)) / 10));
  return colour.WithAlpha(1);
}

bool Land::Vacant(Vec3 point, float clearance) const {
  // Strips are listed only as far as kReach, so the clearance asked for should not exceed it. The
  // 19 m keeps things off the bank, which starts to dip at 14.
  return Near(point).clearance >= clearance && Inland(point) > 19 &&
         std::ranges::none_of(layout.landmarks, [&](const Landmark& landmark) {
           return FlatDistance(point, landmark.spot.position) < FootprintOf(landmark.kind) + 4;
         });
}

}  // namespace korvo::mapping
