/*
 * Tests rich text, line breaking and the font data without starting the engine. Tagged strings go
 * through a label or straight through shaping, and the checks look at the plain text, at each
 * glyph's style or at where the pieces were set. Expected widths and heights are measured from the
 * label itself, so the wrapping checks need no fixed font metrics.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/ui/Font.h"
#include "platform/ui/Typesetting.h"

namespace korvo::ui {
namespace {

TEST(RichText, ShowsWhatIsNotATagAsWritten) {
  // Known tags vanish even when left unclosed or closed without being opened. An unknown name, a
  // bad value or an unfinished tag stays as text, and Literal keeps even valid tags visible.
  const std::pair<std::string, std::string> cases[] = {
      {"<b><color=#FF0000>></color> São Paulo</b>", "> São Paulo"},
      {"<size=80%>a</size><size=20>b<i>c", "abc"},
      {"1 < 2 <blink> <color=#12> <size=nan> <b", "1 < 2 <blink> <color=#12> <size=nan> <b"},
      {"</color></size></b>x", "x"},
      {Literal("<b></noparse><size=500>"), "<b></noparse><size=500>"}};
  for (const auto& [tagged, plain] : cases) {
    Label label;
    label.text = tagged;
    EXPECT_EQ(label.PlainText(), plain);
  }
}

TEST(RichText, NestedTagsRestoreTheOuterStyle) {
  // At a base of 40, 50% gives b a size of 20, and the 80 in its colour is an alpha of 128. c is
  // back to red at 40, and d has no colour of its own.
  std::vector<Glyph> glyphs =
      Shape("<color=red>a<size=50%><color=#00FF0080><b>b</b></color></size>c</color>d", 40, false, true);
  ASSERT_EQ(glyphs.size(), 4u);
  EXPECT_EQ(glyphs[1].size, 20);
  EXPECT_EQ(glyphs[1].face, Typeface::Face::Bold);
  EXPECT_EQ(glyphs[1].color, Color::Bytes(0, 255, 0, 128));
  EXPECT_EQ(glyphs[2].color, Color::Hex(0xFF0000));
  EXPECT_EQ(glyphs[2].size, 40);
  EXPECT_FALSE(glyphs[3].color);
}

TEST(RichText, AnyBytesAreSafeInAnyBox) {
  const std::string scraps[] = {"<",  ">", "<b>",  "<size=", "1e99", "%",
                                "\n", " ", "\xC3", "\xFF",   {'\0'}, "W"};
  // The fixed seed repeats the same strings on each run. \xC3 alone is an unfinished UTF-8
  // sequence and \xFF is never valid.
  Random random(1);
  for (int round = 0; round < 300; ++round) {
    Label label;
    for (int i = 0; i < 30; ++i) label.text += scraps[random.Range(0, static_cast<int>(std::size(scraps)))];
    label.overflow = Label::Overflow::Ellipsis;
    label.minFontSize = 20;
    // The box runs from -20 through 0 to 279, so negative and empty sizes are covered too.
    for (const SetText::Piece& piece : label.SetIn(Vec2(round - 20)).pieces)
      ASSERT_TRUE(std::isfinite(piece.pen.x + piece.pen.y));
  }
}

TEST(Typesetting, WrapsAtBlanksShrinksAndEndsInAnEllipsis) {
  Label label;
  label.text = "carga de soja";
  const Vec2 line = label.PreferredSize();
  EXPECT_FLOAT_EQ(label.PreferredSize(line.x).y, line.y);
  // The exact width still fits on one line; one unit less makes the text wrap.
  EXPECT_FLOAT_EQ(label.PreferredSize(line.x - 1).y, 2 * line.y);

  const Vec2 narrow(line.x * 0.8f, line.y);
  label.overflow = Label::Overflow::Ellipsis;
  EXPECT_TRUE(label.SetIn(narrow).clipped);
  EXPECT_EQ(label.SetIn(narrow).pieces.back().glyph.character, U'…');

  label.minFontSize = 16;
  EXPECT_FALSE(label.SetIn(narrow).clipped);
  // Shrinking stops at 25, the size that fits, and does not drop straight to the floor of 16.
  EXPECT_FLOAT_EQ(label.SetIn(narrow).pieces.back().glyph.size, 25);

  // A no-break space keeps a figure with its unit: the wrap comes before the figure.
  Label distance;
  distance.text = "soja 60";
  const float upToFigure = distance.PreferredSize().x;
  distance.text = "soja 60\u00A0km";
  // The width holds "soja 60" but not the unit, so breaking at the no-break space would leave the
  // figure on the first line.
  const SetText set = distance.SetIn(Vec2(upToFigure, 4 * line.y));
  auto figure =
      std::ranges::find(set.pieces, U'6', [](const SetText::Piece& piece) { return piece.glyph.character; });
  ASSERT_NE(figure, set.pieces.end());
  EXPECT_NE(figure->pen.y, set.pieces.front().pen.y);
}

TEST(Typeface, KernsAndHasTheGamesCharacters) {
  EXPECT_LT(Typeface::Kerning(Typeface::Face::Regular, U'A', U'V'), -0.02f);
  for (char32_t character : Text::Decode("ãçÉñ¿§←↑→↓□△…\u00A0"))
    EXPECT_TRUE(Typeface::Has(Typeface::Face::Bold, character));
  EXPECT_EQ(Font::RenderIcon("checkbox-blank", 24).At(12, 12).a, 255);
}

}  // namespace
}  // namespace korvo::ui
