/*
 * Turns a zone's layout into paved surfaces, their edges, and the paint and tyre marks on top.
 * Roads, junctions, yards and forecourts are cut into cross-sections, and Join stitches each
 * neighbouring pair into a strip that goes both into a drawn batch and into the collider for its
 * ground. Paint and wear are drawn only, lifted a little above the paving. Make fills the batches
 * first and copies them into the scenery last, so geometry added after that would be lost.
 */
#include "content/map/scenery/Roadway.h"

#include "content/map/art/MapMaterials.h"
#include "content/map/scenery/Terrain.h"
#include "content/modelling/Palette.h"

namespace korvo::mapping {
namespace {

constexpr Color kWhitePaint = Color::Hex(0xEEECE2), kYellowPaint = Color::Hex(0xF2BE2C);
constexpr Color kTarmac = Color::Hex(0x626266);
constexpr float kLineWidth = 0.16f;  // m

/// A point of a cross-section.
struct Mark {
  Vec3 position;
  Color colour;
};
/// From left to right.
using Section = std::vector<Mark>;

// Good for one call of Make: nothing clears the batches or solids, so a second call would lay
// everything twice. It keeps references into the land, which has to outlive it.
class Paver {
 public:
  explicit Paver(const Land& land) : land(land), layout(land.layout) {}

  Scenery Make() {
    // Counted by index because MarkRoad finds a road's junctions by comparing this number with
    // theirs.
    for (size_t i = 0; i < layout.roads.size(); ++i) {
      PaveRoad(layout.roads[i]);
      if (layout.roads[i].paving == Paving::Asphalt) MarkRoad(static_cast<int>(i));
    }
    for (const Junction& junction : layout.junctions) PaveJunction(junction);
    for (const CompanyLayout& company : layout.companies) PaveYard(company);
    for (const StationLayout& station : layout.stations) PaveForecourt(station);
    // These lanes belong to the whole map, hence the test for this zone.
    for (const LanePlan& lane : TheMap().lanes)
      if (lane.zone == layout.index &&
          (lane.kind == LanePlan::Kind::Yard || lane.kind == LanePlan::Kind::Turn))
        Wear(lane.points);

    Scenery scenery;
    for (const Batch* batch : {&paving, &edges, &markings, &wear}) batch->AddTo(scenery);
    // A solid carries a single ground, so the strips are gathered into one collider per ground for
    // the whole zone.
    for (const auto& [ground, mesh] : solids) scenery.AddSolid(mesh, Layers::kRoad, ground);
    return scenery;
  }

 private:
  // The table is indexed by the enum's value, so it must keep the order in which Paving declares
  // its kinds. The same goes for the grounds in Pave.
  Color ColourOf(Paving kind) const {
    const Color colours[] = {kTarmac, Color::Hex(0xC4BDAE), Lerp(land.look.earth, Palette::kSand, 0.28f),
                             Color::Hex(0xEBCF98)};
    return colours[static_cast<int>(kind)];
  }

  /// Joins two cross-sections, the second ahead of the first, with a texture laid in `frame`.
  void Join(MeshBuilder& kit, Ground ground, const Section& from, const Section& to, const Spot& frame,
            float textureSize) {
    // Both sections need the same number of marks, as they are walked with one index.
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // One normal serves the whole strip. It is ahead crossed with left-to-right, so it points up
    // only while the marks run from left to right.
    Vec3 normal = Normalized(
        Cross(to.front().position - from.front().position, to.back().position - to.front().position));
    for (uint32_t i = 0; i < from.size(); ++i) {
      for (const Mark& mark : {from[i], to[i]}) {
        // The texture follows the place in the frame and not the strip, so strips laid in the same
        // frame continue one pattern without a jump.
        Vec3 local = frame.ToLocal(mark.position);
        vertices.push_back({mark.position, normal, Vec2(local.x, local.z) / textureSize, mark.colour});
      }
      // Even vertices lie on the rear section and odd ones on the front. For i = 1 the triangles
      // are 0, 1, 3 and 0, 3, 2.
      if (i > 0)
        indices.insert(indices.end(), {2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i});
    }
    kit.Add(vertices, indices);
    solids[ground].Add(vertices, indices);
  }

