// The ground and the water as meshes, in squares with levels of detail.
#pragma once

#include "content/map/land/Land.h"
#include "content/map/scenery/Scenery.h"

namespace korvo::mapping {

/// A vertex of the ground's material, textured as the terrain is at that place.
Vertex GroundVertex(Vec3 position, Vec3 normal, Color colour);

Scenery MakeTerrain(const Land& land);

}  // namespace korvo::mapping
