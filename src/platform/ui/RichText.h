// Turns tagged text into a row of styled, measured glyphs.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/ui/Typeface.h"

namespace korvo::ui {

struct Glyph {
  char32_t character = 0;
  Typeface::Face face = Typeface::Face::Regular;
  bool italic = false;
  float size = 0;              ///< units to the em
  std::optional<Color> color;  ///< in place of the label's
  float advance = 0;           ///< units to the next glyph, kerning included

  bool Blank() const { return character <= U' '; }
};

std::vector<Glyph> Shape(std::string_view text, float size, bool bold, bool richText);

}  // namespace korvo::ui
