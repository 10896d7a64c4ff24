// Fields, herds and trees.
#pragma once

#include "content/map/scenery/Works.h"

namespace korvo::mapping {

/// Along the roads. It keeps off claimed ground, so it comes after the buildings.
void BuildCountryside(Works& works);
/// On the hills, as flat pictures only.
Scenery MakeFarWoods(const Land& land);

}  // namespace korvo::mapping
