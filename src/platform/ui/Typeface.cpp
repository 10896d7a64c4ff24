/*
 * Measures and rasterizes characters from three font files and looks up icons by name. The public
 * functions that touch a font take one lock and reach it through FileOf, which opens all the files
 * on first use. Widths and kerning are measured once, kept in ems and so hold for any font size,
 * while glyph pictures are made anew on each call. Icon names come from a style sheet that is read
 * once.
 */
#include "platform/ui/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace korvo::Typeface {
namespace {

constexpr const char* kRegularFile = "/usr/share/fonts/opentype/inter/Inter-Medium.otf";
constexpr const char* kBoldFile = "/usr/share/fonts/opentype/inter/Inter-Bold.otf";
constexpr const char* kIconFile =
    "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf";
constexpr const char* kIconNamesFile =
    "/usr/share/fonts-materialdesignicons-webfont/css/materialdesignicons.css";

// The release function is part of the type, so the handle stores no deleter pointer, and a null
// handle releases nothing.
template <class T, auto Release>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

/// FreeType draws the glyphs. It cannot read OpenType kerning, so HarfBuzz measures them.
class FontFile {
 public:
  FontFile(FT_Library library, const char* path) {
    FT_Face opened = nullptr;
    if (FT_New_Face(library, path, 0, &opened) != 0)
      throw std::runtime_error(std::string("cannot open the font ") + path);
    outlines.reset(opened);
    // HarfBuzz counts references: the font keeps its face and the face its bytes, so both local
    // handles may let go at the end.
    Handle<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(path));
    Handle<hb_face_t, hb_face_destroy> face(hb_face_create(bytes.get(), 0));
    measures.reset(hb_font_create(face.get()));
  }

  bool Has(char32_t character) const { return FT_Get_Char_Index(outlines.get(), character) != 0; }

  // A character that the font lacks has glyph index 0 and gets the width of that glyph.
  float Advance(char32_t character) {
    auto [entry, added] = advances.try_emplace(character);
    if (added)
      entry->second =
          Ems(hb_font_get_glyph_h_advance(measures.get(), FT_Get_Char_Index(outlines.get(), character)));
    return entry->second;
  }

  float Kerning(char32_t first, char32_t second) {
    // The first character fills the upper 32 bits, so "AV" and "VA" are separate entries.
    auto [entry, added] = kernings.try_emplace(uint64_t{first} << 32 | second);
    if (added) entry->second = MeasurePair(first, second);
    return entry->second;
  }

  Coverage Rasterize(char32_t character, float size, float shift, FT_Int32 hinting) {
    // FreeType counts in 64ths: a shift of 0.25 becomes 16 and a size of 16.5 becomes 1056. At 72
    // dpi a point is a pixel. The face keeps its transform, so it must be set for each glyph, even
    // for a shift of 0.
    FT_Vector offset{std::lround(shift * 64), 0};
    FT_Set_Transform(outlines.get(), nullptr, &offset);
    if (FT_Set_Char_Size(outlines.get(), 0, std::lround(size * 64), 72, 72) != 0 ||
        FT_Load_Char(outlines.get(), character, FT_LOAD_RENDER | hinting) != 0)
      return {};
    const FT_GlyphSlotRec& glyph = *outlines->glyph;
    int width = static_cast<int>(glyph.bitmap.width), height = static_cast<int>(glyph.bitmap.rows);
    // bitmap_top is the height of the top row above the baseline. A top of 10 with 12 rows gives a
    // bottom of -2.
    Coverage coverage{width, height, glyph.bitmap_left, glyph.bitmap_top - height};
    // Rows are stored from the bottom up. The pitch can exceed the width, so only `width` bytes of
    // each row are copied.
    for (int row = height - 1; row >= 0; --row) {
      const uint8_t* start = glyph.bitmap.buffer + static_cast<ptrdiff_t>(row) * glyph.bitmap.pitch;
      coverage.alpha.insert(coverage.alpha.end(), start, start + width);
    }
    return coverage;
  }

 private:
  // A new HarfBuzz font is scaled to the face's units per em, so 1024 units of 2048 become 0.5.
  float Ems(hb_position_t units) const { return static_cast<float>(units) / outlines->units_per_EM; }