  void Pave(Paving kind, const Section& from, const Section& to, const Spot& frame = {}) {
    const Ground grounds[] = {Ground::Asphalt, Ground::Asphalt, Ground::Dirt, Ground::Sand};
    // A strip belongs whole to the square of its first left-hand mark, even if it reaches into the
    // next one.
    MeshBuilder& kit = paving.At(from.front().position);
    kit.Use(kind == Paving::Asphalt    ? MapMaterials::Asphalt()
            : kind == Paving::Concrete ? MapMaterials::Concrete()
                                       : MapMaterials::Earth());
    Join(kit, grounds[static_cast<int>(kind)], from, to, frame, kind == Paving::Concrete ? 20 : 12);
  }

  /// A verge or a pavement along an edge that has the paving on its left.
  void Edge(const std::vector<Vec3>& line, bool urban) {
    auto section = [&](size_t i) -> Section {
      // Up crossed with the direction of travel points right, away from the paving. The direction
      // runs from the point before to the point after, so two pieces meeting at a bend share one
      // section; the ends use their single neighbour.
      Vec3 edge = line[i],
           out = Normalized(Cross(kUp, line[std::min(i + 1, line.size() - 1)] - line[i ? i - 1 : 0]));
      constexpr Color kSlabs = Color::Hex(0xDCCDB2);
      if (urban)
        return {{edge, kWhite},
                {edge + out * 0.22f + kUp * 0.1f, kWhite},
                {edge + out * 0.3f + kUp * 0.1f, kSlabs},
                {edge + out * 3.1f + kUp * 0.1f, kSlabs},
                {edge + out * 3.5f - kUp * 0.35f, kSlabs}};
      // The outer rim wanders with the noise so that the verge has no ruler-straight border, and
      // dips 4 cm more than kSink to end under the ground. The noise depends on the place alone,
      // so adjoining pieces agree.
      Vec3 far =
          edge + out * (3.4f + 2 * Noise(edge.x / 19 + 900, edge.z / 19 + 900)) - kUp * (Land::kSink + 0.04f);
      return {{edge, Lerp(land.look.earth, Palette::kSand, 0.2f)},
              {far, Lerp(land.Colour(far, kUp), land.look.earth, 0.1f)}};
    };
    for (size_t i = 1; i < line.size(); ++i) {
      MeshBuilder& kit = edges.At(line[i]).Use(urban ? MapMaterials::Concrete() : MapMaterials::Ground());
      Join(kit, urban ? Ground::Asphalt : Ground::Grass, section(i - 1), section(i), {},
           urban ? 5 : kGroundTextureSize);
    }
  }

  Section SectionOf(const Road& road, float along) const {
    RoadPoint point = road.At(along);
    float half = road.HalfWidth(point);
    Color colour = ColourOf(road.paving);
    auto at = [&](float right, Color tint) {
      return Mark{point.position + point.right * right, tint.WithAlpha(1)};
    };
    if (road.paving != Paving::Asphalt) {
      // Dark ruts run along the middle and 2.7 m to either side. A road has to be wider than 2.7 m
      // each way, or the marks would no longer run from left to right.
      Color rut = colour.Shaded(0.84f + 0.14f * Noise(along / 17, 3.5f));
      return {at(-half, colour), at(-2.7f, rut), at(-1.75f, colour), at(0, rut),
              at(1.75f, colour), at(2.7f, rut),  at(half, colour)};
    }
    // Dust colours only the outermost marks and fades out across the shoulder. Towns, the first 3
    // m of a road and edges at or near an opening stay plain.
    bool plain = road.Urban(along) || along < road.paved.from + 3;
    auto dusty = [&](int side) {
      return plain || road.Open(along, side, 3) ? colour : Lerp(colour, land.look.earth, 0.3f);
    };
    return {at(-half, dusty(-1)), at(road.shoulder - half, colour), at(half - road.shoulder, colour),
            at(half, dusty(1))};
  }

