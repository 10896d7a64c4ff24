// The fence round all that can be driven on, and the unseen wall above it.
#pragma once

#include "content/map/land/Land.h"
#include "content/map/scenery/Scenery.h"

namespace korvo::mapping {

Scenery MakeBoundary(const Land& land);

}  // namespace korvo::mapping
