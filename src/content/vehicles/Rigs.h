// Handles into a freshly built vehicle, for wiring components to it. They point into the object tree and
// are not meant to be kept. A vehicle's origin is on the ground, midway along it.
#pragma once

#include <array>
#include <vector>

#include "content/vehicles/Designs.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace korvo {

class Animator;
class MeshRenderer;
class Object;

/// Left, then right.
template <class T>
using Pair = std::array<T, 2>;

struct WheelRig {
  /// Where the suspension hangs; its local height sets the ride height.
  Object* mount = nullptr;
  /// Named "rodas ...", under the mount; spins about X. Its own renderer is the tyre and its only child the
  /// rim, so that the rim can be exchanged. It is scaled so that rims for a 0.52 m tyre fit.
  Object* wheel = nullptr;
  MeshRenderer* rim = nullptr;
};

struct AxleRig {
  AxleDesign design;
  Object* object = nullptr;  ///< the mounts' parent, on the ground under the axle; it may be yawed or raised
  Pair<WheelRig> wheels;
  float radius = 0, width = 0;  ///< m, of a wheel
};

/// Every lamp is slot 0 of its renderer and lights up with the keyword "_EMISSION". A group that the
/// vehicle lacks is null.
struct LampRig {
  MeshRenderer *lowBeam = nullptr, *highBeam = nullptr;
  MeshRenderer *brake = nullptr, *reverse = nullptr;
  Pair<MeshRenderer*> blinkers{};
  MeshRenderer* extra = nullptr;  ///< markers along the roof and sides
  /// Empty objects that look the way their lamps shine, for flares.
  Pair<Object*> brakePoints{}, reversePoints{}, blinkerPoints{};
};

/// Slot 0 of each renderer is the paint: Shading::Vehicle, with texture coordinates that a skin fits.
struct PaintRig {
  std::vector<MeshRenderer*> renderers;
  Color color;
  TexturePtr livery;  ///< the "_BaseTexture" it comes with
};

struct CargoRig {
  CargaEnum model = CargaEnum::Nenhum;
  Object* object = nullptr;  ///< switched off
};

struct DoorRig {
  Object* hinge = nullptr;
  float openAngle = 0;  ///< degrees about its local Y
};

/// What trucks and trailer units share.
struct VehicleRig {
  Object* root = nullptr;
  /// The frame of the models: on the ground under a truck's first axle or a trailer's kingpin.
  Object* frame = nullptr;
  std::vector<AxleRig> axles;  ///< front first
  LampRig lamps;
  PaintRig bodyPaint;  ///< without renderers on a tractor or a dolly
  std::vector<CargoRig> cargo;
  Object* mudFlap = nullptr;      ///< "Lameiro_Nivel"; hangs from its origin and swings about X
  Object* mudFlapLamp = nullptr;  ///< switched off
  Object* hitch = nullptr;        ///< a fifth wheel or a tow hook, if anything can hang on
  std::vector<Bounds> solids;     ///< boxes for colliders, in the root's frame; the first is full length
  Bounds bounds;                  ///< round all of them
};

struct MirrorRig {
  /// Shows a camera's picture, reversed, as the "_BaseMap" of slot 0. It is unlit, so blank white without
  /// one: disabling it then uncovers plain chrome.
  MeshRenderer* glass = nullptr;
  Object* viewpoint = nullptr;  ///< looks backwards; the picture should be half as wide as high
};

/// A needle or steering wheel turns clockwise, as the driver sees it, by a negative roll.
struct GaugeRig {
  Object* needle = nullptr;
  float fullScale = 0;               ///< km/h or rpm
  float zeroRoll = 0, fullRoll = 0;  ///< degrees about its local Z
};

struct CabRig {
  /// The furnished room, whose far level is a plain one.
  MeshRenderer* interior = nullptr;
  /// The driver's surroundings, scaled to the cab: instruments, column and wheel.
  Object* cockpit = nullptr;
  Object* steeringWheel = nullptr;  ///< turns about its local Z; its child is the exchangeable model
  GaugeRig speedometer, tachometer;
  /// Empty objects on dark displays, facing as a WorldText needs: the computer's is 0.2 x 0.11 m and the
  /// fuel gauge's 0.09 x 0.05 m.
  Object *computerScreen = nullptr, *fuelScreen = nullptr;
  Pair<Object*> blinkerArrows{};  ///< switched off
  Object* cabinLamp = nullptr;
  Object* passengerSeat = nullptr;  ///< on the cushion, looking ahead
  Pair<MirrorRig> mirrors;
  Animator* wipers = nullptr;         ///< follows "WipersOn" and "Speed"
  MeshRenderer* rainGlass = nullptr;  ///< Shading::RainGlass inside the windscreen; its object is off
};

struct TruckRig : VehicleRig {
  PaintRig cabPaint;
  CabRig cab;
  Object* headlight = nullptr;  ///< between the lamps, dipped
  /// "Farol L" and "Farol R", "Farol Alto L" and "Farol Alto R": empty objects for flares.
  Pair<Object*> lowBeamPoints{}, highBeamPoints{};
  Object *exhaust = nullptr, *tanks = nullptr;  ///< separate, so that the workshop can exchange them
  Object* beacon = nullptr;                     ///< with a siren; slot 1 of its renderer is the lens
  Object* lightBar = nullptr;                   ///< with a light bar; its lamps are among the high beams
  Pair<DoorRig> doors;                          ///< the load doors, with that equipment
  Object *insideCamera = nullptr, *outsideCamera = nullptr;  ///< "CameraPos/1" and "CameraPos/2"
  Object* doorPoint = nullptr;  ///< tagged "EnterExitPoint", over the ground beside the driver's door
};

struct TrailerUnitRig : VehicleRig {
  Object* kingpin = nullptr;  ///< or a dolly's eye
  Object* legs = nullptr;     ///< "pezinho", the first unit's lowered legs: to be switched off while hitched
};

struct TrailerRig {
  /// The first unit's root is the trailer's; the others' roots, "Dolly" and "Rear", are its children.
  std::vector<TrailerUnitRig> units;
};

/// These build what is seen, under `root`, without physics or sound. Meshes are made once and shared.
TruckRig BuildTruckModel(Object& root, const TruckDesign& design);
TrailerRig BuildTrailerModel(Object& root, const TrailerDesign& design);
/// For a truck that is driven elsewhere: its cab is furnished only while the camera is inside it.
void ShowInteriorOnlyInside(const TruckRig& rig);
/// In a root's frame: a truck's fifth wheel, a unit's kingpin or eye, and where the next unit hangs on it.
Vec3 FifthWheelOf(const TruckDesign& design);
Vec3 KingpinOf(const TrailerUnitDesign& unit);
Vec3 CouplingOf(const TrailerDesign& design, size_t unit);
/// m from a kingpin back to the legs.
inline constexpr float kLegsBehindKingpin = 2.6f;

}  // namespace korvo
