/*
 * Lays glyphs out as wrapped, aligned lines inside a rectangle, shrinking or cutting the text as
 * the rules ask. Typeset settles a scale, then breaks, confines and aligns in full-size units
 * against a box divided by that scale, and applies the scale as the pieces are stored. Measuring,
 * shrinking and setting share Break, so they wrap alike. Lines are views into the caller's glyphs,
 * which must outlive them.
 */
#include "platform/ui/Typesetting.h"

#include <span>

namespace korvo::ui {
namespace {

/// Rounding must not wrap a text that was given exactly the width it asked for.
constexpr float kSlack = 0.05f;  ///< units
constexpr char32_t kEllipsis = U'…';

struct Line {
  std::span<const Glyph> glyphs;
  float width = 0, fontSize = 0;  ///< the largest on the line
  bool ellipsis = false;

  float Height() const { return fontSize * Typeface::kLineHeight; }
};

// Blanks at the end count neither in the view nor in the width, so a space before a wrap does not
// push aligned text aside. A line left with no glyphs takes emptySize, which keeps an empty row
// its height.
Line MakeLine(std::span<const Glyph> glyphs, float emptySize) {
  while (!glyphs.empty() && glyphs.back().Blank()) glyphs = glyphs.first(glyphs.size() - 1);
  Line line{glyphs, 0, glyphs.empty() ? emptySize : 0};
  for (const Glyph& glyph : glyphs) {
    line.width += glyph.advance;
    line.fontSize = std::max(line.fontSize, glyph.size);
  }
  return line;
}

struct Lines {
  std::vector<Line> lines;
  bool splitWord = false;

  Vec2 Size() const {
    Vec2 size;
    for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + line.Height()};
    return size;
  }
  bool Fit(Vec2 box, int maxLines) const {
    Vec2 size = Size();
    return size.x <= box.x + kSlack && size.y <= box.y + kSlack &&
           (maxLines == 0 || std::ssize(lines) <= maxLines);
  }
};

Lines Break(std::span<const Glyph> glyphs, const TextRules& rules, float width) {
  Lines result;
  size_t start = 0, wordStart = 0;
  float pen = 0, wordPen = 0;
  // penThere is where the break lies on the old line; subtracting it leaves in pen the width of
  // what moves down to the new one.
  auto endLine = [&](size_t end, float penThere) {
    result.lines.push_back(MakeLine(glyphs.subspan(start, end - start), rules.fontSize));
    start = wordStart = end;
    pen -= penThere;
    wordPen = 0;
  };
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const Glyph& glyph = glyphs[i];
    // With advances of 2 and a width of 10, "ab cdef" reaches e at pen 10: the line ends after the
    // space, at wordPen 6, and pen drops to 4 for "cd". The test repeats because a word moved down
    // may still be too wide and is then split. Requiring i > start leaves a glyph on the line, so
    // one wider than the box cannot loop for ever.
    while (rules.wrap && width > 0 && !glyph.Blank() && i > start && pen + glyph.advance > width + kSlack) {
      bool split = wordStart == start;
      result.splitWord |= split;
      split ? endLine(i, pen) : endLine(wordStart, wordPen);
    }
    pen += glyph.advance;
    if (glyph.character == U'\n') {
      endLine(i + 1, pen);
    } else if (glyph.Blank()) {
      wordStart = i + 1;
      wordPen = pen;
    }
  }
  if (start < glyphs.size()) endLine(glyphs.size(), pen);
  return result;
}

/// The largest share of the font size, in whole units, at which the text fits without splitting a word.
float ShrinkToFit(std::span<const Glyph> glyphs, const TextRules& rules, Vec2 box) {
  if (rules.minFontSize <= 0 || rules.minFontSize >= rules.fontSize) return 1;
  for (float size = rules.fontSize; size > rules.minFontSize; --size) {
    float scale = size / rules.fontSize;
    // The box grows instead of the glyphs shrinking: at 15 of 20 units, a box 300 wide is tried as
    // 400.
    Lines lines = Break(glyphs, rules, box.x / scale);
    if (!lines.splitWord && lines.Fit(box / scale, rules.maxLines)) return scale;
  }
  return rules.minFontSize / rules.fontSize;
}

Glyph EllipsisOf(const Line& line) {
  Glyph dots = line.glyphs.empty() ? Glyph{.size = line.fontSize} : line.glyphs.back();
  dots.character = kEllipsis;
  dots.advance = Typeface::Advance(dots.face, kEllipsis) * dots.size;
  return dots;
}

void Shorten(Line& line, float width, bool ellipsis) {
  // Room for the dots comes off first; if no letter fits beside them, the dots stand alone.
  float reserve = ellipsis ? EllipsisOf(line).advance : 0, pen = reserve;
  size_t count = 0;
  while (count < line.glyphs.size() && (pen += line.glyphs[count].advance) <= width + kSlack) ++count;
  line = MakeLine(line.glyphs.first(count), line.fontSize);
  line.width += reserve;
  line.ellipsis = ellipsis;
}

/// Drops the lines and letters that the rules do not let spill. The first line always stays.
void Confine(Lines& text, const TextRules& rules, Vec2 box) {
  bool spills = rules.overflow == Label::Overflow::Spill,
       ellipsis = rules.overflow == Label::Overflow::Ellipsis;
  size_t kept = 0;
  for (float height = 0; kept < text.lines.size(); ++kept) {
    height += text.lines[kept].Height();
    // A maxLines of 0 never equals kept here, so it sets no limit.
    if (kept > 0 && (std::cmp_equal(kept, rules.maxLines) || (!spills && height > box.y + kSlack))) break;
  }
  bool dropped = kept < text.lines.size();
  text.lines.resize(kept);
  if (spills) return;
  for (Line& line : text.lines)
    if (line.width > box.x + kSlack || (dropped && &line == &text.lines.back()))
      Shorten(line, box.x, ellipsis);
}

}  // namespace

Vec2 MeasureText(const std::vector<Glyph>& glyphs, const TextRules& rules, float width) {
  Lines text = Break(glyphs, rules, width);
  if (rules.maxLines > 0 && std::ssize(text.lines) > rules.maxLines) text.lines.resize(rules.maxLines);
  return text.Size();
}

SetText Typeset(const std::vector<Glyph>& glyphs, const TextRules& rules, Vec2 box) {
  float scale = ShrinkToFit(glyphs, rules, box);
  box /= scale;
  Lines text = Break(glyphs, rules, box.x);
  // A line's box is taller than its ink, so a rectangle as high as the font size still holds it.
  Vec2 leading(0, rules.fontSize * (Typeface::kLineHeight - 1));
  // Judged before Confine cuts the lines, as the cut text could pass for one that fits.
  SetText set{.clipped = !text.Fit(box + leading, rules.maxLines)};
  Confine(text, rules, box + leading);

  Vec2 share = AlignShares(rules.align);
  // Heights count up from the bottom: text 40 high in a box of 100, with a share of 0.5, starts at
  // 70.
  float top = box.y - (box.y - text.Size().y) * share.y;
  for (const Line& line : text.lines) {
    Vec2 pen((box.x - line.width) * share.x, top - line.fontSize * Typeface::kAscent);
    auto place = [&](Glyph glyph) {
      glyph.size *= scale;
      if (!glyph.Blank()) set.pieces.push_back({glyph, pen * scale});
      pen.x += glyph.advance;
    };
    for (const Glyph& glyph : line.glyphs) place(glyph);
    if (line.ellipsis) place(EllipsisOf(line));
    top -= line.Height();
  }
  return set;
}

}  // namespace korvo::ui
