/*
 * Reads each zone's data file into a ZoneLayout, in passes that build on each other. Roads are
 * first laid out flat, and whatever stands by them looks up its place there, asks for level ground
 * and may add roads or widths of its own. Junctions are then sized from the finished widths, and
 * the roads are graded from the collected levels. A draft with the same index as its road carries
 * the levels and the roadside ends between these passes.
 */
#include "content/map/plan/ZoneLayout.h"

#include "platform/core/DataFile.h"

namespace korvo::mapping {
namespace {

constexpr float kDrivewayLength = Junction::kLevelReach;  // m
constexpr float kLakeBelowRoad = 3;                       // m

/// What is known of a road before it has heights.
struct Draft {
  // Errors about the road are reported on this node, and its "roll" is read from it.
  DataNode source;
  std::vector<Vec3> authored;  ///< the corners that "at" counts
  std::vector<Level> levels;
  std::optional<Roadside> start, end;  ///< on other roads
};

class LayoutReader {
 public:
  explicit LayoutReader(int index) : file(DataNode::Load("zones/" + std::to_string(index) + ".json")) {
    zone.index = index;
  }

  // The order matters. Towns, companies and the rest look up roads by name, so roads come first.
  // Plazas and duals widen roads, which SizeJunctions measures. GradeRoads needs the levels that
  // all of these have asked for, and landmarks and waters take their height from graded roads. The
  // zone is moved out at the end, so a reader serves for one call.
  ZoneLayout Read() {
    zone.name = file["name"].Text();
    zone.landscape = static_cast<Landscape>(file["landscape"].OneOf(
        {"farmland", "cane", "coffee", "pass", "quarry", "ranch", "port", "forest", "city"}));
    for (const DataNode& node : List("roads")) ReadRoad(node);
    for (const DataNode& node : List("towns")) ReadTown(node);
    for (const DataNode& node : List("companies")) ReadCompany(node);
    for (const DataNode& node : List("stations")) ReadStation(node);
    for (const DataNode& node : List("plazas")) ReadPlaza(node);
    for (const DataNode& node : List("duals")) ReadDual(node);
    SizeJunctions();
    GradeRoads();
    for (const DataNode& node : List("landmarks")) ReadLandmark(node);
    for (const DataNode& node : List("waters")) ReadWater(node);
    return std::move(zone);
  }

 private:
  std::vector<DataNode> List(const std::string& key) const {
    return file.Has(key) ? file[key].Items() : std::vector<DataNode>();
  }

  int RoadNamed(const std::string& name, const DataNode& asker) const {
    auto found = std::ranges::find(zone.roads, name, &Road::name);
    if (found == zone.roads.end()) asker.Fail("there is no road \"" + name + "\" before this");
    return static_cast<int>(found - zone.roads.begin());
  }

  /// Metres along the road for a place such as 2.5, halfway between its corners 2 and 3.
  float Along(int road, const DataNode& at) const {
    // The point on the straight line between two authored corners is carried over to the rounded
    // road by Nearest. With four corners, 2.5 is accepted and 3 is not, because corner leg + 1
    // must exist. Streets and driveways have no authored corners, so any place on them fails.
    const std::vector<Vec3>& corners = drafts[road].authored;
    float place = at.Float();
    if (place < 0 || place >= corners.size() - 1.f) at.Fail("lies beyond the road's corners");
    size_t leg = static_cast<size_t>(place);
    return zone.roads[road].Nearest(Lerp(corners[leg], corners[leg + 1], place - leg));
  }

  Roadside Place(const DataNode& node) const {
    int road = RoadNamed(node.Text("road", "main"), node);
    // OneOf gives the word's position in the list, so left becomes -1 and right 1; without the key
    // it is right.
    return {road, Along(road, node["at"]),
            node.Has("side") ? node["side"].OneOf({"left", "right"}) * 2 - 1 : 1};
  }