  /// The parts of the road's edge that no junction or forecourt opens on to, split where a town begins.
  static std::vector<Span> ClosedEdges(const Road& road, int side) {
    // Every place where the edge can change is a break, so one test in the middle settles each
    // piece. With paving from 0 to 100 and a mouth from 40 to 60, the pieces 0 to 40 and 60 to 100
    // remain.
    std::vector<float> breaks{road.paved.from, road.paved.to};
    for (const auto* spans : {&road.mouths[side > 0], &road.urban})
      for (Span span : *spans)
        for (float end : {span.from, span.to})
          if (road.paved.Contains(end)) breaks.push_back(end);
    std::ranges::sort(breaks);
    std::vector<Span> closed;
    // The minimum length also drops the empty pieces that coinciding breaks leave.
    for (size_t i = 1; i < breaks.size(); ++i)
      if (breaks[i] - breaks[i - 1] > 0.5f && !road.Open((breaks[i - 1] + breaks[i]) / 2, side))
        closed.push_back({breaks[i - 1], breaks[i]});
    return closed;
  }

  /// The stations of the stretch, less those that a straight line between their neighbours passes through.
  static std::vector<float> Sparse(const Road& road, Span span) {
    constexpr float kLongest = 25, kTolerance = 0.004f;  // m
    // The ends of the span are always kept, so stretches that meet share the same end points.
    std::vector<float> all = road.Stations(span), kept{span.from};
    auto edge = [&](float along) { return road.At(along, road.HalfWidth(along)); };
    for (size_t i = 1; i + 1 < all.size(); ++i) {
      Vec3 chord = Lerp(edge(kept.back()), edge(all[i + 1]), InverseLerp(kept.back(), all[i + 1], all[i]));
      // On a straight with stations every 5 m from 0 to 60, the result is 0, 25, 50, 60: station
      // 25 stays because skipping it would make a 30 m piece.
      if (all[i + 1] - kept.back() > kLongest || Distance(chord, edge(all[i])) > kTolerance)
        kept.push_back(all[i]);
    }
    kept.push_back(span.to);
    return kept;
  }

  void PaveRoad(const Road& road) {
    std::vector<float> stations = Sparse(road, road.paved);
    for (size_t i = 1; i < stations.size(); ++i)
      Pave(road.paving, SectionOf(road, stations[i - 1]), SectionOf(road, stations[i]));
    for (int side : {-1, 1}) {
      for (Span span : ClosedEdges(road, side)) {
        std::vector<Vec3> line;
        for (float along : Sparse(road, span))
          line.push_back(road.At(along, side * (road.HalfWidth(along) - kOverlap)));
        // Edge expects the paving on its left, so the left side of the road is walked backwards.
        // The same reversal serves the left corner of a junction.
        if (side < 0) std::ranges::reverse(line);
        Edge(line, road.Urban((span.from + span.to) / 2));
      }
    }
  }

