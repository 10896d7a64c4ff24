/*
 * Puts up what stands beside and between the lanes: lamps, rails, medians, signs, hoardings and
 * power lines. Fit first claims the junctions, then goes through the roads and last through the
 * towns, junctions, borders, stations and plazas. Most signs and the poles find their place
 * through Verge, which claims the ground or gives nothing, so a crowded roadside loses signs
 * instead of stacking them. Positions along a road are given as a Roadside, and its side also
 * tells which traffic is meant.
 */
#include "content/map/scenery/RoadFurniture.h"

#include "content/map/art/MapMaterials.h"
#include "content/map/models/ServiceParts.h"
#include "content/modelling/Palette.h"

namespace korvo::mapping {
namespace {

using namespace Palette;
using MapMaterials::Plaster;
using MapMaterials::Thin;

constexpr Color kSignGreen = Color::Hex(0x176B42), kGalvanised = Color::Hex(0xC5CACE);

class Fitter {
 public:
  explicit Fitter(Works& works) : works(works), layout(works.layout) {}

  // The order settles who gets a place that two things want, as the later claim fails: bend signs
  // come before hoardings, hoardings before poles, and all of these before the signs of towns and
  // junctions.
  void Fit() {
    // The middle of a junction is far enough from every edge to pass for open ground.
    for (const Junction& junction : layout.junctions)
      works.Claim(Plot::Between(layout.MouthOf(junction.place),
                                {Junction::kTurnReach - junction.turnsAlong, 1},
                                {junction.turnsAlong - Junction::kTurnReach, junction.turnsUp}));

    for (const Spot& lamp : works.plan.lamps) {
      works.Raise(lamp, StreetLamp);
      works.Claim({lamp, Vec2(0.3f)});
    }
    for (int index = 0; index < std::ssize(layout.roads); ++index) {
      const Road& road = layout.roads[index];
      // Unpaved roads, roads that begin in a town and those under 200 m get none of the furniture
      // in this loop. The signs after it do not depend on this test.
      if (road.paving != Paving::Asphalt || road.Urban(0) || road.Length() < 200) continue;
      for (int side : {-1, 1}) GuardRails(road, side);
      for (Span dual : road.duals) Median(road, dual);
      BendSigns(index);
      Hoardings(index);
      PowerLine(index);
    }
    for (const TownLayout& town : layout.towns) TownSigns(town);
    for (const Junction& junction : layout.junctions) JunctionSigns(junction);
    for (const BorderLayout& border : layout.borders) BorderSigns(border);
    for (const StationLayout& station : layout.stations)
      Approaches(station.place, 260, {station.name, "250 m", kBlue, kWhite});
    for (const Roadside& plaza : layout.plazas) Approaches(plaza, 210, {"PEDÁGIO", "200 m", kBlue, kWhite});
  }

 private:
  /// On the ground `beyond` the edge, facing the traffic of that side; nothing where there is no room.
  std::optional<Spot> Verge(const Roadside& place, float beyond, float halfWidth) {
    const Road& road = layout.roads[place.road];
    if (!road.paved.Contains(place.along) || road.Open(place.along, place.side, 2)) return std::nullopt;
    Spot spot = layout.SpotOf(place).Moved(road.HalfWidth(place.along) + beyond, 0, 180);
    spot.position = works.land.OnGround(spot.position);
    // Clearance is measured against all roads, so a place that is far enough from its own road but
    // too near another is refused. Claim comes last, so that a refused place takes no ground.
    if (works.land.NearRoads(spot.position).clearance < beyond - 0.5f ||
        !works.Claim({spot, {halfWidth, 0.5f}}))
      return std::nullopt;
    return spot;
  }

  void Plate(const Roadside& place, Decal face, bool mirrored = false) {
    if (std::optional<Spot> spot = Verge(place, 1.4f, 0.6f)) PlateAt(*spot, face, mirrored);
  }

  void PlateAt(const Spot& spot, Decal face, bool mirrored = false) {
    works.Raise(spot, [&](Site& site) {
      // Chevrons are smaller and hang a metre lower than the other plates.
      float height = face == Decal::Chevron ? 1.7f : 2.7f, size = face == Decal::Chevron ? 0.9f : 1.25f;
      Post(site.trim.Use(Thin(), kGalvanised), {0, -0.3f, -0.03f}, height + 0.5f, 0.05f, 3);
      Vec4 uv = UvOf(face);
      // Swapping the left and right ends of the picture turns it round, so one decal serves bends
      // both ways.
      if (mirrored) std::swap(uv.x, uv.z);
      Panel(site.trim.Use(MapMaterials::Decals()), {0, height, 0.04f}, Vec2(size), uv);
      // The bare back lies 1 cm behind the picture, so the two do not flicker. Its outline follows
      // the sign: a square for the chevron, a diamond for the bend and an octagon for the rest.
      std::vector<Vec3> back;
      Outline shape = face == Decal::Chevron ? RoundedRectangle({}, Vec2(size), 0)
                                             : Circle({}, size * 0.48f, face == Decal::Bend ? 4 : 8);
      for (Vec2 point : shape) back.emplace_back(point.x, height + point.y, 0.03f);
      site.trim.Use(Plaster(), kGalvanised).Polygon(back, -kForward);
    });
  }

