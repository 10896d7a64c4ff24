// Pixels in memory. Row 0 is the bottom one, as texture coordinates run.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace korvo {

struct Picture {
  static constexpr int kMaxDecodedSide = 4096;

  int width = 0, height = 0;
  std::vector<Rgba8> pixels;

  Picture() = default;
  Picture(int width, int height, Color fill = kClear)
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

  Rgba8& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Rgba8 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  Picture Resized(int newWidth, int newHeight) const;

  /// PNG or JPEG. Any bytes are safe; a picture over kMaxDecodedSide is refused before it takes memory.
  static std::optional<Picture> Decode(std::string_view bytes);
  std::string EncodePng() const;
};

}  // namespace korvo
