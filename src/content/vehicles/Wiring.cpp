#include "content/vehicles/Wiring.h"

#include "content/freight/CargoHolders.h"
#include "platform/dynamics/Vehicle.h"
#include "vehicle/FindCarga.h"
#include "vehicle/FindTruck.h"

#include "content/vehicles/Drivetrain.h"

namespace korvo {
namespace {

void AddLocator(const BuiltTrailer& trailer) {
  const std::vector<Vehicle*>& units = trailer.vehicles;
  auto& locator = units.front()->Owner().Add<FindCarga>();
  locator.Tiggo = trailer.design.type;
  locator.Main = units.front()->body;
  if (units.size() > 2) locator.Dolly1 = units[1]->body;
  if (units.size() > 1) locator.Rear1 = units.back()->body;
}

}  // namespace

// One call for each topic. Components wake in the order added, after all of these have run.

void WireTruck(const BuiltTruck& truck) {
  WireDrivetrain(truck);
  truck.rig.root->Add<FindTruck>();
  WireFreight(truck);
}

void WireTrailer(const BuiltTrailer& trailer) {
  WireDrivetrain(trailer);
  AddLocator(trailer);
  WireFreight(trailer);
}

}  // namespace korvo