  /// A hoarding is larger, stands further back and reads from both sides.
  void Board(const Roadside& place, const Lettering& lettering, bool hoarding = false) {
    float width = hoarding ? 11 : 6.4f, beyond = hoarding ? 10 : 5;
    std::optional<Spot> spot = Verge(place, beyond, width / 2);
    if (!spot) return;
    // Begins a metre in front of the board and reaches 30 m towards the traffic. The result is not
    // used: the board stands even if part of this ground is already taken.
    works.Claim(Plot::Between(*spot, {-width / 2, 1}, {width / 2, 30}));  // keeps trees from hiding it
    works.Raise(*spot, [&](Site& site) {
      // The height grows with the width, to keep the lower edge clear of the ground: about 2.7 m
      // up for a sign of 6.4 m and 2.9 m for a hoarding of 11 m. The posts end at that edge.
      Vec3 center{0, 2.4f + width / 6, 0};
      for (float x : {-0.35f * width, 0.35f * width}) {
        Post(site.body.Use(Plaster(), kGalvanised), {x, -1.5f, 0}, center.y + 1.5f - width / 8, 0.12f);
        Post(site.solid, {x, -1, 0}, 4, 0.15f, 3);
      }
      site.body.Box(center, {width + 0.1f, width / 4 + 0.1f, 0.1f});
      for (float yaw : {0.f, 180.f})
        if (yaw == 0 || hoarding)
          site.At({}, yaw, [&] { site.Sign(center + kForward * 0.08f, width, lettering); });
    });
  }

  /// The place `distance` before this one for the traffic on that side.
  static Roadside Before(const Roadside& place, float distance, int side) {
    // Traffic on side 1 moves towards larger values of along, that on side -1 towards smaller
    // ones. For a place at 500 and a distance of 260 the signs stand at 240 and 760. A negative
    // distance gives a place beyond.
    return {place.road, place.along - side * distance, side};
  }

  void Approaches(const Roadside& place, float distance, const Lettering& lettering) {
    for (int side : {-1, 1}) Board(Before(place, distance, side), lettering);
  }

  // For a town at 1000 with a half length of 150, traffic on side 1 meets the name at 820, the
  // limit of 40 at 845 and, past the town, the limit of 80 at 1190. Side -1 mirrors this.
  void TownSigns(const TownLayout& town) {
    Approaches(town.place, town.HalfLength() + 30, {town.name, "Bem-vindo", kSignGreen, kWhite});
    for (int side : {-1, 1}) {
      Plate(Before(town.place, town.HalfLength() + 5, side), Decal::Limit40);
      Plate(Before(town.place, -town.HalfLength() - 40, side), Decal::Limit80);
    }
  }

  void JunctionSigns(const Junction& junction) {
    StopSign(junction);
    auto border = std::ranges::find(layout.borders, junction.sideRoad, &BorderLayout::road);
    auto company = std::ranges::find(layout.companies, junction.sideRoad, &CompanyLayout::road);
    // A side road that leads to neither a border nor a company has no name to show, so it gets the
    // stop sign alone.
    if (border == layout.borders.end() && company == layout.companies.end()) return;
    // A border takes precedence over a company. The zone behind it must have at least one town, as
    // the first one gives the name.
    std::string name =
        border != layout.borders.end() ? LayoutOf(border->toZone).towns[0].name : company->plan.name;
    // Traffic on the junction's own side turns right into the side road and gets the arrow to the
    // right; oncoming traffic gets the one to the left.
    for (int side : {-1, 1})
      Board(Before(junction.place, 85, side),
            {side == junction.place.side ? name + " →" : "← " + name, "", kSignGreen, kWhite});
  }

