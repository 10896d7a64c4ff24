/*
 * Sets up suspension, lifting and steering axles, the retarder and trailer stability for the
 * player's vehicles. One WireChassis takes a truck and chooses its parts by the design; the other
 * walks through a trailer's units and gathers their axles into components on the first unit. Wheel
 * heights are worked out from each axle's radius, so the same code suits any tyre size. Buttons
 * for optional equipment are looked up in the driving screen, and the truck is wired even when
 * there is none.
 */
#include "content/screens/Hud.h"
#include "content/sounds/Sounds.h"
#include "content/vehicles/equipment/Equipment.h"
#include "platform/audio/AudioSource.h"
#include "platform/dynamics/Trailer.h"
#include "shell/settings/Options.h"
#include "vehicle/VehicleDamage.h"
#include "vehicle/cab/EngineBrake.h"
#include "vehicle/cab/VehicleExtras.h"
#include "vehicle/dirt/Lameiro.h"
#include "vehicle/suspension/AirSuspension.h"
#include "vehicle/suspension/Suspension.h"
#include "vehicle/trailer/EixoDirecional.h"
#include "vehicle/trailer/TrailerStability.h"

namespace korvo {

namespace {

constexpr float kAirTravel = 0.1f;  // m either way
constexpr float kLift = 0.24f;      // m

/// Shows one of the drawer's buttons that only some trucks use; null without a driving screen.
TouchButton* Offer(const char* name) {
  const Hud* hud = Object::FindFirst<Hud>();
  // The button is looked up by its object name, so the name passed in must match the one in the
  // drawer. Callers must expect null.
  Object* button = hud ? hud->drawer->Find(name) : nullptr;
  if (!button) return nullptr;
  button->SetActive(true);
  return button->Get<TouchButton>();
}

void AddAirSuspension(const BuiltTruck& truck) {
  const std::vector<AxleRig>& axles = truck.rig.axles;
  auto& air = truck.rig.root->Add<AirSuspension>();
  // Axles are named from "1", as the size is read before the new entry goes in. A wheel of radius
  // 0.5 may move between 0.4 and 0.6.
  for (const AxleRig& axle : axles)
    air.axis.push_back({.wheel1 = axle.wheels[0].mount,
                        .wheel2 = axle.wheels[1].mount,
                        .valueMax = axle.radius + kAirTravel,
                        .valueMin = axle.radius - kAirTravel,
                        .axisName = std::to_string(air.axis.size() + 1)});
  // The tag axle of a three-axle truck rides on springs.
  air.axis.back().modificaSuspensao = axles.size() != 3 || axles.back().design.driven;
  air.bitruck = truck.design.TwinSteer();
  // A rigid truck's last axle is lifted by the air suspension itself; a tractor's is left to
  // AddLiftAxle, so the two never work the same axle.
  air.suspenderUltimoEixo = truck.design.equipment.liftAxle && !truck.design.IsTractor();
  air.alturaUltimoEixoSuspenso = kLift;
  // The delay must stay longer than that second, or the heights taken as normal would be those of
  // wheels still moving.
  air.delayCapturarPadraoEixos = 1.5f;  // the workshop's preset takes a second to move the wheels
}

/// A tractor's has a switch of its own, which also works on the move.
void AddLiftAxle(const BuiltTruck& truck) {
  // VehicleExtras must already be on the root, as it is fetched here and not added.
  auto& extras = *truck.rig.root->Get<VehicleExtras>();
  extras.additionalAxle = true;
  extras.axles = {truck.rig.axles.back().object};
  extras.suspendValue = kLift;
  extras.suspensionSpeed = 0.8f;
  extras.axleSuspendedSource = AddVehicleSound(*truck.rig.root, "axleSuspendedSource", Sounds::AxleLift());
  extras.btnAxleSuspended = Offer("btnAxleSuspended");
}

// Stores wheel heights for the first and last axles only, with two mounts and two equal values for
// each. Raising the truck means a smaller value, since the wheels move down from the chassis:
// radius 0.5 raised by 0.08 gives 0.42.
Suspension& AddPreset(const TruckRig& rig, float raised) {
  auto& preset = rig.root->Add<Suspension>();
  for (int side : {0, 1}) {
    preset._wheelControllerFront.emplace_back(rig.axles.front().wheels[side].mount);
    preset._wheelControllerRear.emplace_back(rig.axles.back().wheels[side].mount);
  }
  preset._axis_y_wheelControllerFront.assign(2, rig.axles.front().radius - raised);
  preset._axis_y_wheelControllerRear.assign(2, rig.axles.back().radius - raised);
  return preset;
}

/// Without air springs there are two heights: for the road and for tracks.
void AddRideHeights(const TruckRig& rig) {
  // Both presets stay on the root as separate components, and neither is applied here. The button
  // keeps its own flag, which starts at false, so the first press gives the track height and the
  // next one the road height.
  Suspension &road = AddPreset(rig, 0), &track = AddPreset(rig, 0.08f);
  if (TouchButton* button = Offer("btnRideHeight"))
    button->onClick.Bind(road, [&road, &track, high = false]() mutable {
      ((high = !high) ? track : road).ApplySuspensionPreset();
    });
}

void AddRetarder(const BuiltTruck& truck) {
  auto& retarder = truck.rig.root->Add<EngineBrake>();
  retarder.vehicleController = truck.vehicle;
  retarder.engineBrakeTorque = 500;
  retarder.inactiveColor = kWhite.WithAlpha(0.5f);
}

// Each steered axle listens to the coupling of its own unit, so in a train of several units it
// wakes and rests with that one.
void AddSteeringAxle(const AxleRig& axle, Vehicle& unit) {
  auto& steering = axle.object->Add<EixoDirecional>();
  steering.carreta = unit.Owner();
  steering.maxAngulo = 14;
  unit.trailer->onAttach.Bind(steering, &EixoDirecional::Ativar);
  unit.trailer->onDetach.Bind(steering, &EixoDirecional::Desativar);
}

}  // namespace

void WireChassis(const BuiltTruck& truck) {
  const Equipment& equipment = truck.design.equipment;
  truck.rig.root->Add<VehicleDamage>();
  // Exactly one of the two is added, so air springs and the ride height button never come
  // together.
  equipment.airSuspension ? AddAirSuspension(truck) : AddRideHeights(truck.rig);
  if (equipment.liftAxle && truck.design.IsTractor()) AddLiftAxle(truck);
  if (truck.design.body == BodyKind::Tipper) AddRetarder(truck);
}

void WireChassis(const BuiltTrailer& trailer) {
  Object& root = trailer.vehicles.front()->Owner();
  root.Add<LameiroTrailer>().tagCaminhao = root.tag;
  // This reference points into the presets list and is used until the end of the loop, so no
  // further preset may be added before then.
  auto& level = root.Add<TrailerSuspension>().presets.emplace_back();
  level.namePreset = "Original";
  auto& stability = root.Add<TrailerStability>();
  stability.stability = Options::Get().trailerStability;

  // The vehicles and the rig's units run in parallel: the same index must mean the same unit in
  // both.
  for (size_t index = 0; index < trailer.vehicles.size(); ++index) {
    Vehicle& unit = *trailer.vehicles[index];
    float height = unit.body->centerOfMass.y;  // what the option's middle gives
    // The limits lie evenly about the built height, so the middle of the option changes nothing:
    // 1.2 m gives 0.66 to 1.74.
    stability.centersOfMass.push_back({unit.Get<VariableCenterOfMass>(), 0.55f * height, 1.45f * height});
    for (const AxleRig& axle : trailer.rig.units[index].axles) {
      level.axis.push_back({axle.wheels[0].mount, axle.wheels[1].mount, axle.radius});
      if (axle.design.steered) AddSteeringAxle(axle, unit);
    }
  }
}

}  // namespace korvo
