// The zone as the minimap shows it: flat shapes just below the route line and the markers.
#pragma once

#include "content/map/land/Land.h"
#include "content/map/scenery/Scenery.h"

namespace korvo::mapping {

Scenery MakeMapView(const Land& land);

}  // namespace korvo::mapping