  void PaveJunction(const Junction& junction) {
    const Road& side = layout.roads[junction.sideRoad];
    std::vector<Vec3> left = layout.CornerOf(junction, -1), right = layout.CornerOf(junction, 1);
    // The first section slides back and the last one ahead, so that the junction laps over the
    // surfaces it meets.
    Vec3 lap = layout.MouthOf(junction.place).Forward() * kOverlap;
    auto section = [&](size_t i) {
      Vec3 shift = i == 0 ? -lap : i + 1 == left.size() ? lap : Vec3();
      return Section{{left[i] + shift, ColourOf(side.paving)}, {right[i] + shift, ColourOf(side.paving)}};
    };
    for (size_t i = 1; i < left.size(); ++i) Pave(side.paving, section(i - 1), section(i));
    bool urban = side.Urban(0);
    Edge(right, urban);
    Edge({left.rbegin(), left.rend()}, urban);
    if (side.paving != Paving::Asphalt) return;
    // The stop line is where the waiting lane ends, and a zebra crosses each arm just beyond the corners.
    Spot mouth = layout.MouthOf(junction.place);
    Paint(mouth, {-side.HalfWidth(0.f) + side.shoulder, junction.turnsUp - 0.5f}, {-0.3f, junction.turnsUp},
          kWhitePaint);
    // Each arm pairs a frame with the distance at which its corners end. The stripes start 1.5 m
    // beyond that and are 3.5 m long, and outside towns the loop condition stops them all.
    const std::pair<Spot, float> arms[] = {{mouth, junction.upSide},
                                           {layout.SpotOf(junction.place), junction.alongThrough}};
    for (const auto& [arm, reach] : arms)
      for (float x = -4.6f; urban && x < 5; x += 1.2f)
        Paint(arm, {x, reach + 1.5f}, {x + 0.6f, reach + 5}, kWhitePaint);
  }

  /// A rectangle that is open on its side at z = `low.y` as far as `opening` from the middle.
  void PavePad(Paving kind, const Spot& frame, Vec2 low, Vec2 high, float opening) {
    auto at = [&](float x, float z) { return frame.ToWorld({x, 0, z}); };
    auto section = [&](float z) {
      // Five marks by six rows, not just four corners, because the shading by noise is stored in
      // the vertices and needs some in between.
      Section marks;
      for (int i = 0; i <= 4; ++i) {
        Vec3 point = at(Lerp(low.x, high.x, i / 4.f), z);
        marks.push_back(
            {point, ColourOf(kind).Shaded(0.86f + 0.2f * Noise(point.x / 21 + 900, point.z / 21 + 900))});
      }
      return marks;
    };
    for (int i = 0; i < 5; ++i)
      Pave(kind, section(Lerp(low.y - kOverlap, high.y, i / 5.f)),
           section(Lerp(low.y - kOverlap, high.y, (i + 1) / 5.f)), frame);
    // Runs from one end of the opening round to the other, with the paving on the left as Edge
    // needs.
    const Vec3 corners[] = {at(opening, low.y), at(high.x, low.y), at(high.x, high.y),
                            at(low.x, high.y),  at(low.x, low.y),  at(-opening, low.y)};
    // A forecourt is open over its full width, which makes the first and last sides zero metres
    // long. They have no direction to build an edge from and are skipped here.
    for (size_t i = 1; i < std::size(corners); ++i)
      if (Distance(corners[i - 1], corners[i]) > 1) Edge({corners[i - 1], corners[i]}, false);
  }

  void PaveYard(const CompanyLayout& company) {
    using namespace Yard;
    Spot gate = layout.GateOf(company);
    PavePad(company.plan.paving, gate, {-kHalfWidth, 0}, {kHalfWidth, kDepth},
            layout.roads[company.road].HalfWidth(0.f));
    // Frame takes half sizes, so this box measures 10 by 8 m and the next one 5.2 by 24 m.
    Frame(gate.Moved(kLoopRadius, kBoard), {5, 4}, kYellowPaint);
    Frame(gate.Moved(0, kTrailer + 3), {2.6f, 12}, kWhitePaint);
    if (company.plan.paving != Paving::Concrete) return;
    for (float side : {-1.f, 1.f}) {
      Paint(gate, {side * kStockLine - 0.12f, 4}, {side * kStockLine + 0.12f, 70}, kYellowPaint);
      // Seven lines, at 4, 15, 26 and so on up to 70, part each side into six bays of 11 m.
      for (float ahead = 4; ahead <= 70; ahead += 11)
        Paint(gate, {side * kStockLine, ahead - 0.1f}, {side * kHalfWidth, ahead + 0.1f}, kYellowPaint);
    }
    for (float ahead : {52.f, 70.f}) {
      // One arrow leads in along one side of the loop and its partner, turned round, leads back
      // along the other.
      Arrow(gate.Moved(kLoopRadius, ahead));
      Arrow(gate.Moved(-kLoopRadius, ahead, 180));
    }
  }

