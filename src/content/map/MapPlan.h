// Where everything on the map is, as plain data: worked out from data/zones without building a mesh.
//
// Positions are world metres and, unless said otherwise, lie on the ground. The zones overlap in space and
// are shown one at a time, so a position means something only together with its zone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace korvo {

inline constexpr int kZoneCount = 9;
inline constexpr float kLaneWidth = 3.5f;  ///< m

/// A place and a heading; also a frame for laying things out around it.
struct Spot {
  Vec3 position;
  float yaw = 0;  ///< degrees

  Quat Rotation() const { return Euler(0, yaw, 0); }
  Vec3 Forward() const { return {std::sin(yaw * kDegToRad), 0, std::cos(yaw * kDegToRad)}; }
  Vec3 Right() const { return Cross(kUp, Forward()); }
  Vec3 ToWorld(Vec3 local) const {
    return position + Right() * local.x + kUp * local.y + Forward() * local.z;
  }
  Vec3 ToLocal(Vec3 world) const {
    Vec3 away = world - position;
    return {Dot(away, Right()), away.y, Dot(away, Forward())};
  }
  /// The spot so far to the right and ahead, turned by `turn` degrees.
  Spot Moved(float right, float ahead, float turn = 0) const {
    return {ToWorld({right, 0, ahead}), yaw + turn};
  }
};

/// An upright box, for a trigger.
struct Volume {
  Spot center;  ///< half its height above the ground
  Vec3 size;    ///< m: across, up and along the heading

  static Volume Standing(Spot foot, Vec3 size) {
    return {{foot.position + kUp * (size.y / 2), foot.yaw}, size};
  }
};

enum class Landscape { Farmland, Cane, Coffee, Pass, Quarry, Ranch, Port, Forest, City };
enum class Trade {
  Grain,
  Produce,
  Cattle,
  Sugar,
  Coffee,
  Timber,
  Quarry,
  Bricks,
  Machinery,
  Drinks,
  Steel,
  Port,
  Market
};
enum class Paving { Asphalt, Concrete, Dirt, Sand };

struct TownPlan {
  std::string name;
  Spot center;  ///< on the main road, heading along it
};

/// A yard with one gate and a loop inside: in on the right past the delivery point and the board, round the
/// far end, and out on the left. The trailer point is in the middle of the loop and faces the gate.
struct CompanyPlan {
  std::string id;  ///< unique and stable; saved jobs may hold it
  std::string name, nameEn, nameEs;
  std::string town;
  int zone = 0;
  Trade trade = Trade::Market;
  bool hasJobs = true;
  Paving paving = Paving::Concrete;
  Spot gate;  ///< heading into the yard
  Volume board;
  Spot delivery;
  Spot trailer;            ///< clear for 40 m ahead and 28 m behind; the yaw is in whole degrees, 0..359
  int arrivalLane = -1;    ///< from the gate to the delivery point
  int departureLane = -1;  ///< from the board round the loop to the gate
};

/// One direction of travel. A lane's last point is the first point of each of its successors, except across
/// a border.
struct LanePlan {
  enum class Kind {
    Road,
    Overtaking,  ///< the left lane of a dual carriageway; it shares its ends with the Road lane beside it
    Turn,        ///< through a junction, straight on included
    Access,      ///< a driveway or a road that leads only to a yard
    Yard,
  };

  Kind kind = Kind::Road;
  int zone = 0;
  std::vector<Vec3> points;  ///< on the surface, at most 7 m apart
  std::vector<int> next;     ///< into MapPlan::lanes
  int company = -1;          ///< into MapPlan::companies, on its arrival and departure lanes
  bool givesWay = false;     ///< ends where a side road meets a through road
};

struct CarWashPlan {
  Spot bay;                   ///< where the truck stands
  std::vector<Spot> pistols;  ///< the stands that they hang on
  std::vector<Volume> pistolTriggers;
  Volume area;  ///< round all of it
  Volume dirtSpot;
  Volume tyreShine;
};

struct FuelStationPlan {
  std::string name;
  float pricePerLitre = 6;  ///< reais
  Spot roadside;            ///< on the road's centre line; the forecourt is to its right
  Spot pump;                ///< where a truck stands to fill up
  Volume trigger;
  std::optional<CarWashPlan> wash;
};

struct TollBoothPlan {
  Volume charge;
  Volume gateTrigger;
  Spot boom;  ///< the pivot, above the ground; the closed boom points along the heading
};

struct TollPlazaPlan {
  Spot center;
  std::vector<TollBoothPlan> booths;  ///< one each way
};

/// A road's way out of the zone, which is also the way in from that neighbour.
struct CrossingPlan {
  int toZone = 0;
  int exitRow =
      -1;  ///< the row of ZoneExits that the trigger uses; -1 behind a plaza, which uses `destination`
  Volume trigger;    ///< from fence to fence, heading out
  Spot destination;  ///< in `toZone`
  Spot arrival;      ///< in this zone, for trucks that come from `toZone`
  int leavingLane = -1, arrivingLane = -1;
};

struct SpawnAreaPlan {
  int id = 0;  ///< the spawn group, and the local area counted on its tile
  std::string name;
  int company = -1;  ///< whose board the points face
  std::vector<Spot> points;
  std::vector<Volume> localAreas;  ///< round the points, and at every way into the zone
};

struct ZonePlan {
  int index = 0;
  std::string name;
  Landscape landscape = Landscape::Farmland;
  std::vector<TownPlan> towns;
  std::vector<FuelStationPlan> stations;
  std::vector<TollPlazaPlan> plazas;
  std::vector<CrossingPlan> crossings;
  SpawnAreaPlan spawn;
  std::vector<Spot> towPoints;  ///< with room for a road train behind
  std::vector<Spot> lamps;      ///< the feet of the street lamps, whose arms reach along the heading
  float roadLength = 0;         ///< m
};

struct MapPlan {
  std::vector<ZonePlan> zones;
  std::vector<CompanyPlan> companies;
  std::vector<LanePlan> lanes;
};

/// Read on first use; throws a DataError for a zone file that makes no sense.
const MapPlan& TheMap();

}  // namespace korvo
