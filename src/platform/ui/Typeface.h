// The font files behind all text and icons: measures in ems, and glyphs at any pixel size. Safe from any
// thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace korvo::Typeface {

enum class Face : uint8_t { Regular, Bold, Icons };

// Of the text faces. Capitals sit in the middle of the line, so centred text looks centred.
inline constexpr float kAscent = 0.97f;   ///< ems
inline constexpr float kDescent = 0.24f;  ///< ems
inline constexpr float kLineHeight = kAscent + kDescent;

/// How much of each pixel a glyph covers. Row 0 is the bottom one.
struct Coverage {
  int width = 0, height = 0;
  int left = 0, bottom = 0;  ///< pixels from the pen
  std::vector<uint8_t> alpha;
};

bool Has(Face face, char32_t character);
float Advance(Face face, char32_t character);
/// The correction to the advance of `first` when `second` follows it.
float Kerning(Face face, char32_t first, char32_t second);
/// `size` is pixels to the em, and `shift` moves the glyph right by a fraction of a pixel.
Coverage Rasterize(Face face, char32_t character, float size, float shift = 0);
std::optional<char32_t> IconCharacter(std::string_view name);

}  // namespace korvo::Typeface