  void PaveForecourt(const StationLayout& station) {
    using namespace Forecourt;
    // The frame starts at the middle of the road, so the pad has to begin half a road's width out.
    float edge = layout.roads[station.place.road].HalfWidth(station.place.along);
    PavePad(Paving::Concrete, layout.MouthOf(station.place), {-kHalfLength, edge}, {kHalfLength, kDepth},
            kHalfLength);
    Spot pump = layout.SpotOf(station.place).Moved(kPumpLane, kPumpsAhead);
    Frame(pump, {3, 9}, kYellowPaint);
    Arrow(pump.Moved(0, -22));
    for (float right : {-10.f, 0.f, 10.f}) {
      std::vector<Vec3> line;
      for (float ahead = -45; ahead < 70; ahead += 4) line.push_back(pump.ToWorld({right, 0, ahead}));
      Wear(line);
    }
  }

  /// Tyre marks along a level line.
  void Wear(const std::vector<Vec3>& line) {
    constexpr float kHalfWidth = 2, kRepeat = 30;  // m
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    float along = 0;
    for (size_t i = 0; i < line.size(); ++i) {
      size_t before = i ? i - 1 : 0, after = std::min(i + 1, line.size() - 1);
      // Added up before any point is skipped, so that the texture keeps its scale along the track.
      along += Distance(line[before], line[i]);
      // Every other point is enough for the strip, but the last is kept whatever its index, or the
      // track would end early.
      if (i % 2 && after != i) continue;
      Vec3 right = Normalized(Cross(kUp, line[after] - line[before])) * kHalfWidth;
      auto first = static_cast<uint32_t>(vertices.size());
      // At 18 mm the marks lie above the paint, which is at 12 mm, so the two do not flicker where
      // they cross.
      for (float u : {0.f, 1.f})
        vertices.push_back({line[i] + right * (2 * u - 1) + kLift * 1.5f, kUp, {u, along / kRepeat}});
      if (first > 0)
        indices.insert(indices.end(), {first - 2, first, first + 1, first - 2, first + 1, first - 1});
    }
    // The whole track goes into the square of its middle point, which means the line must have at
    // least one point.
    wear.At(line[line.size() / 2]).Use(MapMaterials::TyreMarks()).Add(vertices, indices);
  }

  // The corners are in metres in the frame, x to the right and y ahead. Nothing goes into the
  // solids, so paint has no effect on collisions.
  void Paint(const Spot& frame, Vec2 low, Vec2 high, Color colour) {
    auto [a, b, c, d] = Plot::Between(frame, low, high).Corners();
    markings.At(a).Use(MapMaterials::Marking(), colour).Quad(a + kLift, b + kLift, c + kLift, d + kLift);
  }

  // Each pass paints the right and the far side, and the half turn supplies the other two. The
  // stripes are 25 cm wide and lie inside the given size.
  void Frame(const Spot& center, Vec2 half, Color colour) {
    for (float turn : {0.f, 180.f}) {
      Paint(center.Moved(0, 0, turn), {half.x - 0.25f, -half.y}, half, colour);
      Paint(center.Moved(0, 0, turn), {-half.x, half.y - 0.25f}, half, colour);
    }
  }

  // The spot marks the base of the head: the shaft reaches 3 m back and the tip 2.6 m ahead.
  void Arrow(const Spot& spot) {
    Paint(spot, {-0.25f, -3}, {0.25f, 0}, kWhitePaint);
    markings.At(spot.position)
        .Use(MapMaterials::Marking(), kWhitePaint)
        .Triangle(spot.ToWorld(kLift - kRight), spot.ToWorld(kLift + kForward * 2.6f),
                  spot.ToWorld(kLift + kRight));
  }