  /// The place, moved on to a straight, which is made level.
  Roadside LevelPlace(const DataNode& node, float reach) {
    // The level gets no height, so the ground is flat there at whatever height the profile has. It
    // must be added before GradeRoads, which reads the levels.
    Roadside place = Place(node);
    std::optional<float> along = zone.roads[place.road].StraightNear(place.along, reach);
    if (!along) node.Fail("needs a longer straight");
    place.along = *along;
    drafts[place.road].levels.push_back({Span::Around(place.along, reach)});
    return place;
  }

  static Spot Arrival(const DataNode& border) { return {border["arrival"].Vector3(), border["yaw"].Float()}; }

  /// Heading inwards. The road goes on behind the crossing and bends out of sight.
  static std::vector<Corner> BorderCorners(const DataNode& border) {
    // The arrival point is in the right-hand lane, so half a lane to the left is the centre line.
    // The bends, 230 m behind and 160 m ahead, may take 80 m each, which leaves the road straight
    // from 150 m behind the point to 80 m ahead of it.
    Spot middle = Arrival(border).Moved(-kLaneWidth / 2, 0);
    return {{middle.ToWorld({150, 0, -390})},
            {middle.ToWorld({0, 0, -230}), 80},
            {middle.ToWorld({0, 0, 160}), 80}};
  }

  // The one place that adds roads, which keeps zone.roads and drafts in step. Each end on another
  // road becomes a junction, with the new road as its side road. References into zone.roads do not
  // outlast a call, as the vector may grow.
  int AddRoad(const std::vector<Corner>& corners, Draft draft) {
    int index = static_cast<int>(zone.roads.size());
    zone.roads.emplace_back(corners);
    for (const auto& place : {draft.start, draft.end})
      if (place) zone.junctions.push_back({*place, index});
    drafts.push_back(std::move(draft));
    return index;
  }

  void AddBorder(const DataNode& node, int road, int inwards) {
    Spot arrival = Arrival(node);
    float along = zone.roads[road].Nearest(arrival.position);
    zone.borders.push_back({road, inwards, along, arrival, node["zone"].Int(), node.Int("exitRow", -1)});
    // Levels the ground from 70 m inside the arrival point to 450 m behind it, at the arrival's
    // height. For inwards = 1 that is along - 450 to along + 70; for -1 it is mirrored.
    drafts[road].levels.push_back({Span::Around(along - inwards * 190.f, 260), arrival.position.y});
  }

  void ReadRoad(const DataNode& node) {
    Draft draft{node};
    std::vector<Corner> corners;
    Spot origin;
    const DataNode from = node["from"];
    if (from.Has("zone")) {
      corners = BorderCorners(from);
      origin = Arrival(from);
    } else {
      // The side road starts on the through road's centre line, at a right angle. Its next corner
      // is 130 m on and may be cut by 70 m, so at least the first 60 m are straight.
      draft.start = LevelPlace(from, Junction::kLevelReach);
      origin = zone.MouthOf(*draft.start);
      corners = {{origin.position}, {origin.ToWorld({0, 0, 130}), 70}};
    }
    bool relative = node.Has("offsets");
    std::vector<std::pair<Vec3, float>> heights;
    for (const DataNode& point : node[relative ? "offsets" : "points"].Items()) {
      std::vector<DataNode> numbers = point.Items();
      if (numbers.size() < 2) point.Fail("needs x and z");
      Vec3 place{numbers[0].Float(), 0, numbers[1].Float()};
      draft.authored.push_back(relative ? origin.ToWorld(place) : place);
      corners.push_back({draft.authored.back()});
      if (numbers.size() > 2) heights.emplace_back(draft.authored.back(), numbers[2].Float());
    }
    if (node.Has("to")) {
      // BorderCorners head into the zone while this road runs out of it, hence the reversed order.
      std::vector<Corner> last = BorderCorners(node["to"]);
      corners.insert(corners.end(), last.rbegin(), last.rend());
    }

    int index = AddRoad(corners, std::move(draft));
    Road& road = zone.roads[index];
    road.name = node["name"].Text();
    road.paving = PavingOf(node, Paving::Asphalt);
    road.access = !from.Has("zone") && !node.Has("to");
    // Heights wait until now because their distance along the road is known only once its corners
    // are rounded.
    for (auto [place, height] : heights)
      drafts[index].levels.push_back({Span::Around(road.Nearest(place), 0), height});
    if (from.Has("zone")) AddBorder(from, index, 1);
    if (node.Has("to")) AddBorder(node["to"], index, -1);
  }

