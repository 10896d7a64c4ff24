// Where the game's own components are added to the player's vehicles, once model and physics stand.
#pragma once

#include "content/vehicles/Rigs.h"

namespace korvo {

class Vehicle;

struct BuiltTruck {
  const TruckDesign& design;
  const TruckRig& rig;
  Vehicle& vehicle;
};

struct BuiltTrailer {
  const TrailerDesign& design;
  const TrailerRig& rig;
  std::vector<Vehicle*> vehicles;  ///< one for each unit
};

void WireTruck(const BuiltTruck& truck);
void WireTrailer(const BuiltTrailer& trailer);

}  // namespace korvo
