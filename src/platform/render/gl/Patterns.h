// The renderer's own small textures.
#pragma once

#include "platform/render/Texture.h"

namespace korvo::gl::Patterns {

/// Tiling noise: red is broad and billowy, green and blue are finer and unrelated.
Texture& Noise();
Texture& SoftDot();
/// A lamp's glare.
Texture& Star();

}  // namespace korvo::gl::Patterns
