/*
 * Turns a design into a vehicle with physics. The model is built first, because the physics layout
 * is measured from its rig: axle positions, track, wheel radius and drag area. The simulation then
 * makes its own wheel mounts, onto which the model's wheels are moved before colliders and lamps
 * are connected. Sounds and instruments follow for a truck, and the wiring comes last, when the
 * rig's handles point at the final objects. A trailer goes through the same steps once per unit,
 * each unit being coupled to the one before.
 */
#include "content/vehicles/Templates.h"

#include "content/sounds/Sounds.h"
#include "content/vehicles/Wiring.h"
#include "platform/dynamics/Assembly.h"
#include "platform/dynamics/Instruments.h"
#include "platform/dynamics/VehicleSounds.h"
#include "platform/render/MeshRenderer.h"
#include "shell/Layers.h"

namespace korvo {
namespace {

// Must run before MountWheels, which replaces the mounts measured here. Offsets count backwards
// while z points forwards: a frame at z = 3 and an offset of 3.5 m put the axle at -0.5. The track
// is twice the x of the right mount, so the mounts have to be symmetrical.
std::vector<AxleLayout> AxlesOf(const VehicleRig& rig) {
  std::vector<AxleLayout> axles;
  for (const AxleRig& axle : rig.axles)
    axles.push_back({.z = rig.frame->LocalPosition().z - axle.design.offset,
                     .steered = axle.design.steered,
                     .driven = axle.design.driven,
                     .track = 2 * axle.wheels[1].mount->LocalPosition().x,
                     .radius = axle.radius});
  return axles;
}

/// Moves the model's wheels onto the mounts that the physics made, which take over the rig's handles.
void MountWheels(VehicleRig& rig, const Vehicle& vehicle) {
  // Walks both lists in step, without a check on the count. They agree because the simulated
  // wheels come from a layout made from this same rig, front axle first and left before right.
  auto simulated = vehicle.wheels.begin();
  for (AxleRig& axle : rig.axles) {
    for (WheelRig& wheel : axle.wheels) {
      wheel.wheel->SetParent((*simulated)->visual, false);
      wheel.mount = &(*simulated++)->Owner();
    }
    // The old axle takes its empty mounts with it, so the wheels must have moved out by now. The
    // handle then goes to the new mounts' parent and does not dangle.
    axle.object->Destroy();
    axle.object = axle.wheels[0].mount->Parent();
  }
}

// Collects the eight corners of each box. The bits of the corner number choose between min and max
// for x, y and z: corner 5, binary 101, is max x, min y, max z.
HullShape HullOf(const std::vector<Bounds>& solids) {
  HullShape hull;
  for (const Bounds& solid : solids)
    for (int corner = 0; corner < 8; ++corner)
      hull.points.push_back(glm::mix(solid.min, solid.max, glm::bvec3(corner & 1, corner & 2, corner & 4)));
  return hull;
}

/// Triggers report each collider that comes or goes, so only one, which runs the vehicle's whole length,
/// is on the tagged root. A vehicle that nothing has to fit over or under is that one hull.
void AddColliders(const VehicleRig& rig, bool convex) {
  constexpr float kFriction = 0.3f;  // low, so that it slides along a rail
  auto add = [&](Object& object, const Bounds& box) {
    object.Add<Collider>(BoxShape{box.Size()}, box.Center()).friction = kFriction;
  };
  // There must be at least one solid, and the first has to be the full-length one.
  const Bounds& spine = rig.solids.front();
  if (convex) {
    rig.root->Add<Collider>(HullOf(rig.solids)).friction = kFriction;
  } else {
    add(*rig.root, spine);
    for (size_t i = 1; i < rig.solids.size(); ++i) add(rig.root->AddChild("Solid"), rig.solids[i]);
  }
  // Lies 0.1 m inside the spine on every side, so a spine 2.6 m wide gets a box 2.4 m wide. It has
  // its own object because it needs a tag other than the root's.
  Object& gateOpener = rig.root->AddChild("CheckCancela");
  gateOpener.tag = "CheckCancela";
  add(gateOpener, {spine.min + 0.1f, spine.max - 0.1f});
}

// A lamp that the vehicle lacks is null and leaves its group without a lens. The markers in
// `extra` are not connected here.
void ConnectLamps(const LampRig& lamps, VehicleLights& lights) {
  auto connect = [](LightGroup& group, MeshRenderer* lens) {
    if (lens) group.lenses.push_back({lens});
  };
  connect(lights.lowBeam, lamps.lowBeam);
  connect(lights.highBeam, lamps.highBeam);
  connect(lights.brake, lamps.brake);
  connect(lights.reverse, lamps.reverse);
  connect(lights.leftBlinkers, lamps.blinkers[0]);
  connect(lights.rightBlinkers, lamps.blinkers[1]);
}

void FitModel(VehicleRig& rig, Vehicle& vehicle, bool convex) {
  MountWheels(rig, vehicle);
  AddColliders(rig, convex);
  ConnectLamps(rig.lamps, vehicle.lights);
}

TruckLayout LayoutOf(const TruckDesign& design, const TruckRig& rig) {
  // The drag area is the bounding box seen from the front times a shape factor: a lorry 2.5 m wide
  // and 3.2 m high has 8 * 0.55 = 4.4 square metres.
  TruckLayout layout{
      .mass = design.mass,
      .axles = AxlesOf(rig),
      .horsepower = static_cast<float>(design.engine.power),
      .idleRpm = design.IsLight() ? 780.f : 600.f,
      .limiterRpm = design.engine.limiterRpm,
      .gears = design.engine.gears,
      .topSpeed = static_cast<float>(design.engine.topSpeed),
      .steeringLock = design.IsLight() ? 36.f : 44.f,
      .fuelCapacity = design.engine.fuelCapacity,
      .dragArea = rig.bounds.Size().x * rig.bounds.Size().y * (design.IsLight() ? 0.35f : 0.55f),
  };
  // A tractor's weight is mostly its engine and cab.
  float back = design.IsTractor() ? 0.36f : design.IsLight() ? 0.45f : 0.5f;
  // Height follows the wheel size, 0.85 m for a radius of 0.5 m. Lengthwise it is a share of the
  // way from the first axle to the last: for a tractor with axles at 2 and -4 that is 2 - 6 * 0.36
  // = -0.16.
  layout.centerOfMass = {0, rig.axles[0].radius * 1.7f,
                         Lerp(layout.axles.front().z, layout.axles.back().z, back)};
  if (design.IsTractor()) layout.hitch = FifthWheelOf(design);
  return layout;
}

TrailerLayout LayoutOf(const TrailerDesign& design, size_t index, const TrailerUnitRig& rig) {
  const TrailerUnitDesign& unit = design.units[index];
  bool dolly = unit.body == BodyKind::Dolly;
  TrailerLayout layout{
      .mass = unit.mass,
      .axles = AxlesOf(rig),
      .couplingPoint = KingpinOf(unit),
      .coupling = dolly ? Coupling::Drawbar : Coupling::FifthWheel,
      .legsBehind = dolly ? 0.5f : kLegsBehindKingpin,
  };
  // The middle of the axle group, or the axle itself if there is just one. The mass lies between
  // it and the coupling: with a kingpin at 5 and a bogie at -4, a semi-trailer's is at 5 - 9 *
  // 0.66 = -0.94. A dolly's is almost over its axles.
  float bogie = (layout.axles.front().z + layout.axles.back().z) / 2;
  layout.centerOfMass = {0, dolly ? 0.7f : 1.2f, Lerp(layout.couplingPoint.z, bogie, dolly ? 0.9f : 0.66f)};
  // A self-steering axle is turned by its own component, not by the driver.
  for (AxleLayout& axle : layout.axles) axle.steered = false;
  if (unit.coupling) layout.hitch = CouplingOf(design, index);
  return layout;
}

// The voice selects the engine loops, starter, stop and horn; the other clips are shared by all
// trucks. Light vehicles have no air brakes and so no air release.
void AddSounds(Object& root, const TruckDesign& design) {
  Sounds::EngineVoice voice = VoiceOf(design);
  auto& sounds = root.Add<VehicleSounds>();
  sounds.group = Sounds::VehicleGroup();
  sounds.clips = {
      .engine = Sounds::Engine(voice, false),
      .engineLoad = Sounds::Engine(voice, true),
      .engineRpm = Sounds::kEngineLoopRpm,
      .start = Sounds::Starter(voice),
      .stop = Sounds::EngineStop(voice),
      .gearChange = Sounds::GearShift(),
      .airRelease = design.IsLight() ? nullptr : Sounds::AirBrake(),
      .blinker = Sounds::Blinker(true),
      .crash = Sounds::Crash(),
      .horn = Sounds::Horn(voice),
      .tyres = Sounds::TyreRoll(),
      .skid = Sounds::TyreSkid(),
      .reverseBeep = Sounds::ReverseAlarm(),
  };
}

void AddInstruments(Object& root, const CabRig& cab) {
  // Only the sweep is passed on: a zero at 120 degrees and a full scale at -120 give -240, which
  // is clockwise for the driver.
  auto needle = [](const GaugeRig& gauge) {
    // It is modelled pointing at zero, and turns from there.
    return Needle{gauge.needle, gauge.fullScale, 0, gauge.fullRoll - gauge.zeroRoll};
  };
  auto& instruments = root.Add<CabInstruments>();
  instruments.steeringWheel = cab.steeringWheel;
  instruments.gauges.speed = needle(cab.speedometer);
  instruments.gauges.rpm = needle(cab.tachometer);
}

void BuildDrivenTruck(Object& root, const TruckDesign& design) {
  root.tag = "Player";
  root.layer = Layers::kVehicle;
  TruckRig rig = BuildTruckModel(root, design);
  Vehicle& vehicle = BuildTruck(root, LayoutOf(design, rig));
  // A tractor keeps separate boxes, since a single hull would fill the space above its chassis
  // where a semi-trailer has to go.
  FitModel(rig, vehicle, !design.IsTractor());
  AddInstruments(root, rig.cab);
  AddSounds(root, design);
  WireTruck({design, rig, vehicle});
}

void BuildTowedTrailer(Object& root, const TrailerDesign& design) {
  root.layer = Layers::kVehicle;
  TrailerRig rig = BuildTrailerModel(root, design);
  std::vector<Vehicle*> vehicles;
  for (TrailerUnitRig& unit : rig.units) {
    // The number of finished vehicles is the index of the unit being built, so the push at the end
    // of the loop must stay last.
    TrailerLayout layout = LayoutOf(design, vehicles.size(), unit);
    unit.root->tag = "Trailer";
    Vehicle& vehicle = BuildTrailer(*unit.root, layout);
    if (!vehicles.empty()) {
      // Uses the previous unit's hitch, which its layout has only if the design gives that unit a
      // coupling. Every unit but the last therefore needs one.
      vehicles.back()->hitch->permanent = vehicle.trailer;
      vehicle.trailer->attachmentPoint->name = "Coupled point";  // the game finds the free one by its name
    }
    vehicle.trailer->legsDown = unit.legs;
    FitModel(unit, vehicle, false);
    vehicles.push_back(&vehicle);
  }
  WireTrailer({design, rig, vehicles});
}

}  // namespace

Sounds::EngineVoice VoiceOf(const TruckDesign& design) {
  using enum Sounds::EngineVoice;
  if (design.IsLight()) return design.cab == CabKind::Van ? Van : Pickup;
  // The classic cab is tested first, so a classic tractor sounds like a classic and not like a
  // tractor.
  return design.cab == CabKind::Classic ? Classic : design.IsTractor() ? Tractor : Rigid;
}

// The builder keeps a reference to the design and reads it whenever a copy is made, so the design
// must outlive the template. The same goes for TrailerTemplate.
Template TruckTemplate(const TruckDesign& design) {
  return {design.id, [&design](Object& root) { BuildDrivenTruck(root, design); }};
}

Template TrailerTemplate(const TrailerDesign& design) {
  return {design.id, [&design](Object& root) { BuildTowedTrailer(root, design); }};
}

}  // namespace korvo
