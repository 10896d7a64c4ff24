// What lines the roads: guard rails, signs, hoardings, lamps and power lines.
#pragma once

#include "content/map/scenery/Works.h"

namespace korvo::mapping {

void BuildRoadFurniture(Works& works);

}  // namespace korvo::mapping
