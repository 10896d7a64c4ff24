/*
 * Keeps a register of vehicles, remembers the last enabled one that is not a trailer, and once a
 * frame turns the providers' answers into that vehicle's input. Axes overwrite the input fields,
 * while buttons flip switches or act at once on the engine, lights, gearbox and hitch. The links
 * along a rig are not stored as a chain but worked out on each call from the hitch and trailer
 * parts.
 */
#include "platform/dynamics/Vehicle.h"

#include "platform/dynamics/CruiseControl.h"
#include "platform/dynamics/FlipOver.h"
#include "platform/dynamics/Hitch.h"
#include "platform/dynamics/Trailer.h"

namespace korvo {
namespace {

using Provider = VehicleInputProvider;

// OnDisable leaves this set, so a truck that is switched off stays the current one until another
// is enabled.
Ref<Vehicle> current;
std::vector<Ref<Vehicle>> everyVehicle;

}  // namespace

Vehicle* Vehicle::Current() { return current; }

std::vector<Vehicle*> Vehicle::All() {
  std::vector<Vehicle*> all;
  for (Vehicle* vehicle : everyVehicle)
    if (vehicle && vehicle->Owner().Active() && !vehicle->Owner().Doomed()) all.push_back(vehicle);
  return all;
}

bool Vehicle::IsTrailer() const { return trailer; }

float Vehicle::ForwardVelocity() const { return body ? Dot(body->Velocity(), Owner().Forward()) : 0; }

Vehicle* Vehicle::Towing() const {
  return trailer && trailer->Attached() ? &trailer->TowedBy()->Host() : nullptr;
}
Vehicle* Vehicle::Towed() const {
  return hitch && hitch->Attached() ? &hitch->AttachedTrailer()->Host() : nullptr;
}
const Vehicle& Vehicle::Head() const { return Towing() ? Towing()->Head() : *this; }

void Vehicle::OnCreate() {
  // References to vehicles that are gone read as null and are dropped here, so the list does not
  // grow with every one created. All still tests for null, since a vehicle may go between two
  // creations.
  std::erase_if(everyVehicle, [](const Ref<Vehicle>& vehicle) { return !vehicle; });
  everyVehicle.emplace_back(this);
}

void Vehicle::OnEnable() {
  // The trailer part must already be set by now, as it alone tells a trailer from a truck.
  if (!IsTrailer()) current = this;
  onEnable.Raise();
}

void Vehicle::OnDisable() {
  input.throttle = input.brakes = input.steering = 0;
  input.horn = false;
  onDisable.Raise();
}

void Vehicle::OnFrame() {
  if (current != this || !input.fromPlayer) return;
  ReadAxes();
  ReadButtons();
}

void Vehicle::ReadAxes() {
  input.throttle = Provider::Axis(&Provider::Throttle);
  input.brakes = Provider::Axis(&Provider::Brakes);
  input.steering = Provider::Axis(&Provider::Steering, -1);
  input.clutch = Provider::Axis(&Provider::Clutch);
  bool held = Provider::Axis(&Provider::Handbrake) > 0.5f;
  // The exchange stores the control's state every frame, so only the frame in which it goes down
  // flips the brake. A partly applied brake of 0.3 is released by a press; the next press applies
  // it fully.
  if (!std::exchange(handbrakeHeld, held) && held) brakes.handbrake = brakes.handbrake > 0 ? 0 : 1;
}

void Vehicle::ReadButtons() {
  auto pressed = Provider::Button;
  input.horn = pressed(&Provider::Horn);
  input.lowBeam ^= pressed(&Provider::LowBeam);
  input.highBeam ^= pressed(&Provider::HighBeam);
  if (pressed(&Provider::EngineStartStop)) engine.Running() ? engine.Stop() : engine.Start();
  if (pressed(&Provider::LeftBlinker)) lights.ToggleLeftBlinker();
  if (pressed(&Provider::RightBlinker)) lights.ToggleRightBlinker();
  if (pressed(&Provider::HazardLights)) lights.ToggleHazards();
  // ShiftInto ignores gears that do not exist, so no limit is needed here: with 8 ratios the top
  // gear is 6, and a request for 7 finds no ratio. Gear already gives the new gear during a shift,
  // so two quick presses move two gears.
  if (pressed(&Provider::ShiftUp)) transmission.ShiftInto(transmission.Gear() + 1);
  if (pressed(&Provider::ShiftDown)) transmission.ShiftInto(transmission.Gear() - 1);
  if (pressed(&Provider::TrailerAttachDetach) && hitch) hitch->Toggle();
  if (pressed(&Provider::CruiseControl) && cruise) cruise->active = !cruise->active;
  if (pressed(&Provider::FlipOver))
    if (auto* flipOver = Get<FlipOver>()) flipOver->Recover();
}

Vehicle& VehicleModule::Host() const {
  // Looked up on first use and then kept. The object must carry a Vehicle, because the result is
  // dereferenced without a test.
  if (!host) host = Get<Vehicle>();
  return *host;
}

}  // namespace korvo
