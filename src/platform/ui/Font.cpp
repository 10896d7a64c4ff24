/*
 * Rasterizes text and icons into white pictures whose alpha channel holds the shape. Text is laid
 * out first, because the pens give the picture's width, and then printed glyph by glyph. Icons go
 * through one painter, either for a picture right away or for a sprite that can be painted again
 * at other sizes.
 */
#include "platform/ui/Font.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/Typeface.h"

namespace korvo::Font {
namespace {

using Typeface::Face;

constexpr int kIconSide = 128;  ///< pixels
/// White even where transparent, so that filtering leaves no dark fringe.
constexpr Color kPaper = kWhite.WithAlpha(0);

// The pen is on the baseline, and rows count upwards. Pixels beyond the picture are dropped.
void Print(Picture& picture, const Typeface::Coverage& glyph, int penX, int penY) {
  for (int row = 0; row < glyph.height; ++row) {
    for (int column = 0; column < glyph.width; ++column) {
      int x = penX + glyph.left + column, y = penY + glyph.bottom + row;
      if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
      uint8_t& alpha = picture.At(x, y).a;
      // Kerned glyphs may overlap; the larger alpha keeps a transparent pixel of one from erasing
      // the other.
      alpha = std::max(alpha, glyph.alpha[row * glyph.width + column]);
    }
  }
}

std::optional<char32_t> FindIcon(std::string_view name) {
  std::optional<char32_t> character = Typeface::IconCharacter(name);
  if (!character) Log::Error("There is no icon called \"{}\"", name);
  return character;
}

Picture PaintIcon(std::optional<char32_t> character, int side) {
  constexpr float kBaseline = 0.125f;  // ems above the bottom of an icon's square
  Picture picture(side, side, kPaper);
  // Without a character the picture stays transparent. With one, a side of 128 puts the baseline
  // 16 pixels up.
  if (character)
    Print(picture, Typeface::Rasterize(Face::Icons, *character, side), 0, std::lround(side * kBaseline));
  return picture;
}

}  // namespace

Picture RenderText(std::string_view text, int height, bool bold) {
  Face face = bold ? Face::Bold : Face::Regular;
  float size = height / Typeface::kLineHeight;
  std::u32string characters = Text::Decode(text);
  // Starts one pixel in to leave a margin. There is one pen more than characters, and the last
  // marks the end of the text.
  std::vector<float> pens{1};
  for (size_t i = 0; i < characters.size(); ++i) {
    float kerning = i + 1 < characters.size() ? Typeface::Kerning(face, characters[i], characters[i + 1]) : 0;
    pens.push_back(pens.back() + (Typeface::Advance(face, characters[i]) + kerning) * size);
  }
  Picture picture(static_cast<int>(std::ceil(pens.back())) + 1, height, kPaper);
  for (size_t i = 0; i < characters.size(); ++i)
    Print(picture, Typeface::Rasterize(face, characters[i], size, glm::fract(pens[i])),
          static_cast<int>(pens[i]), std::lround(size * Typeface::kDescent));
  return picture;
}

Picture RenderIcon(std::string_view name, int size) { return PaintIcon(FindIcon(name), size); }

SpritePtr Icon(std::string_view name) {
  // The name is looked up here, so repainting neither logs again nor depends on the caller's
  // string.
  return ui::ScalableSprite(std::string(name), kIconSide,
                            [character = FindIcon(name)](int side) { return PaintIcon(character, side); });
}

}  // namespace korvo::Font
