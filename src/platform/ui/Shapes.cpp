/*
 * Makes shared white sprites by name and keeps the function that paints each, so that it can be
 * painted again at another size. Rectangles, frames, circles and rings come from one painter that
 * works in shares of the side. One lock guards both registries, and nothing is removed from them.
 */
#include "platform/ui/Shapes.h"

#include <fmt/core.h>

#include <map>
#include <mutex>
#include <unordered_map>

namespace korvo::ui {
namespace {

constexpr int kStraightBand = 4;  ///< pixels between a rounded rectangle's corners
constexpr int kCircleSide = 256;  ///< pixels

std::mutex registryLock;
std::map<std::string, SpritePtr> spritesByName;
std::unordered_map<const Sprite*, SpritePainter> painters;

/// A rounded square, hollow beyond `thickness` from its edge. Both are shares of the side.
SpritePainter RoundedSquare(float radius, float thickness) {
  return [=](int side) {
    Picture picture(side, side);
    float half = side / 2.f, corner = radius * side;
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        // How far the pixel's centre lies beyond the square between the corner circles' centres.
        // For side 28 and corner 12, pixel (0, 14) gives 11.5 and a depth of 0.5, hence full
        // alpha, while pixel (0, 0) has a depth of about -4.3, hence none.
        Vec2 outside = glm::abs(Vec2(x, y) + 0.5f - half) - (half - corner);
        float depth = corner - Length(glm::max(outside, 0.f));
        picture.At(x, y) = kWhite.WithAlpha(Clamp01(depth + 0.5f) * Clamp01(thickness * side - depth + 0.5f));
      }
    }
    return picture;
  };
}

}  // namespace

// The name must encode whatever changes the picture, because a known name returns the existing
// sprite and ignores the other arguments.
SpritePtr ScalableSprite(const std::string& name, int side, SpritePainter paint, float border) {
  std::scoped_lock lock(registryLock);
  SpritePtr& sprite = spritesByName[name];
  if (!sprite) {
    TexturePtr texture = Texture::Lazy(side, side, [paint, side] { return paint(side); }, {.repeat = false});
    sprite = MakeSprite(std::move(texture), name, Vec4(border));
    painters[sprite.get()] = std::move(paint);
  }
  return sprite;
}

// The pointer stays valid after unlocking, as growth of the map does not move its elements.
const SpritePainter* PainterOf(const Sprite& sprite) {
  std::scoped_lock lock(registryLock);
  auto found = painters.find(&sprite);
  return found == painters.end() ? nullptr : &found->second;
}

// The width exceeds the greatest depth, which is the radius, so nothing is hollowed out.
SpritePtr RoundedRect(int radius) { return RoundedFrame(radius, radius + kStraightBand); }

SpritePtr RoundedFrame(int radius, int width) {
  int side = 2 * radius + kStraightBand;
  float pixel = 1.f / side;
  return ScalableSprite(fmt::format("rounded {} {}", radius, width), side,
                        RoundedSquare(radius * pixel, width * pixel), radius);
}

SpritePtr Circle() { return Ring(2); }

// Halved because the radius is half the side: 0.1 becomes 0.05, or 12.8 of 256 pixels.
SpritePtr Ring(float thickness) {
  return ScalableSprite(fmt::format("ring {}", thickness), kCircleSide, RoundedSquare(0.5f, thickness / 2));
}

}  // namespace korvo::ui
