// The rims, hubcaps and covers that wheels are dressed with.
#pragma once

#include "content/vehicles/Rigs.h"
#include "garage/wheels/WheelStyles.h"

namespace korvo {

class VisualWheel;

/// Fills the folder of wheel templates.
void InstallWheelParts();

/// Lets a wheel be dressed, starting from the rim that the vehicle comes with.
VisualWheel& AddVisualWheel(const AxleRig& axle, bool right, int axleIndex, RimKind rims);

/// Of a wheel that wears these.
SpritePtr WheelPicture(RimKind rim, bool dual, Slot1 hubcap = Slot1::None, Slot2 extra = Slot2::None);

}  // namespace korvo