  /// Beside the stop line, just beyond the kerb of the corner on the waiting lane's right.
  void StopSign(const Junction& junction) {
    const std::vector<Vec2>& kerb = junction.kerb;
    // Finds the first kerb point level with the stop line or past it. It needs a point before it
    // to interpolate from, so a kerb that starts past the line or never reaches it gets no sign.
    auto above = std::ranges::find_if(kerb, [&](Vec2 point) { return point.y >= junction.turnsUp; });
    if (above == kerb.begin() || above == kerb.end()) return;
    // The kerb's distance out at the stop line. Between points (9, 4) and (7, 12) with the line at
    // 8 the share is a half and the kerb is 8 m out, so the sign stands at -9.4. The earlier point
    // lies below the line, so the two heights always differ.
    float out = Lerp(above[-1].x, above->x, InverseLerp(above[-1].y, above->y, junction.turnsUp));
    Spot spot = layout.MouthOf(junction.place).Moved(-out - 1.4f, junction.turnsUp);
    spot.position = works.land.OnGround(spot.position);
    if (works.Claim({spot, {0.6f, 0.5f}})) PlateAt(spot, Decal::Stop);
  }

  // Names both zones: a board 60 m inwards welcomes arrivals to this one, and a gantry over the
  // road names the next. Both zones need a town, as the first one's name is shown.
  void BorderSigns(const BorderLayout& border) {
    const ZoneLayout& next = LayoutOf(border.toZone);
    Board({border.road, border.along + border.inwards * 60, border.inwards},
          {layout.name, layout.towns[0].name, kSignGreen, kWhite});
    // Moved half a lane sideways and back by kTriggerBehind from the arrival spot, so the gantry
    // goes with the trigger if that distance changes.
    Spot line = border.arrival.Moved(-kLaneWidth / 2, -BorderLayout::kTriggerBehind);
    works.Claim({line, {10, 1}});
    works.Raise(line, [&](Site& site) {
      for (float x : {-8.5f, 8.5f}) {
        Post(site.body.Use(Plaster(), kGalvanised), {x, -1, 0}, 9.5f, 0.35f);
        Post(site.solid, {x, -1, 0}, 8, 0.35f);
      }
      site.body.Box({0, 8, 0}, {17, 0.5f, 0.4f}).Box({0, 8, 0.2f}, {12.2f, 3.2f, 0.15f});
      site.Sign({0, 8, 0.31f}, 12, {next.name, next.towns[0].name, kSignGreen, kWhite});
    });
  }

  // True only for the outside of the bend. A turn of -14 gives 14 for side 1, which is over 10,
  // and -14 for side -1, which is not.
  static bool SharpBend(const Road& road, float along, float outerSide) {
    return -outerSide * road.Turn(Span::Around(along, 20)) > 10;
  }

  void BendSigns(int index) {
    const Road& road = layout.roads[index];
    for (int side : {-1, 1}) {
      for (float along = 30; along < road.Length(); along += 30) {
        // The traffic that has the bend's outside on its right is turning left.
        if (SharpBend(road, along, side)) Plate({index, along, side}, Decal::Chevron, true);
        // A bend gets one warning for each direction, 95 m ahead of its first sharp place. That
        // place is the one where the road 30 m earlier, as this traffic drives, is not yet sharp
        // to the same side.
        for (int outer : {-1, 1})
          if (SharpBend(road, along, outer) && !SharpBend(road, along - side * 30, outer))
            Plate(Before({index, along}, 95, side), Decal::Bend, outer == side);
      }
    }
  }

  void Hoardings(int index) {
    static const Lettering kAdverts[] = {{"Guaraná Tuim", "Gelado é melhor", kGreen, kWhite},
                                         {"Pneus Jabuti", "Devagar se vai ao longe", kAmber, kCharcoal},
                                         {"Pamonha da Vó", "Logo ali", Color::Hex(0xF6E6B0), kRed},
                                         {"Rádio Boleia", "A voz da estrada", kRed, kWhite}};
    // The side changes at each step, even where a town or a lack of room leaves the hoarding out.
    int side = 1;
    for (float along = 620; along < layout.roads[index].Length(); along += 530, side = -side)
      if (!layout.roads[index].Urban(along)) Board({index, along, side}, works.random.Pick(kAdverts), true);
  }

  void PowerLine(int index) {
    constexpr float kSpan = 55, kHeight = 8.6f;  // m
    // The pole before this one, or nothing after a gap. Wires join only neighbouring poles, so
    // none crosses a town or a place where no pole could stand.
    std::optional<Spot> last;
    for (float along = 20; along < layout.roads[index].Length(); along += kSpan) {
      std::optional<Spot> pole =
          layout.roads[index].Urban(along) ? std::nullopt : Verge({index, along, -1}, 6, 1);
      if (pole) {
        works.Raise(*pole, [&](Site& site) {
          Post(site.body.Use(Plaster(), kConcrete), -kUp * 1.5f, kHeight + 2, 0.17f, 3);
          site.trim.Use(Thin(), kWood).Box(kUp * (kHeight - 0.05f), {2.2f, 0.13f, 0.13f});
          Post(site.solid, -kUp, 6, 0.2f, 3);
          if (!last) return;
          for (float x : {-1.f, 1.f}) {
            // The site's geometry is in this pole's coordinates, so the other end goes from the
            // last pole into the world and from there into this frame. Poles that are turned or
            // stand at different heights still join.
            Vec3 from{x, kHeight, 0}, to = pole->ToLocal(last->ToWorld(from));
            // The sag is nothing at the poles, about 0.84 m at the quarters and 1.125 m in the
            // middle. Four straight pieces make up the curve.
            auto at = [&](float share) { return Lerp(from, to, share) - kUp * (4.5f * share * (1 - share)); };
            for (float share : {0.f, 0.25f, 0.5f, 0.75f})
              Ribbon(site.trim.Tint(Color::Grey(0.3f)), at(share), at(share + 0.25f), 0.05f);
          }
        });
      }
      // Must come after the pole is raised, as its wires are strung to the old value. An empty
      // pole is stored too, which breaks the line.
      last = pole;
    }
  }

