// What the screens hand to the renderer: flat triangles, drawn in order over the world.
#pragma once

#include <functional>
#include <vector>

#include "platform/render/Texture.h"

namespace korvo {

struct Overlay {
  struct Vertex {
    Vec2 position;  ///< window pixels from the bottom left
    Vec2 uv;
    Rgba8 color;
  };
  struct Run {
    TexturePtr texture;  ///< empty for plain colour
    Vec4 clip;           ///< window pixels: left, bottom, right, top
    uint32_t firstIndex = 0, indexCount = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Run> runs;
  /// The screens hide the world entirely, so it need not be drawn.
  bool opaque = false;

  /// Fills an empty overlay whenever a picture is drawn; `sharpness` is output pixels per window pixel.
  static inline std::function<void(Overlay&, float sharpness)> source;
};

}  // namespace korvo
