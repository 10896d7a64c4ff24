/*
 * Adds the components that turn a built truck or trailer into one the player can use. A truck gets
 * a locator, an automatic gearbox tuned from its design, cab extras with their audio sources, and
 * dirt. A trailer gets a locator that knows the bodies of its units, dirt on the lead unit, and a
 * parking brake that follows hitching. Everything hangs on the vehicle's root or on children of
 * it, so the model and the physics must exist before either WireDrivetrain runs.
 */
#include "content/vehicles/Drivetrain.h"

#include <algorithm>

#include "content/sounds/Sounds.h"
#include "content/vehicles/equipment/Equipment.h"
#include "platform/audio/AudioSource.h"
#include "platform/dynamics/Trailer.h"
#include "platform/scene/Animation.h"
#include "vehicle/FindCarga.h"
#include "vehicle/FindTruck.h"
#include "vehicle/cab/VehicleExtras.h"
#include "vehicle/dirt/DirtControl.h"
#include "vehicle/gearbox/CambioAuto.h"
#include "vehicle/trailer/FreioDeMaoCarreta.h"

namespace korvo {
namespace {

constexpr float kSkipMargin = 150;  ///< rpm

// Overrides just what depends on the design and leaves the component's other defaults alone. The
// root's layer must already be set, because the ground mask is everything except that layer.
void AddGearbox(const BuiltTruck& truck) {
  auto& gearbox = truck.rig.root->Add<CambioAuto>();
  gearbox.ultimaMarcha = truck.design.engine.gears;
  gearbox.velocidadeMaxima = static_cast<float>(truck.design.engine.topSpeed);
  gearbox.terrenoMask = ~MaskOf(truck.rig.root->layer);
  // With few gears the start gear is fixed for flat ground and slopes alike: first for a light
  // vehicle, second for a lorry.
  if (truck.design.engine.gears < 8)
    gearbox.marchaLargadaPlano = gearbox.marchaLargadaRampa = truck.design.IsLight() ? 1 : 2;
  // A skip lands above the full-throttle downshift point, or a laden truck changes straight back down.
  gearbox.rpmMinAposPulo = gearbox.desceMarchaAlto + kSkipMargin;
  // The defaults suit an engine that is limited at 2200 rpm, and one that revs higher keeps them: raised,
  // they would change up as late as on a steep climb, and leave the start gear under its own downshift point.
  float scale = std::min(truck.design.engine.limiterRpm / 2200, 1.f);
  // The skip limit is scaled along with the rest, so it has to be set before this loop. A limiter
  // at 1980 rpm gives a scale of 0.9, which also shrinks the 150 rpm margin to 135; one at 2400
  // rpm is capped at 1.
  for (float* rpm : {&gearbox.sobeMarchaBaixo, &gearbox.sobeMarchaMedio, &gearbox.sobeMarchaAlto,
                     &gearbox.desceMarchaBaixo, &gearbox.desceMarchaMedio, &gearbox.desceMarchaAlto,
                     &gearbox.rpmMinAposPulo, &gearbox.rpmAlvoFreioMotor})
    *rpm *= scale;
}

void AddExtras(const BuiltTruck& truck) {
  Object& root = *truck.rig.root;
  auto& extras = root.Add<VehicleExtras>();
  extras.truckId = truck.design.id;
  extras.internalCamPosition = truck.rig.insideCamera->LocalPosition();
  extras.useEngineBrake = !truck.design.IsLight();
  extras.engineBrakeTorque = 600;
  extras.engineBrakeSound = AddVehicleSound(root, "engineBrakeSound", Sounds::EngineBrake(), true);
  extras.turbineSound = AddVehicleSound(root, "turbineSound", Sounds::TurboWhistle());
  // Starts without a clip, because the handbrake has two, one for each direction.
  extras.handbrakeSound = AddVehicleSound(root, "handbrakeSound", nullptr);
  extras.handbrakeOn = truck.design.IsLight() ? Sounds::GearShift() : Sounds::HandbrakeOn();
  extras.handbrakeOff = truck.design.IsLight() ? Sounds::GearShift() : Sounds::HandbrakeOff();
  extras.wiper = truck.rig.cab.wipers;
}

}  // namespace

// Puts the source on a new child of the root, which owns it; the reference is for further wiring.
// The clip may be null.
AudioSource& AddVehicleSound(Object& root, const char* name, ClipPtr clip, bool loop) {
  auto& source = root.AddChild(name).Add<AudioSource>();
  source.clip = std::move(clip);
  source.loop = loop;
  source.positional = true;
  source.minDistance = 8;
  source.group = Sounds::VehicleGroup();
  return source;
}

void WireDrivetrain(const BuiltTruck& truck) {
  truck.rig.root->Add<FindTruck>();
  AddGearbox(truck);
  AddExtras(truck);
  truck.rig.root->Add<DirtControl>().rb = truck.vehicle.body;
}

// Relies on the vehicles and the design's units being in the same order, front first, with at
// least one unit.
void WireDrivetrain(const BuiltTrailer& trailer) {
  Vehicle& lead = *trailer.vehicles.front();
  Object& root = lead.Owner();
  auto& locator = root.Add<FindCarga>();
  locator.Tiggo = trailer.design.type;
  locator.Main = lead.body;
  for (size_t unit = 0; unit < trailer.vehicles.size(); ++unit) {
    // Box, dolly, box gives Main, Dolly1 and Rear1 in turn. The first unit is Main already, so it
    // is never Rear1.
    if (trailer.design.units[unit].body == BodyKind::Dolly)
      locator.Dolly1 = trailer.vehicles[unit]->body;
    else if (unit > 0)
      locator.Rear1 = trailer.vehicles[unit]->body;
  }
  root.Add<DirtControl>().rb = lead.body;

  auto& brake = root.Add<FreioDeMaoCarreta>();
  brake.rb = lead.body;
  brake.MinDistance = 0;
  // Counts a unit up to where the next one hangs on, and the last one to its tail: a coupling at
  // 10 m and then a tail of 8 m give 1.4 * 18 = 25.2 m.
  for (const TrailerUnitDesign& unit : trailer.design.units)
    brake.MinDistance += 1.4f * unit.coupling.value_or(unit.tail);  // keeps its tail above the instruments
  // The units behind are coupled for good, so the lead unit's events are the ones that tell of a
  // truck.
  lead.trailer->onAttach.Bind(brake, &FreioDeMaoCarreta::DesativarFreio);
  lead.trailer->onAttach.Bind(brake, &FreioDeMaoCarreta::CameraTrailer);
  lead.trailer->onDetach.Bind(brake, &FreioDeMaoCarreta::Freiar);
  lead.trailer->onDetach.Bind(brake, &FreioDeMaoCarreta::CameraTruck);
}

}  // namespace korvo
