// Street lamps, and the small models that move or come and go.
#pragma once

#include "content/map/models/Site.h"

namespace korvo::mapping {

/// From the lamp's foot.
inline const Vec3 kLampHead{0, 8.6f, 2.6f};

void StreetLamp(Site& site);
/// Along +Z from its pivot.
Model BoomModel();
/// As it hangs on a stand whose foot is the origin.
Model HangingPistolModel();
/// A wind pump's wheel, in the XY plane.
Model RotorModel();

}  // namespace korvo::mapping