  static Paving PavingOf(const DataNode& node, Paving absent) {
    return node.Has("paving")
               ? static_cast<Paving>(node["paving"].OneOf({"asphalt", "concrete", "dirt", "sand"}))
               : absent;
  }

  // The whole street is a single level, so Grade finds no run on it and both ends must have the
  // same height. They do, because the main road is level over the length of the town.
  int AddStreet(const DataNode& town, const std::vector<Corner>& corners, Roadside start, Roadside end) {
    int index = AddRoad(corners, {.source = town, .start = start, .end = end});
    Span whole{0, zone.roads[index].Length()};
    zone.roads[index].urban.push_back(whole);
    drafts[index].levels.push_back({whole});
    return index;
  }

  static TownCharacter CharacterOf(const DataNode& node) {
    TownCharacter character;
    character.grid = node.Text("streets", "grid") == "grid";
    character.square = node.Bool("square", true);
    if (node.Has("storeys")) {
      std::vector<DataNode> storeys = node["storeys"].Items();
      if (storeys.size() != 2 || storeys[0].Int() < 1 || storeys[1].Int() < storeys[0].Int())
        node["storeys"].Fail("needs the fewest and the most, from 1");
      character.fewestStoreys = storeys[0].Int();
      character.mostStoreys = storeys[1].Int();
    }
    character.shops = node.Float("shops", character.shops);
    character.towers = node.Float("towers", 0);
    character.skyline = node.Bool("skyline", false);
    if (node.Has("paints"))
      for (const DataNode& paint : node["paints"].Items()) character.paints.push_back(paint.Colour());
    Building& building = character.building;
    if (node.Has("walls"))
      building.walls = static_cast<Building::Walls>(node["walls"].OneOf({"plaster", "boards", "brick"}));
    if (node.Has("roof"))
      building.roof = static_cast<Building::Roof>(node["roof"].OneOf({"tiles", "slate", "tin", "flat"}));
    if (node.Has("roofColour")) building.roofColour = node["roofColour"].Colour();
    building.pitch = node.Float("pitch", building.pitch);
    if (node.Has("dressing"))
      for (const DataNode& kind : node["dressing"].Items())
        character.dressing.push_back(
            static_cast<Dressing>(kind.OneOf({"silos", "tractors", "cane", "coffee", "firewood", "sand",
                                              "conveyors", "corrals", "containers", "cranes", "logs"})));
    return character;
  }

  /// On each side, a street that leaves the main road and rejoins it, and cross streets between the two;
  /// or only the main road, as the high street.
  void ReadTown(const DataNode& node) {
    TownLayout town{.name = node["name"].Text(), .blocks = node.Int("blocks", 2)};
    town.character = CharacterOf(node);
    town.place = LevelPlace(node, town.HalfLength());
    town.sides = node.Has("side") ? std::vector{town.place.side} : std::vector{-1, 1};
    zone.roads[town.place.road].urban.push_back(Span::Around(town.place.along, town.HalfLength()));
    for (int side : town.character.grid ? town.sides : std::vector<int>()) {
      // Streets are centred on the town's place: two blocks put streets 0, 1 and 2 at -140, 0 and
      // 140 m from it.
      auto onMain = [&](int street) {
        return Roadside{town.place.road,
                        town.place.along + (street - town.blocks / 2.f) * TownLayout::kBlockLength, side};
      };
      auto near = [&](int street) { return Corner{zone.MouthOf(onMain(street)).position}; };
      auto far = [&](int street) {
        return Corner{zone.MouthOf(onMain(street)).ToWorld({0, 0, TownLayout::kBlockDepth}), 40};
      };
      int ring = AddStreet(node, {near(0), far(0), far(town.blocks), near(town.blocks)}, onMain(0),
                           onMain(town.blocks));
      // Cross streets end on the ring, which must therefore exist already. Its far stretch runs
      // the same way as the main road, so they meet it on the opposite side, -side.
      for (int street = 1; street < town.blocks; ++street)
        AddStreet(node, {near(street), far(street)}, onMain(street),
                  {ring, zone.roads[ring].Nearest(far(street).position), -side});
    }
    zone.towns.push_back(std::move(town));
  }

