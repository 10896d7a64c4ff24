// Fuel stations, car washes and toll plazas.
#pragma once

#include "content/map/scenery/Works.h"

namespace korvo::mapping {

void BuildServices(Works& works);

}  // namespace korvo::mapping
