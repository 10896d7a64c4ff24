// What makes a vehicle the player's: its locator, gearbox, cab equipment and dirt.
#pragma once

#include "content/vehicles/Wiring.h"

namespace korvo {

void WireDrivetrain(const BuiltTruck& truck);
void WireDrivetrain(const BuiltTrailer& trailer);

}  // namespace korvo