  void ReadCompany(const DataNode& node) {
    std::vector<DataNode> names = node["name"].Items();
    if (names.size() != 3) node["name"].Fail("needs Portuguese, English and Spanish");
    if (zone.towns.empty()) node.Fail("needs a town");
    CompanyLayout company{{.id = node["id"].Text(),
                           .name = names[0].Text(),
                           .nameEn = names[1].Text(),
                           .nameEs = names[2].Text(),
                           .town = node.Text("town", zone.towns.front().name),
                           .zone = zone.index}};
    company.plan.trade = static_cast<Trade>(
        node["trade"].OneOf({"grain", "produce", "cattle", "sugar", "coffee", "timber", "quarry", "bricks",
                             "machinery", "drinks", "steel", "port", "market"}));
    company.plan.hasJobs = node.Bool("jobs", true);
    company.plan.paving = PavingOf(node, Paving::Concrete);
    if (node.Has("endOf")) {
      company.road = RoadNamed(node["endOf"].Text(), node);
    } else {
      // Without "endOf" the company gets a driveway of its own, off a straight long enough for its
      // plot and 10 m more each way.
      Roadside place = LevelPlace(node, Yard::kPlotHalfWidth + 10);
      Spot mouth = zone.MouthOf(place);
      company.road = AddRoad({{mouth.position}, {mouth.ToWorld({0, 0, kDrivewayLength})}},
                             {.source = node, .start = place});
      zone.roads[company.road].access = true;
      zone.roads[company.road].shoulder = 5;
      if (company.plan.paving != Paving::Concrete) zone.roads[company.road].paving = company.plan.paving;
    }
    // The last 40 m before the gate are level. A driveway is only 39 m long, so it is level
    // throughout and takes its height from the road it leaves.
    drafts[company.road].levels.push_back({Span::Around(zone.roads[company.road].Length(), 40)});
    zone.companies.push_back(std::move(company));
  }

  void ReadStation(const DataNode& node) {
    Roadside place = LevelPlace(node, Forecourt::kHalfLength + 15);
    // The forecourt opens the road's edge on its own side only; SizeJunctions adds the junctions'
    // openings to the same lists.
    zone.roads[place.road].mouths[place.side > 0].push_back(
        Span::Around(place.along, Forecourt::kHalfLength));
    zone.stations.push_back({node["name"].Text(), place, node["price"].Float(), node.Bool("wash", false)});
  }

  void ReadPlaza(const DataNode& node) {
    Roadside place = zone.plazas.emplace_back(LevelPlace(node, 50));
    zone.roads[place.road].Widen(Span::Around(place.along, 30), 2, 0);
  }

  void ReadDual(const DataNode& node) {
    // Place rather than LevelPlace, so a dual stretch may follow bends and grades.
    Roadside place = Place(node);
    Span span{place.along, Along(place.road, node["until"])};
    zone.roads[place.road].Widen(span, 1.2f, kLaneWidth);
    zone.roads[place.road].duals.push_back(span);
  }

