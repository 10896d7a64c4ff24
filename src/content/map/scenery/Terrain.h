// The ground and the water as meshes, in squares with levels of detail.
#pragma once

#include "content/map/land/Land.h"
#include "content/map/scenery/Scenery.h"

namespace korvo::mapping {

inline constexpr float kGroundTextureSize = 14;  ///< m

Scenery MakeTerrain(const Land& land);

}  // namespace korvo::mapping
