// What a vehicle needs to take jobs and show their loads.
#pragma once

#include "content/vehicles/Wiring.h"
#include "freight/REALCarga.h"

namespace korvo {

void WireFreight(const BuiltTruck& truck);
void WireFreight(const BuiltTrailer& trailer);

/// The entries for a REALCarga or a FAKECarga.
std::vector<Carga> LoadsOf(const VehicleRig& rig);
std::vector<Carga> LoadsOf(const TrailerRig& rig);

}  // namespace korvo
