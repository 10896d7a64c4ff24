// What each quality level spends.
#pragma once

#include "platform/render/Graphics.h"

namespace korvo::gl {

struct Quality {
  float detailReach;  ///< multiplies detail and draw distances
  int shadowMapSize;  ///< pixels
  bool wideShadows;   ///< soft shadows take four samples in place of one
  int lamps;          ///< for each draw
  bool blendMipmaps;
  int anisotropy;
  bool smoothEdges;  ///< a filter over the finished picture
  int samples;       ///< multisampling; 0 for none
  bool vertexLight;  ///< matte surfaces lit and fogged at their corners

  static const Quality& Current() {
    static constexpr Quality kLevels[GraphicsSettings::kQualityLevels] = {
        {0.7f, 1024, false, 4, false, 1, false, 0, true},
        {1.0f, 1536, false, 6, true, 1, true, 0, false},
        {1.5f, 2048, true, 8, true, 8, false, 4, false},
        {2.2f, 4096, true, 8, true, 16, false, 4, false},
    };
    return kLevels[std::clamp(Graphics::Settings().quality, 0, GraphicsSettings::kQualityLevels - 1)];
  }
};

}  // namespace korvo::gl
