// Assembles sheets of pictures.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Picture.h"

namespace korvo::mapping {

/// Copies without blending: clear pixels keep their colour, which stops cut-outs from darkening far off.
inline void Paste(Picture& sheet, const Picture& picture, Vec2 corner) {
  for (int y = 0; y < picture.height; ++y)
    std::copy_n(&picture.pixels[y * picture.width], picture.width,
                &sheet.At(static_cast<int>(corner.x), static_cast<int>(corner.y) + y));
}

}  // namespace korvo::mapping
