// One zone's roads and what stands by them, as its file in data/zones describes it. Both the plan and the
// scenery are derived from this. The file format is explained in docs/map.md.
#pragma once

#include "content/map/plan/Corners.h"
#include "content/map/plan/Road.h"
#include "platform/core/Color.h"

namespace korvo::mapping {

/// A place on a road, and the side of it that something stands on.
struct Roadside {
  int road = 0;
  float along = 0;  ///< m
  int side = 1;     ///< -1 left, 1 right
};

/// A side road that meets a through road at a right angle, on level ground. It is as large as the two roads
/// and the corners that the longest rig sweeps in turning from one to the other.
struct Junction {
  static constexpr float kTurnReach =
      13.5f;                                ///< m beyond the other road's edge, where the turning lanes begin
  static constexpr float kLevelReach = 39;  ///< m of level, straight road that a junction's place needs

  Roadside place;
  int sideRoad = 0;
  bool atStart = true;                ///< of the side road
  float alongThrough = 0;             ///< m from the centre along the through road to where the corners end
  float upSide = 0;                   ///< m from the centre up the side road to where they end
  float turnsAlong = 0, turnsUp = 0;  ///< m from the centre to where the turning lanes begin
  std::vector<Vec2> kerb;             ///< of the corner on the right, as SweptCorner gives it
};

/// A yard's measures in the frame of its gate, in metres.
namespace Yard {
inline constexpr float kHalfWidth = 34, kDepth = 114;          ///< the paving
inline constexpr float kPlotHalfWidth = 56, kPlotDepth = 144;  ///< with its buildings
inline constexpr float kStockLine = 29;                        ///< goods stand outside this, on both sides
inline constexpr float kLoopRadius = 19, kLoopStart = 38, kLoopEnd = 85;
inline constexpr float kDelivery = 58, kBoard = 80, kTrailer = 64;
}  // namespace Yard

/// A fuel station's measures in the frame of its roadside spot, in metres.
namespace Forecourt {
inline constexpr float kHalfLength = 66, kDepth = 46, kPlotDepth = 62;
inline constexpr float kPumpLane = 23, kPumpsAhead = -14;
}  // namespace Forecourt

/// What a town's houses are built of.
struct Building {
  enum class Walls { Plaster, Boards, Brick };
  enum class Roof { Tiles, Slate, Tin, Flat };

  Walls walls = Walls::Plaster;
  Roof roof = Roof::Tiles;
  Color roofColour = Color::Hex(0xDC7040);
  float pitch = 0.3f;  ///< the roof's rise over the house's depth
};

/// What lies about a town and tells what it lives on.
enum class Dressing {
  Silos,
  Tractors,
  Cane,
  Coffee,
  Firewood,
  Sand,
  Conveyors,
  Corrals,
  Containers,
  Cranes,
  Logs
};

/// How a town looks, as its zone file says.
struct TownCharacter {
  bool grid = true;    ///< streets behind the main road; without, only the high street is built up
  bool square = true;  ///< with its church and bandstand
  int fewestStoreys = 1, mostStoreys = 2;
  float shops = 0.06f;        ///< of the houses off the high street
  float towers = 0;           ///< of all the lots
  bool skyline = false;       ///< towers beyond the streets
  std::vector<Color> paints;  ///< of the walls; empty for the usual pastels
  Building building;
  std::vector<Dressing> dressing;
};

struct TownLayout {
  static constexpr float kBlockLength = 140, kBlockDepth = 110;  ///< m between streets
  static constexpr float kOutskirts = 70;                        ///< m of houses beyond the last street

  std::string name;
  Roadside place;
  int blocks = 2;
  std::vector<int> sides;  ///< of the main road, that have streets
  TownCharacter character;

  float HalfLength() const { return blocks * kBlockLength / 2 + kOutskirts; }
};

struct BorderLayout {
  static constexpr float kTriggerBehind = 70;  ///< m from the arrival point; clear of the longest rig

  int road = 0;
  int inwards = 1;  ///< 1 when the road starts here, -1 when it ends here
  float along = 0;  ///< of the arrival point
  Spot arrival;
  int toZone = 0, exitRow = -1;
};

struct CompanyLayout {
  CompanyPlan plan;  ///< as far as the file gives it
  int road = 0;      ///< that ends at its gate
};

struct StationLayout {
  std::string name;
  Roadside place;
  float pricePerLitre = 6;
  bool wash = false;
};

enum class LandmarkKind {
  Silos,
  Farmstead,
  SugarMill,
  Windmill,
  Chapel,
  Mast,
  Crusher,
  Ship,
  Crane,
  Lighthouse,
  Lookout
};

struct Landmark {
  LandmarkKind kind = LandmarkKind::Silos;
  Spot spot;  ///< at the road's height, facing it
};

/// A lake, or with a radius of kilometres the sea.
struct Water {
  Vec3 center;       ///< on the surface
  float radius = 0;  ///< m

  bool Sea() const { return radius > 1000; }
};

struct ZoneLayout {
  int index = 0;
  std::string name;
  Landscape landscape = Landscape::Farmland;
  std::vector<Road> roads;
  std::vector<Junction> junctions;
  std::vector<BorderLayout> borders;
  std::vector<TownLayout> towns;
  std::vector<CompanyLayout> companies;  ///< trucks spawn in the first one's yard
  std::vector<StationLayout> stations;
  std::vector<Roadside> plazas;
  std::vector<Landmark> landmarks;
  std::vector<Water> waters;

  /// On the centre line, turned so that the place's side is on the right.
  Spot SpotOf(const Roadside& place) const {
    return roads[place.road].SpotAt(place.along).Moved(0, 0, place.side > 0 ? 0 : 180);
  }
  /// On the through road's centre line, heading up the side road.
  Spot MouthOf(const Roadside& place) const { return SpotOf(place).Moved(0, 0, 90); }
  /// A rounded corner of the junction, from the through road's edge to the side road's; `hand` is -1 for the
  /// left one, looking up the side road, and 1 for the right.
  std::vector<Vec3> CornerOf(const Junction& junction, float hand) const;
  Spot GateOf(const CompanyLayout& company) const {
    return roads[company.road].SpotAt(roads[company.road].Length());
  }
  Spot CenterOf(const TownLayout& town) const { return roads[town.place.road].SpotAt(town.place.along); }
};

/// Read on first use.
const ZoneLayout& LayoutOf(int zone);

}  // namespace korvo::mapping
