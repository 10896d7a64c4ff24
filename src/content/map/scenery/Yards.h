// The companies' walls, gates, buildings and stock.
#pragma once

#include "content/map/scenery/Works.h"

namespace korvo::mapping {

void BuildYards(Works& works);

}  // namespace korvo::mapping
