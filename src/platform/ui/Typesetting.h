// Breaks glyphs into lines and sets them in a label's rectangle.
#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"

namespace korvo::ui {

struct SetText {
  struct Piece {
    Glyph glyph;
    Vec2 pen;  ///< on the baseline, from the rectangle's bottom left
  };
  std::vector<Piece> pieces;  ///< no blanks
  bool clipped = false;       ///< cut short, or larger than the rectangle
};

/// What of a label's settings decides where its glyphs go.
struct TextRules {
  float fontSize = 0, minFontSize = 0;
  bool wrap = true;
  int maxLines = 0;
  Align align = Align::Left;
  Label::Overflow overflow = Label::Overflow::Spill;

  bool operator==(const TextRules&) const = default;
};

/// The size at full font size, wrapped at `width` when that is above 0.
Vec2 MeasureText(const std::vector<Glyph>& glyphs, const TextRules& rules, float width);
SetText Typeset(const std::vector<Glyph>& glyphs, const TextRules& rules, Vec2 box);

}  // namespace korvo::ui
