/*
 * Walks the screens in order and appends textured quads for their images and glyphs to the
 * overlay, later ones over earlier ones. For each node the draughtsman first selects it, which
 * sets the placement, clip and pixel scale that the drawing steps below it read. Images and
 * letters then take their pixels from the atlas or their own texture, and meet again in one step
 * that joins neighbouring quads into runs. Three measures are in play: canvas units for layout,
 * window pixels for vertices and clips, and output pixels for sharpness and snapping.
 */
#include "platform/ui/Drawing.h"

#include <array>

#include "platform/render/Graphics.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Screens.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/Typesetting.h"

namespace korvo::ui {
namespace {

constexpr float kItalicSlant = 0.18f;
constexpr float kLargestGlyph = 256;   ///< pixels to the em; beyond it glyphs are magnified
constexpr float kLargestShifted = 36;  ///< pixels to the em; beyond it whole pixels space text well enough
constexpr Color kHalo = kBlack.WithAlpha(0.6f);
constexpr Color kFocusColor = Color::Hex(0xFFE2A0);
constexpr float kFocusMargin = 6;  ///< units
/// How much of the way to white a tint of 2 goes, on top of multiplying.
constexpr float kTintLift = 0.45f;

/// Multiplying alone would leave dark and see-through colours as they are, so tints above 1 also lift them.
Color Tinted(Color color, Color tint) {
  // A tint of grey 1.15 lifts by 0.45 * 0.15, so black becomes about 7% white where multiplying
  // would leave it black. The smallest channel decides, so a tint with one channel at or below 1
  // lifts nothing.
  Color result = color * tint;
  float lift = kTintLift * (std::min({tint.r, tint.g, tint.b}) - 1);
  return lift > 0 ? Lerp(result, kWhite.WithAlpha(result.a), lift) : result;
}

// Both boxes run left, bottom, right, top. Boxes that merely touch do not count as missing.
bool Misses(Vec4 box, Vec4 clip) {
  return box.z < clip.x || box.x > clip.z || box.w < clip.y || box.y > clip.w;
}

class Draughtsman {
 public:
  Draughtsman(Overlay& overlay, Atlas& atlas, float sharpness)
      : overlay(overlay), atlas(atlas), sharpness(sharpness) {}

  void Draw(const Node& next) {
    Select(next);
    if (node.alpha <= 0 || pixelsPerUnit <= 0) return;
    if (node.image && node.place.size.x > 0 && node.place.size.y > 0 && !Misses(node.place.Box(), node.clip))
      DrawImage(*node.image);
    if (node.label && !node.label->text.empty() && node.label->color.a > 0) DrawLabel(*node.label);
  }

  void DrawFocusRing(const Node& focused) {
    Select(focused);
    // The ring lies outside the object, so a clip that ends at its edge would cut it off. The
    // margin is converted from units to the window pixels of the clip. The node here is a copy, so
    // the tree keeps its own clip.
    node.clip += Vec4(-1, -1, 1, 1) * (kFocusMargin * pixelsPerUnit / sharpness);
    Vec2 low = node.place.LowerLeft();
    DrawSliced(*RoundedFrame(18, 4), 1, {low - kFocusMargin, low + node.place.size + kFocusMargin},
               [](Vec2) { return kFocusColor; });
  }

 private:
  using Shader = std::function<Color(Vec2 local)>;

  void Select(const Node& next) {
    node = next;
    // Upright means neither rotated nor skewed; snapping to pixels would distort anything else.
    upright = std::abs(node.place.right.y) + std::abs(node.place.up.x) < 1e-5f;
    // The longer axis decides, so a stretched object gets enough pixels in its larger direction.
    pixelsPerUnit = std::max(Length(node.place.right), Length(node.place.up)) * sharpness;
  }

  Vec2 Snapped(Vec2 local) const {
    // Rounds in output pixels but returns window pixels: with a sharpness of 2, 10.3 becomes 20.6,
    // then 21, then 10.5.
    Vec2 point = node.place.ToScreen(local);
    return upright ? glm::floor(point * sharpness + 0.5f) / sharpness : point;
  }

  /// Corners run anticlockwise from the lower left.
  void Emit(const TexturePtr& texture, const std::array<Overlay::Vertex, 4>& corners) {
    // Runs are drawn in order, so a quad may join just the last one. Joining an earlier run with
    // the same texture would put it under what came between.
    if (overlay.runs.empty() || overlay.runs.back().texture != texture ||
        overlay.runs.back().clip != node.clip)
      overlay.runs.push_back({texture, node.clip, static_cast<uint32_t>(overlay.indices.size())});
    // The indices must be added before the vertices, because the old vertex count is the number of
    // this quad's first corner.
    for (uint32_t corner : {0, 1, 2, 0, 2, 3}) overlay.indices.push_back(overlay.vertices.size() + corner);
    overlay.vertices.insert(overlay.vertices.end(), corners.begin(), corners.end());
    overlay.runs.back().indexCount += 6;
  }

