#include "content/vehicles/Wiring.h"

#include "content/freight/CargoHolders.h"
#include "content/garage/Customisation.h"
#include "content/vehicles/Drivetrain.h"
#include "content/vehicles/equipment/Equipment.h"
#include "content/world/Life.h"
#include "content/world/Weather.h"

namespace korvo {

// One call for each topic. Components wake in the order added, after all of these have run.

void WireTruck(const BuiltTruck& truck) {
  WireDrivetrain(truck);
  WireCab(truck);
  WireLights(truck);
  WireChassis(truck);
  WireFreight(truck);
  WireRain(truck);
  WireGhostSeat(truck);
  WireCustomisation(truck);
}

void WireTrailer(const BuiltTrailer& trailer) {
  WireDrivetrain(trailer);
  WireLights(trailer);
  WireChassis(trailer);
  WireFreight(trailer);
  WireCustomisation(trailer);
}

}  // namespace korvo