  bool NeedsRail(const Road& road, float along, int side) const {
    if (!road.paved.Contains(along) || road.Urban(along) || road.Open(along, side, 12)) return false;
    // Looks 34 m out from the road's edge. A rail is needed if the ground there is more than 2.2 m
    // below the road, or on the outside of a sharp bend in any case.
    Vec3 beyond = road.At(along, side * (road.HalfWidth(along) + 34));
    return SharpBend(road, along, side) || works.land.Height(beyond) < beyond.y - 2.2f;
  }

  void GuardRails(const Road& road, int side) {
    std::vector<Vec3> run;
    // Neighbouring stations that need a rail are gathered into a run, which is built when a
    // station that needs none ends it. Runs of five points or fewer are dropped, as they would be
    // little more than their two sloping ends.
    for (float along : road.Stations(road.paved)) {
      if (NeedsRail(road, along, side)) {
        run.push_back(road.At(along, side * (road.HalfWidth(along) + 0.5f)));
        continue;
      }
      for (size_t i = 1; run.size() > 5 && i < run.size(); ++i) {
        // Both ends dip into the ground.
        Vec3 from = kUp * (i == 1 ? -0.4f : 0.45f),
             to = run[i] - run[i - 1] + kUp * (i + 1 == run.size() ? -0.4f : 0.45f);
        Vec3 ridge = road.At(along).right * (-0.1f * side) + kUp * 0.18f, top = kUp * 0.36f;
        // Each piece has its own site at its first point, so the points inside it are differences
        // from run[i - 1].
        works.Raise({run[i - 1]}, [&](Site& site) {
          // The two quads share the ridge, which gives the rail its fold.
          site.trim.Use(Thin(), kGalvanised)
              .Quad(from, from + ridge, to + ridge, to)
              .Quad(from + ridge, from + top, to + top, to + ridge);
          // The first piece gets no post, as the rail starts underground there.
          if (i > 1) Post(site.trim.Tint(kSteel), -kUp * 0.3f, 1, 0.08f, 3);
          // One upright strip stands in for the folded rail in the solid mesh. It reaches from
          // below the ground to a little above the rail's top.
          Ribbon(site.solid, from - kUp * 0.8f, to - kUp * 0.8f, 1.4f);
        });
      }
      run.clear();
    }
  }

  void Median(const Road& road, Span span) {
    std::vector<float> stations = road.Stations(span);
    for (size_t i = 1; i < stations.size(); ++i) {
      Vec3 origin = road.At(stations[i - 1], 0);
      // Gives a point of the profile relative to the site's origin. At the first and last station
      // the height is nothing, so the barrier rises out of the road over its first piece and sinks
      // back over its last.
      auto at = [&](size_t station, float right, float up) {
        bool end = station == 0 || station + 1 == stations.size();
        return road.At(stations[station], right) + kUp * (end ? 0 : up) - origin;
      };
      works.Raise({origin}, [&](Site& site) {
        const Vec2 profile[] = {{-0.4f, 0}, {-0.12f, 0.95f}, {0.12f, 0.95f}, {0.4f, 0}};
        // The same profile goes into the drawn mesh and the solid one, so what can be hit matches
        // what is seen.
        for (MeshBuilder* kit : {&site.body.Use(Plaster(), Color::Hex(0xDAD5C8)), &site.solid})
          for (const Vec2* p = profile; p + 1 < std::end(profile); ++p)
            kit->Quad(at(i - 1, p->x, p->y), at(i, p->x, p->y), at(i, p[1].x, p[1].y),
                      at(i - 1, p[1].x, p[1].y));
      });
    }
  }

  Works& works;
  const ZoneLayout& layout;
};

}  // namespace

void BuildRoadFurniture(Works& works) { Fitter(works).Fit(); }

}  // namespace korvo::mapping