  void Patch(const TexturePtr& texture, Vec4 box, Vec4 uv, const Shader& shade) {
    // Drops empty pieces, such as the middle of a sliced sprite whose borders take the whole box.
    if (box.z <= box.x || box.w <= box.y) return;
    // x picks component 0 or 2 and y picks 1 or 3, so position and texture coordinates share one
    // pair of indices.
    auto corner = [&](int x, int y) {
      return Overlay::Vertex{Snapped({box[x], box[y]}), {uv[x], uv[y]}, shade({box[x], box[y]})};
    };
    Emit(texture, {corner(0, 1), corner(2, 1), corner(2, 3), corner(0, 3)});
  }

  /// The sprite's pixels: painted `side` across where it can be, otherwise as they are.
  Atlas::Entry Source(const Sprite& sprite, float side) {
    // A sprite with a painter is made at the size it will have on the output, and so stays sharp;
    // the floor of 2 keeps tiny ones paintable.
    if (side <= Atlas::kLargestSide && PainterOf(sprite))
      return atlas.Scalable(sprite, std::max(2, RoundToInt(side)));
    return {sprite.texture, sprite.uv};
  }

  void DrawImage(const Image& image) {
    const Vec2 low = node.place.LowerLeft(), size = node.place.size;
    const Shader shade = [&](Vec2 local) {
      Color color = image.color;
      if (const auto& gradient = image.gradient) {
        // The share is 0 at the bottom, while a vertical gradient starts at the top, hence the 1 -
        // share.y.
        Vec2 share = (local - low) / size;
        color = color * Lerp(gradient->from, gradient->to, gradient->vertical ? 1 - share.y : share.x);
      }
      return Tinted(color, image.stateTint) * kWhite.WithAlpha(node.alpha);
    };
    // These two opposite corners see both ends of a gradient, whichever way it runs.
    const float firstAlpha = shade(low).a, lastAlpha = shade(low + size).a;
    if (std::max(firstAlpha, lastAlpha) < 1 / 128.f) return;  // there only to catch the pointer

    const Vec4 filled(low, low + size * Vec2(Clamp01(image.fill), 1));
    if (!image.sprite || !image.sprite->texture) {
      // An opaque plain image over the whole window hides what was drawn before it, so the
      // vertices and runs gathered so far are thrown away. The image itself is still added below.
      if (std::min(firstAlpha, lastAlpha) >= 1 && image.fill >= 1 && CoversWindow())
        overlay = {.opaque = true};
      Atlas::Entry white = atlas.White();
      Patch(white.texture, filled, white.uv, shade);
    } else if (image.sprite->border != Vec4()) {
      DrawSliced(*image.sprite, image.borderScale, filled, shade);
    } else {
      DrawWhole(image, shade);
    }
  }

  bool CoversWindow() const {
    // Half a pixel of slack on each side absorbs rounding in the placement.
    Vec2 far = Graphics::ScreenSize() - 0.5f;
    auto covers = [far](Vec4 box) {
      return box.x <= 0.5f && box.y <= 0.5f && box.z >= far.x && box.w >= far.y;
    };
    return upright && covers(node.place.Box()) && covers(node.clip);
  }

  void DrawWhole(const Image& image, const Shader& shade) {
    Vec2 size = node.place.size, natural = image.sprite->Size();
    // A sprite of 100 by 50 in a box of 80 by 80 scales by the smaller of 0.8 and 1.6, giving 80
    // by 40. It is then centred.
    if (image.keepAspect) size = natural * std::min(size.x / natural.x, size.y / natural.y);
    // A whole number of pixels, so that snapping cannot stretch it by one.
    Vec2 pixels = glm::max(glm::round(size * pixelsPerUnit), 1.f);
    Vec2 low = node.place.LowerLeft() + (node.place.size - size) / 2.f;
    if (PainterOf(*image.sprite)) size = pixels / pixelsPerUnit;
    Atlas::Entry source = Source(*image.sprite, std::max(pixels.x, pixels.y));
    // The texture is cut at the same share as the rectangle, so a part-filled image is cropped and
    // not squeezed.
    source.uv.z = Lerp(source.uv.x, source.uv.z, image.fill);
    Patch(source.texture, {low, low + size * Vec2(Clamp01(image.fill), 1)}, source.uv, shade);
  }

