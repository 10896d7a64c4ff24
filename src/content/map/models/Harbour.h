// What stands in the sea. The origin is at the height of the quay, 3 m above the water.
#pragma once

#include "content/map/models/Site.h"

namespace korvo::mapping {

/// Lying along Z.
void Ship(Site& site);
/// A container crane on its own jetty, reaching out along -X.
void Crane(Site& site);
void Lighthouse(Site& site);
/// A quayside crane on its rails, its boom along X; it stands on the ground.
void DockCrane(Site& site);

}  // namespace korvo::mapping