  float MeasurePair(char32_t first, char32_t second) const {
    Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const uint32_t pair[] = {first, second};
    hb_buffer_add_utf32(buffer.get(), pair, 2, 0, 2);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    // Contextual alternates would swap glyphs because of their neighbour, which is not kerning.
    const hb_feature_t noAlternates{HB_TAG('c', 'a', 'l', 't'), 0, 0, 2};
    hb_shape(measures.get(), buffer.get(), &noAlternates, 1);
    // A ligature leaves a single glyph, and then there is no pair to kern.
    if (hb_buffer_get_length(buffer.get()) != 2) return 0;
    hb_codepoint_t glyph = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
    // Kerning shows up as a change in the first glyph's advance: 1300 in the pair against 1400
    // alone is -100 units. It is compared with the glyph that shaping chose, so a substitution
    // does not count as kerning.
    return Ems(hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance -
               hb_font_get_glyph_h_advance(measures.get(), glyph));
  }

  Handle<FT_FaceRec, FT_Done_Face> outlines;
  Handle<hb_font_t, hb_font_destroy> measures;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<uint64_t, float> kernings;
};

// If this throws, the static in FileOf stays uninitialized and the next call tries again.
FT_Library StartFreeType() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
  return library;
}

// Guards the FreeType faces and the caches, which even a plain measurement may change.
std::mutex fontLock;

/// Only under fontLock.
FontFile& FileOf(Face face) {
  // Declared before the files, so that it is destroyed after them; the faces must be released
  // while the library exists.
  static Handle<FT_LibraryRec_, FT_Done_FreeType> library(StartFreeType());
  // The order must match the values of Face, which serve as the index.
  static std::array<FontFile, 3> files{FontFile(library.get(), kRegularFile),
                                       FontFile(library.get(), kBoldFile),
                                       FontFile(library.get(), kIconFile)};
  return files.at(static_cast<size_t>(face));
}

/// The style sheet has a line `.mdi-NAME:before {` for each icon, and its code in hexadecimal on the next.
std::map<std::string, char32_t, std::less<>> ReadIconNames() {
  constexpr std::string_view kPrefix = ".mdi-", kSuffix = ":before {";
  std::map<std::string, char32_t, std::less<>> names;
  std::ifstream sheet(kIconNamesFile);
  for (std::string rule, content; std::getline(sheet, rule);) {
    // The next line is read only after a matching rule. A sheet that cannot be opened gives an
    // empty map.
    if (!rule.starts_with(kPrefix) || !rule.ends_with(kSuffix) || !std::getline(sheet, content)) continue;
    // From ".mdi-home:before {" the name is "home". Parsing starts after the backslash and stops
    // at the first character that is not a hexadecimal digit, such as the closing quote.
    if (size_t escape = content.find('\\'); escape != std::string::npos)
      names[rule.substr(kPrefix.size(), rule.size() - kPrefix.size() - kSuffix.size())] =
          std::strtoul(content.c_str() + escape + 1, nullptr, 16);
  }
  return names;
}

}  // namespace

bool Has(Face face, char32_t character) {
  std::scoped_lock lock(fontLock);
  return FileOf(face).Has(character);
}

float Advance(Face face, char32_t character) {
  std::scoped_lock lock(fontLock);
  return FileOf(face).Advance(character);
}

float Kerning(Face face, char32_t first, char32_t second) {
  std::scoped_lock lock(fontLock);
  return FileOf(face).Kerning(first, second);
}

Coverage Rasterize(Face face, char32_t character, float size, float shift) {
  std::scoped_lock lock(fontLock);
  // Light hinting sharpens the tops and bottoms of letters and leaves their widths as measured.
  return FileOf(face).Rasterize(character, size, shift,
                                face == Face::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT);
}

std::optional<char32_t> IconCharacter(std::string_view name) {
  // Initialized once even when threads race, and only read afterwards, so it needs no fontLock.
  static const auto names = ReadIconNames();
  auto found = names.find(name);
  return found == names.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace korvo::Typeface