  void DrawSliced(const Sprite& sprite, float borderScale, Vec4 box, const Shader& shade) {
    const Vec2 natural = sprite.Size();
    // Corners that do not fit shrink alike in both directions, so they stay round.
    float scale = std::min({borderScale, (box.z - box.x) / (sprite.border.x + sprite.border.z + 1e-3f),
                            (box.w - box.y) / (sprite.border.y + sprite.border.w + 1e-3f)});
    // Written this way round so that NaN is turned away as well as zero and negative scales.
    if (!(scale > 0)) return;
    // Makes the left border a whole number of output pixels, at least one: 18 units at 1.25 pixels
    // are 22.5, so the scale drops to 22 / 22.5 and the painted corner is not resampled.
    if (PainterOf(sprite))
      scale = std::max(1.f, std::floor(sprite.border.x * scale * pixelsPerUnit)) /
              (sprite.border.x * pixelsPerUnit);
    const Atlas::Entry source = Source(sprite, natural.x * scale * pixelsPerUnit);
    const Vec4 inward(1, 1, -1, -1), uv = source.uv;
    const Vec2 uvPerPixel = Vec2(uv.z - uv.x, uv.w - uv.y) / natural;
    // The signs move left and bottom up, right and top down, so one sum gives the four inner
    // edges.
    const Vec4 inner = box + sprite.border * inward * scale;
    const Vec4 innerUv = uv + sprite.border * inward * Vec4(uvPerPixel, uvPerPixel);
    auto cell = [](Vec4 outside, Vec4 inside, int column, int row) {
      const float xs[] = {outside.x, inside.x, inside.z, outside.z},
                  ys[] = {outside.y, inside.y, inside.w, outside.w};
      return Vec4(xs[column], ys[row], xs[column + 1], ys[row + 1]);
    };
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column)
        Patch(source.texture, cell(box, inner, column, row), cell(uv, innerUv, column, row), shade);
  }

  void DrawLabel(const Label& label) {
    const SetText& set = label.SetIn(node.place.size);
    const Color fade = kWhite.WithAlpha(node.alpha * label.color.a);
    // The halos of the whole text go first, so that none darkens a neighbouring letter.
    if (label.shadow)
      for (const SetText::Piece& piece : set.pieces) DrawGlyph(piece, kHalo * fade, true);
    // A colour from a tag replaces the label's, but the label's alpha still applies through the
    // fade.
    for (const SetText::Piece& piece : set.pieces)
      DrawGlyph(piece, Tinted(piece.glyph.color.value_or(label.color.WithAlpha(1)), label.stateTint) * fade,
                false);
  }

  void DrawGlyph(const SetText::Piece& piece, Color color, bool halo) {
    const Glyph& glyph = piece.glyph;
    Vec2 pen = node.place.ToScreen(node.place.LowerLeft() + piece.pen) * sharpness;
    const float wanted = glyph.size * pixelsPerUnit;
    // Two ems around the pen is a generous guess at the glyph's reach, made before the atlas has
    // to supply it.
    if (wanted < 1 || Misses(Vec4(pen - 2 * wanted, pen + 2 * wanted) / sharpness, node.clip)) return;

    // Small sizes go in quarter pixels and larger ones in whole pixels, so 20.3 asks for 20.25 and
    // 40.4 for 40. Nearly equal sizes thus share an atlas entry.
    const float size =
        std::min(kLargestGlyph, wanted > kLargestShifted ? std::round(wanted) : std::round(wanted * 4) / 4);
    int phase = 0;
    if (upright) {
      // Rounding can bring the fraction of a tiny negative number up to 1, so the phase is held
      // below the count. It must be taken before the pen loses its fraction.
      if (size <= kLargestShifted)
        phase = std::min(static_cast<int>(glm::fract(pen.x) * Atlas::kPhases), Atlas::kPhases - 1);
      // With a phase the glyph already holds the fraction, so the pen is floored; rounding would
      // count it twice.
      pen = {size <= kLargestShifted ? std::floor(pen.x) : std::round(pen.x), std::round(pen.y)};
    }
    const Atlas::Entry& entry = atlas.Glyph(glyph.face, glyph.character, size, phase, halo);
    if (!entry.texture) return;
    // Turns one atlas pixel into canvas units: a glyph wanted at 512 pixels is drawn from 256,
    // each pixel twice as large.
    const float step = std::max(1.f, wanted / kLargestGlyph) * sharpness / pixelsPerUnit;
    const Vec2 right = node.place.right * step,
               up = node.place.up * step + right * (glyph.italic ? kItalicSlant : 0);
    const Vec4 box(entry.offset, entry.offset + entry.size);
    auto corner = [&](int x, int y) {
      return Overlay::Vertex{
          (pen + right * box[x] + up * box[y]) / sharpness, {entry.uv[x], entry.uv[y]}, color};
    };
    Emit(entry.texture, {corner(0, 1), corner(2, 1), corner(2, 3), corner(0, 3)});
  }

  Overlay& overlay;
  Atlas& atlas;
  const float sharpness;
  Node node;
  bool upright = true;
  float pixelsPerUnit = 1;  ///< output pixels
};

}  // namespace

void DrawScreens(Overlay& overlay, Atlas& atlas, float sharpness) {
  atlas.Tidy();
  Draughtsman draughtsman(overlay, atlas, sharpness);
  const Object* focused = Focus::Current() ? &Focus::Current()->Owner() : nullptr;
  for (Canvas* canvas : Screens::InOrder()) {
    const ScreenTree tree = Screens::Look(*canvas);
    for (const Node& node : tree.nodes) draughtsman.Draw(node);
    // The ring follows the nodes of its own screen, so it lies over them but under later screens.
    if (auto ringed = std::ranges::find(tree.nodes, focused, &Node::object); ringed != tree.nodes.end())
      draughtsman.DrawFocusRing(*ringed);
  }
}

}  // namespace korvo::ui
