/*
 * Copies the bound vehicle's state to the gauges, labels and lamps every frame. OnCreate registers
 * the dashboard of the object named "UI" as the shared instance, and OnTruckSpawn binds that
 * instance to a truck. From then on the vehicle's enable and disable events show and hide it.
 */
#include "platform/dynamics/Dashboard.h"

#include "platform/dynamics/Vehicle.h"
#include "platform/ui/Label.h"

namespace korvo {
namespace {

Ref<Dashboard> instance;

void Light(IndicatorLamp* lamp, bool on) {
  if (lamp) lamp->SetOn(on);
}

}  // namespace

void Dashboard::OnTruckSpawn(Object& truck) {
  if (auto* vehicle = truck.Get<Vehicle>(); vehicle && instance) instance->Bind(*vehicle);
}

void Dashboard::OnCreate() {
  if (Owner().name == "UI") instance = this;
  if (!canvas) canvas = Get<ui::Canvas>();
}

void Dashboard::Bind(Vehicle& truck) {
  // The old vehicle's handlers go first, or its events would still show and hide a dashboard that
  // now belongs to another.
  if (vehicle) {
    vehicle->onEnable.Remove(this);
    vehicle->onDisable.Remove(this);
  }
  vehicle = truck;
  truck.onEnable.Add(this, [this] { SetShown(true); });
  truck.onDisable.Add(this, [this] { SetShown(false); });
  // Applied at once, without waiting for the next event.
  SetShown(truck.Enabled());
}

void Dashboard::SetShown(bool on) {
  if (canvas) canvas->SetEnabled(on);
  SetEnabled(on);
}

void Dashboard::OnFrame() {
  if (!vehicle) return;
  gauges.Show(*vehicle);
  int gear = vehicle->transmission.Gear();
  if (speedLabel) speedLabel->text = std::to_string(RoundToInt(vehicle->Speed() * kKmhPerMps));
  if (rpmLabel) rpmLabel->text = std::to_string(RoundToInt(vehicle->engine.Rpm()));
  if (gearLabel) gearLabel->text = gear < 0 ? "R" : gear == 0 ? "N" : std::to_string(gear);
  Light(leftBlinker, vehicle->lights.leftBlinkers.Lit());
  Light(rightBlinker, vehicle->lights.rightBlinkers.Lit());
  Light(lowBeam, vehicle->input.lowBeam);
  Light(highBeam, vehicle->input.highBeam);
  Light(handbrake, vehicle->brakes.handbrake > 0);
}

}  // namespace korvo
