// The glare of the vehicles' lamps.
#pragma once

#include "platform/core/Color.h"
#include "platform/render/Texture.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Object.h"

namespace korvo {

struct FlareLook : Asset {
  TexturePtr picture;  ///< a soft star when empty
  Color color;
  float size = 1;  ///< m across
};

/// How a flare gives way with distance; zeros for not at all.
struct FlareReach {
  float fadeDistance = 0;    ///< m; gone beyond it
  float shrinkDistance = 0;  ///< m; half size there
};

/// Gives the object a flare of that look, or restyles the one it has, and switches the object off.
void FitFlare(Object& lamp, const FlareLook& look, FlareReach reach = {});

}  // namespace korvo
