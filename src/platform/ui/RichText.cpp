/*
 * Parses tagged text into glyphs in two passes. Shape decodes the text, offers each possible tag
 * to a Style that tracks what is open, and has the Style dress the characters that remain.
 * Whatever the Style refuses stays in the text. Advances come in the second pass, since kerning
 * needs the glyph that follows.
 */
#include "platform/ui/RichText.h"

#include <charconv>
#include <utility>

#include "platform/core/Math.h"
#include "platform/core/Text.h"

namespace korvo::ui {
namespace {

using Typeface::Face;

// Counts the closing bracket, so up to 23 characters fit between the brackets. It also bounds the
// search after a stray '<'.
constexpr size_t kLongestTag = 24;
constexpr float kLargestSize = 500;  ///< units
constexpr float kSpacesPerTab = 4;

constexpr std::pair<std::string_view, uint32_t> kColorNames[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x00FF00},
    {"blue", 0x0000FF},  {"yellow", 0xFFEB04}, {"orange", 0xFF8000}, {"purple", 0xA020F0},
    {"grey", 0x808080},  {"gray", 0x808080},   {"cyan", 0x00FFFF},   {"lightblue", 0xADD8E6}};

std::optional<Color> ParseColor(std::string_view value) {
  for (auto [name, rgb] : kColorNames)
    if (value == name) return Color::Hex(rgb);
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return {};
  uint32_t bits = 0;
  // Parsing must reach the very end, so a value with a stray letter such as #12G456 is refused.
  if (std::from_chars(value.begin() + 1, value.end(), bits, 16).ptr != value.end()) return {};
  // With nine characters the last two digits are the alpha: #FF000080 is red at 128 / 255, about
  // half.
  return value.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 255) / 255.f);
}

std::optional<float> ParseSize(std::string_view value, float base) {
  bool percent = value.ends_with('%');
  // Subtracting the bool cuts off the percent sign when there is one.
  std::optional<double> number = Text::ParseNumber(value.substr(0, value.size() - percent));
  if (!number || !(*number > 0)) return {};
  // Percentages refer to the base size and not to an enclosing size tag: 150% of 40 is 60, however
  // deeply nested.
  return Clamp(percent ? base * *number / 100 : *number, 1, kLargestSize);
}

/// The tags that are open at one point of the text.
class Style {
 public:
  Style(float size, bool bold) : baseSize(size), boldDepth(bold), baseBold(bold) {}

  /// False for what is not a tag, and so is text.
  bool Apply(std::string_view tag) {
    // Inside noparse only its closing tag is recognised; the exchange switches the mode off and
    // returns true. Other tags come out as text.
    if (verbatim) return tag == "/noparse" && std::exchange(verbatim, false);
    if (tag.starts_with("color=")) return Open(colors, ParseColor(ValueOf(tag)));
    if (tag.starts_with("size=")) return Open(sizes, ParseSize(ValueOf(tag), baseSize));
    if (tag == "/color") return Close(colors);
    if (tag == "/size") return Close(sizes);
    // Bold is counted so that nested tags pair up, and a surplus closing tag cannot take the
    // weight from a label that is bold to begin with. Italic is a plain switch: one closing tag
    // ends it.
    if (tag == "b" || tag == "/b")
      boldDepth = std::max<int>(baseBold, boldDepth + (tag == "b" ? 1 : -1));
    else if (tag == "i" || tag == "/i")
      italic = tag == "i";
    else if (tag == "noparse")
      verbatim = true;
    else
      return false;
    return true;
  }

  // An empty colour leaves the choice to the label.
  Glyph Dress(char32_t character) const {
    return {character, boldDepth > 0 ? Face::Bold : Face::Regular, italic,
            sizes.empty() ? baseSize : sizes.back(),
            colors.empty() ? std::nullopt : std::optional(colors.back())};
  }

 private:
  static std::string ValueOf(std::string_view tag) {
    // Quotes are dropped, so size="20" and size=20 mean the same.
    return Text::Replace(tag.substr(tag.find('=') + 1), "\"", "");
  }
  template <class T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    // An unreadable value opens nothing, and the false result keeps the tag visible as text.
    if (value) stack.push_back(*value);
    return value.has_value();
  }
  template <class T>
  static bool Close(std::vector<T>& stack) {
    // A closing tag with nothing open is still swallowed as a tag.
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  float baseSize;
  int boldDepth;
  bool baseBold, italic = false, verbatim = false;
  std::vector<Color> colors;
  std::vector<float> sizes;
};

float AdvanceOf(const Glyph& glyph, const Glyph* next) {
  // A tab has a fixed width of four spaces and does not align to columns.
  if (glyph.character == U'\t') return kSpacesPerTab * Typeface::Advance(glyph.face, U' ') * glyph.size;
  // Other control characters, line breaks among them, take no width.
  if (glyph.character < U' ') return 0;
  float ems = Typeface::Advance(glyph.face, glyph.character);
  if (next && !glyph.Blank() && !next->Blank() && next->face == glyph.face)
    ems += Typeface::Kerning(glyph.face, glyph.character, next->character);
  return ems * glyph.size;
}

}  // namespace

std::vector<Glyph> Shape(std::string_view text, float size, bool bold, bool richText) {
  const std::u32string characters = Text::Decode(text);
  Style style(size, bold);
  std::vector<Glyph> glyphs;
  for (size_t i = 0; i < characters.size(); ++i) {
    if (richText && characters[i] == U'<') {
      std::u32string_view ahead = std::u32string_view(characters).substr(i + 1, kLongestTag);
      size_t length = ahead.find(U'>');
      if (length != ahead.npos && style.Apply(Text::Lower(Text::Encode(ahead.substr(0, length))))) {
        // Lands on the '>', and the loop then steps past it: for "<b>" at 0 the length is 1, i
        // becomes 2 and the next character read is 3.
        i += length + 1;
        continue;
      }
    }
    glyphs.push_back(style.Dress(characters[i]));
  }
  // Tags are gone by now, so letters on either side of one are still kerned together if their face
  // is the same.
  for (size_t i = 0; i < glyphs.size(); ++i)
    glyphs[i].advance = AdvanceOf(glyphs[i], i + 1 < glyphs.size() ? &glyphs[i + 1] : nullptr);
  return glyphs;
}

}  // namespace korvo::ui
