// The pictures on the workshop's buttons.
#pragma once

#include "content/modelling/MeshBuilder.h"

namespace korvo {

/// Pitch and yaw, in degrees, of the view that shows a part from each side.
inline const Vec2 kFromAhead{14, 208}, kFromBehind{10, 20}, kFromTheRight{10, 250};

/// Taken when it is first shown, and kept.
SpritePtr PartPicture(const Model& model, Vec2 view = kFromAhead);

}  // namespace korvo
