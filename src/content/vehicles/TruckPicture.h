// A truck's picture for the shop and the drivers' screens.
#pragma once

#include "content/vehicles/Designs.h"
#include "platform/render/Texture.h"

namespace korvo {

/// From the front and to one side, on a clear background, `size` pixels large. It is drawn when first shown,
/// with or without a window, so the design must be one of TruckDesigns().
SpritePtr TruckPicture(const TruckDesign& design, Vec2 size);

}  // namespace korvo
