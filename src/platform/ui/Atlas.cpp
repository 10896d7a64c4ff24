/*
 * Paints glyphs and sprites on first request, caches where they landed, and packs them in rows,
 * called shelves, on the current page. Glyph and Scalable go through Pack, which calls AddPage
 * when the page is missing or full. Tidy empties both caches, so entry references handed out
 * earlier are invalid after it clears.
 */
#include "platform/ui/Atlas.h"

#include <utility>

#include "platform/ui/Shapes.h"

namespace korvo::ui {
namespace {

constexpr int kPageSide = 1024, kMostPages = 8;
constexpr int kGutter = 1, kWhiteSide = 4;  ///< pixels
constexpr float kHaloReach = 0.09f;         ///< ems
constexpr float kHaloGain = 2.2f;

/// Blurs along the rows and returns the result transposed, so that twice makes a whole blur.
Typeface::Coverage SmearAndTurn(const Typeface::Coverage& from, int reach) {
  Typeface::Coverage to{from.height, from.width + 2 * reach, from.bottom, from.left - reach};
  to.alpha.resize(static_cast<size_t>(to.width) * to.height);
  for (int y = 0; y < from.height; ++y) {
    for (int x = -reach; x < from.width + reach; ++x) {
      // The weights form a triangle that sums to (reach + 1) squared, so solid areas keep their
      // value: a reach of 2 weighs 1, 2, 3, 2, 1, and the sum is divided by 9.
      int sum = 0;
      for (int i = std::max(0, x - reach); i <= std::min(from.width - 1, x + reach); ++i)
        sum += from.alpha[y * from.width + i] * (reach + 1 - std::abs(i - x));
      to.alpha[(x + reach) * to.width + y] = sum / ((reach + 1) * (reach + 1));
    }
  }
  return to;
}

}  // namespace

const Atlas::Entry& Atlas::Glyph(Typeface::Face face, char32_t character, float size, int phase, bool halo) {
  // Sizes are told apart in quarter pixels: 12 and 12.1 both round to 48 and share whichever was
  // painted first. The fields must not overlap, so the face has to stay below 16 and the phase
  // below 8.
  uint64_t key = uint64_t{character} << 32 | std::lround(size * 4) << 8 | static_cast<int>(face) << 4 |
                 phase << 1 | halo;
  auto [slot, added] = glyphs.try_emplace(key);
  if (!added) return slot->second;

  Typeface::Coverage coverage =
      Typeface::Rasterize(face, character, size, static_cast<float>(phase) / kPhases);
  // At size 24 the reach is 2.16, rounded up to 3 pixels on each side. The second pass blurs the
  // other axis and turns the picture upright again.
  if (int reach = static_cast<int>(std::ceil(size * kHaloReach)); halo)
    coverage = SmearAndTurn(SmearAndTurn(coverage, reach), reach);
  Picture picture(coverage.width, coverage.height, kWhite);
  for (size_t i = 0; i < picture.pixels.size(); ++i)
    picture.pixels[i].a = static_cast<uint8_t>(std::min(255.f, coverage.alpha[i] * (halo ? kHaloGain : 1)));
  slot->second = Pack(picture);
  slot->second.offset = {coverage.left, coverage.bottom};
  return slot->second;
}

const Atlas::Entry& Atlas::Scalable(const Sprite& sprite, int side) {
  auto [slot, added] = sprites.try_emplace({&sprite, side});
  if (added) slot->second = Pack((*PainterOf(sprite))(side));
  return slot->second;
}

Atlas::Entry Atlas::White() {
  if (!page) AddPage();
  // Both corners are the same point, the middle of the white block, so filtering does not pick up
  // its neighbours.
  return {page, Vec4(kWhiteSide / 2.f / kPageSide)};
}

void Atlas::Tidy() {
  if (pages > kMostPages) *this = {};
}

Atlas::Entry Atlas::Pack(const Picture& picture) {
  // Anything over 512 pixels either way gets an entry without a texture, and the callers cache
  // that too.
  if (picture.width > kPageSide / 2 || picture.height > kPageSide / 2) return {};
  // The next shelf starts below the tallest picture of this one. This comes before the height
  // test, which needs the new `shelfY`.
  if (penX + picture.width + kGutter > kPageSide) {
    shelfY += std::exchange(shelfHeight, 0) + kGutter;
    penX = kGutter;
  }
  if (!page || shelfY + picture.height + kGutter > kPageSide) AddPage();
  Picture& sheet = page->Edit();
  for (int y = 0; y < picture.height; ++y)
    std::copy_n(picture.pixels.begin() + static_cast<ptrdiff_t>(y) * picture.width, picture.width,
                &sheet.At(penX, shelfY + y));
  Vec2 corner(penX, shelfY), size(picture.width, picture.height);
  penX += picture.width + kGutter;
  shelfHeight = std::max(shelfHeight, picture.height);
  return {page, Vec4(corner, corner + size) / static_cast<float>(kPageSide), size};
}

void Atlas::AddPage() {
  // Clear pixels are white rather than black, so that filtered glyph edges do not darken.
  Picture sheet(kPageSide, kPageSide, kWhite.WithAlpha(0));
  for (int y = 0; y < kWhiteSide; ++y) std::fill_n(&sheet.At(0, y), kWhiteSide, Rgba8());
  page = Texture::From(std::move(sheet), {.repeat = false, .mipmaps = false});
  page->name = "screen atlas";
  ++pages;
  // The first shelf starts beside the white block and counts as at least 5 pixels high, so the
  // second starts at row 7 or lower down the sheet and misses the block.
  penX = shelfHeight = kWhiteSide + kGutter;
  shelfY = kGutter;
}

}  // namespace korvo::ui
