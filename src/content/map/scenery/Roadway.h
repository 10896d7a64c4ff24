// Everything that is paved: roads, junctions, yards and forecourts, with verges, pavements and markings.
#pragma once

#include "content/map/land/Land.h"
#include "content/map/scenery/Scenery.h"

namespace korvo::mapping {

Scenery MakeRoadway(const Land& land);

}  // namespace korvo::mapping
