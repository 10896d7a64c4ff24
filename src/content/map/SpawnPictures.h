// The postcards on the spawn tiles.
#pragma once

#include "platform/render/Texture.h"

namespace korvo {

/// Of the zone's spawn area, 384 by 216 pixels; painted when first shown.
SpritePtr SpawnPicture(int zone);

}  // namespace korvo