  /// Once every road has its widths: each junction reaches as far as the other road's half width and a kerb.
  void SizeJunctions() {
    for (Junction& junction : zone.junctions) {
      Road& through = zone.roads[junction.place.road];
      Road& side = zone.roads[junction.sideRoad];
      // Needs the final widths, so everything that widens a road or its shoulder must come before.
      // Half widths of 6 and 9 m put the start of the turning lanes 22.5 m from the centre on both
      // roads.
      float sideHalf = side.HalfWidth(0.f), throughHalf = through.HalfWidth(junction.place.along);
      // Square, so that the turns are as round as the wider road allows.
      junction.turnsAlong = junction.turnsUp = std::max(sideHalf, throughHalf) + Junction::kTurnReach;
      junction.kerb = SweptCorner({throughHalf, sideHalf, junction.turnsAlong, junction.turnsUp});
      junction.alongThrough = junction.kerb.front().x;
      junction.upSide = junction.kerb.back().y;
      through.mouths[junction.place.side > 0].push_back(
          Span::Around(junction.place.along, junction.alongThrough));
      // A town's ring has a junction at each end. The half of the side road that the junction lies
      // in decides which end of its paving is trimmed back to the kerb.
      junction.atStart = side.Nearest(zone.SpotOf(junction.place).position) < side.Length() / 2;
      if (junction.atStart)
        side.paved.from = junction.upSide;
      else
        side.paved.to = side.Length() - junction.upSide;
    }
  }

  /// In the order written, so that a side road finds the height of the road that it leaves.
  void GradeRoads() {
    // A road's ends lie only on roads with a lower index, so their heights are final by the time
    // they are read here. Grade needs at least one height, and each road has one: from its border,
    // or from the road that it starts on.
    for (size_t i = 0; i < drafts.size(); ++i) {
      Draft& draft = drafts[i];
      Road& road = zone.roads[i];
      constexpr float reach = Junction::kLevelReach + 10;
      if (draft.start) draft.levels.push_back({{0, reach}, zone.SpotOf(*draft.start).position.y});
      if (draft.end)
        draft.levels.push_back({{road.Length() - reach, road.Length()}, zone.SpotOf(*draft.end).position.y});
      if (!road.Grade(draft.levels, draft.source.Float("roll", 4))) draft.source.Fail("is too steep");
    }
  }

  // Moves out to the place's side and turns back to face the road. The height is the road's, so
  // this is valid only after GradeRoads.
  Spot Beside(const DataNode& node, float extra) const {
    return zone.SpotOf(Place(node)).Moved(node["away"].Float() + extra, 0, -90);
  }

  void ReadLandmark(const DataNode& node) {
    int kind = node["kind"].OneOf({"silos", "farmstead", "sugarMill", "windmill", "chapel", "mast", "crusher",
                                   "ship", "crane", "lighthouse", "lookout"});
    zone.landmarks.push_back({static_cast<LandmarkKind>(kind), Beside(node, 0)});
  }

  void ReadWater(const DataNode& node) {
    float radius = node["radius"].Float();
    // "away" is measured to the shore: with 50 and a radius of 200, the centre is 250 m from the
    // centre line.
    zone.waters.push_back({Beside(node, radius).position - kUp * kLakeBelowRoad, radius});
  }

  DataNode file;
  ZoneLayout zone;
  std::vector<Draft> drafts;  ///< one for each road
};

}  // namespace

// The kerb is stored for the right-hand corner, x along the through road and y up the side road; a
// hand of -1 mirrors it. It is empty until SizeJunctions has run.
std::vector<Vec3> ZoneLayout::CornerOf(const Junction& junction, float hand) const {
  Spot mouth = MouthOf(junction.place);
  std::vector<Vec3> corner;
  for (Vec2 point : junction.kerb) corner.push_back(mouth.ToWorld({hand * point.x, 0, point.y}));
  return corner;
}

// The first call reads all the zones, whichever one is asked for, and later calls share that
// result. The vector is const and static, so the references stay valid; an index out of range
// throws std::out_of_range.
const ZoneLayout& LayoutOf(int zone) {
  static const std::vector<ZoneLayout> layouts = [] {
    std::vector<ZoneLayout> all;
    all.reserve(kZoneCount);
    for (int index = 0; index < kZoneCount; ++index) all.push_back(LayoutReader(index).Read());
    return all;
  }();
  return layouts.at(zone);
}

}  // namespace korvo::mapping
