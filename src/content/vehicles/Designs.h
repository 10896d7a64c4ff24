// The fleet as data/trucks.json and data/trailers.json describe it. One design yields the driven vehicle,
// its shop sheet and picture, and its remote twin.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "freight/CargaEnum.h"
#include "platform/core/Color.h"
#include "shell/VehicleType.h"
#include "vehicle/ReboqueEnum.h"

namespace korvo {

enum class CabKind { Pickup, Van, Classic, Longnose, Forward, Sleeper, Highroof };
enum class BodyKind {
  None,
  PickupBed,
  VanBox,
  Dropside,
  Box,
  Cattle,
  Tipper,
  Grain,
  Lowboy,
  Tank,
  Stakes,
  Dolly
};
/// In the order of the workshop's rim styles; the light vehicles keep wheels of their own.
enum class RimKind { Own, Polished, Steel, Spoked, Alloy };
enum class StripeKind { Band, Sweep, Bolt, TwoTone };

struct Livery {
  Color paint;
  Color stripe, accent;
  std::string lettering;  ///< on a body's sides; may be empty
};

struct AxleDesign {
  float offset = 0;  ///< m behind a truck's first axle or a trailer's kingpin
  bool steered = false, driven = false;
  bool dual = false;  ///< twin tyres
};

struct EngineDesign {
  int power = 0;     ///< metric horsepower
  int torque = 0;    ///< N m
  int gears = 0;     ///< forward
  int topSpeed = 0;  ///< km/h
  float limiterRpm = 2400;
  float fuelCapacity = 0;  ///< litres
};

/// What only some trucks have. The siren and the doors share a button, so no truck has both.
struct Equipment {
  bool siren = false;
  bool doors = false;
  bool liftAxle = false;  ///< the last axle
  bool lightBar = false;
  bool engineBrake = false;
  bool airSuspension = false;
};

struct TruckDesign {
  int index = 0;   ///< in the catalogue
  std::string id;  ///< never changes: stored keys and the root object are named after it
  std::string make, model;
  VehicleType category = VehicleType::Carroceria;
  float price = 0;  ///< reais
  bool free = false;
  float mass = 0;  ///< kg, empty
  EngineDesign engine;
  Equipment equipment;

  CabKind cab = CabKind::Classic;
  Livery cabLivery;
  StripeKind stripes = StripeKind::Band;
  bool chromeTrim = false;
  BodyKind body = BodyKind::None;
  Livery bodyLivery;
  RimKind rims = RimKind::Steel;
  std::vector<AxleDesign> axles;  ///< front first
  float tail = 0;                 ///< m from the first axle to the rear end

  std::string Name() const { return make + " " + model; }
  bool IsTractor() const { return body == BodyKind::None; }
  bool IsLight() const { return category == VehicleType::Carros; }
  bool TwinSteer() const { return axles[1].steered; }
};

/// One rigid piece of a trailer: a semi-trailer or a converter dolly.
struct TrailerUnitDesign {
  BodyKind body = BodyKind::Box;
  float mass = 0;  ///< kg, empty
  float tail = 0;  ///< m from the kingpin (a dolly's eye) to the end of the body
  std::vector<AxleDesign> axles;
  std::optional<float> coupling;  ///< m from the kingpin to where the next unit hangs on
};

struct TrailerDesign {
  int index = 0;  ///< in the catalogue, which is what a cargo type names
  std::string id, name;
  ReboqueEnum type = ReboqueEnum::Nenhum;
  Livery livery;
  RimKind rims = RimKind::Steel;
  std::vector<TrailerUnitDesign> units;  ///< front first
};

/// Read on first use, and never moved afterwards. Faulty data throws a DataError.
const std::vector<TruckDesign>& TruckDesigns();
const std::vector<TrailerDesign>& TrailerDesigns();

/// The cargo models that a body has an object for. Any other load rides unseen, as does everything in a
/// box whose doors do not open.
std::vector<CargaEnum> CargoShownBy(BodyKind body);

}  // namespace korvo
