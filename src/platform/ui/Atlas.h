// Glyphs and scalable sprites, painted at the sizes in use and packed into a few shared textures.
#pragma once

#include <map>
#include <unordered_map>

#include "platform/render/Texture.h"
#include "platform/ui/Typeface.h"

namespace korvo::ui {

class Atlas {
 public:
  /// Of anything in it, in pixels.
  static constexpr int kLargestSide = 400;
  /// Glyphs come shifted by this many fractions of a pixel, which keeps small text evenly spaced.
  static constexpr int kPhases = 3;

  struct Entry {
    TexturePtr texture;
    Vec4 uv;
    Vec2 size, offset;  ///< pixels; a glyph's lower left corner from the pen
  };

  /// `halo` gives the glyph's soft outline in place of the glyph.
  const Entry& Glyph(Typeface::Face face, char32_t character, float size, int phase, bool halo);
  /// The sprite must have a painter.
  const Entry& Scalable(const Sprite& sprite, int side);
  /// A white spot on the newest texture.
  Entry White();
  /// Starts afresh once sizes that are no longer shown have piled up; call it between frames.
  void Tidy();

 private:
  Entry Pack(const Picture& picture);
  void AddPage();

  std::unordered_map<uint64_t, Entry> glyphs;
  std::map<std::pair<const Sprite*, int>, Entry> sprites;
  TexturePtr page;
  int pages = 0;
  int penX = 0, shelfY = 0, shelfHeight = 0;
};

}  // namespace korvo::ui