  // The offset is asked for anew at each station, so a line follows the road as it widens or
  // narrows.
  void Line(const Road& road, Span span, Color colour, const std::function<float(const RoadPoint&)>& offset) {
    std::vector<float> stations = Sparse(road, span);
    auto at = [&](size_t i, float side) {
      RoadPoint point = road.At(stations[i]);
      return point.position + point.right * (offset(point) + side * kLineWidth / 2) + kLift;
    };
    for (size_t i = 1; i < stations.size(); ++i)
      markings.At(at(i, 0))
          .Use(MapMaterials::Marking(), colour)
          .Quad(at(i - 1, -1), at(i, -1), at(i, 1), at(i - 1, 1));
  }

  void MarkRoad(int index) {
    constexpr float kDashPitch = 12, kDash = 4.5f;  // m
    const Road& road = layout.roads[index];
    for (int side : {-1, 1})
      for (Span span : ClosedEdges(road, side))
        Line(road, span, kWhitePaint,
             [&](const RoadPoint& point) { return side * (road.HalfWidth(point) - road.shoulder); });
    // Works in whole pitches of 12 m. A road paved from 0 to 100 gets eight, the last starting at
    // 84, and the remainder stays bare.
    for (float along = road.paved.from; along + kDashPitch < road.paved.to; along += kDashPitch) {
      // With no junction on the road these values stand, and 1000 is never under 0, so nothing is
      // left out.
      float toJunction = 1000, clear = 0;
      for (const Junction& junction : layout.junctions) {
        if (junction.place.road != index) continue;
        float away = std::abs(along + kDashPitch / 2 - junction.place.along);
        if (away < toJunction) {
          toJunction = away;
          // In town the line stops short of the zebra; in the country it only breaks across the side road.
          clear = road.Urban(along) ? junction.alongThrough + 11 : 12;
        }
      }
      // The distance is taken from the middle of the pitch, 6 m from its ends. In town the nearer
      // end therefore stays at least alongThrough + 5 away, just where the zebra stops.
      if (toJunction < clear) continue;
      RoadPoint here = road.At(along + kDashPitch / 2);
      bool noOvertaking =
          toJunction < 60 || here.median > 0 || std::abs(road.Turn(Span::Around(along, 50))) > 13;
      if (!noOvertaking) Line(road, {along, along + kDash}, kYellowPaint, [](const RoadPoint&) { return 0; });
      for (float side : {-1.f, 1.f}) {
        // Solid lines fill the pitch and so join up with the next. Without a median they sit 16 cm
        // either side of the centre, leaving a 16 cm gap between them.
        if (noOvertaking)
          Line(road, {along, along + kDashPitch}, kYellowPaint,
               [&](const RoadPoint& point) { return side * std::max(point.median, 0.16f); });
        // The threshold keeps the lane line off the stretch where the extra lane is still narrow.
        if (here.extraLane > 2.5f)
          Line(road, {along, along + kDash}, kWhitePaint,
               [&](const RoadPoint& point) { return side * (point.median + kLaneWidth); });
      }
    }
  }

  static constexpr float kOverlap = 0.04f;  ///< m; closes the seams between pieces
  const Vec3 kLift = kUp * 0.012f;

  const Land& land;
  const ZoneLayout& layout;
  // The finer the detail, the nearer it stops being drawn: paving lasts to 900 m, tyre marks only
  // to 70 m.
  Batch paving{256, {.distance = 900, .layer = Layers::kRoad}};
  Batch edges{128, {.distance = 260}};
  Batch markings{128, {.distance = 230, .layer = Layers::kRoad}};
  Batch wear{96, {.distance = 70, .layer = Layers::kDetail}};
  std::map<Ground, MeshBuilder> solids;
};

}  // namespace

Scenery MakeRoadway(const Land& land) { return Paver(land).Make(); }

}  // namespace korvo::mapping
