/*
 * Paints the renderer's built-in textures on the processor, each on the first call that asks for
 * it, and keeps it in a function's static from then on. The noise sums several lattices of random
 * slopes, with its rows shared out as jobs. The two glows are white pictures whose alpha comes
 * from a formula over -1..1.
 */
#include "platform/render/gl/Patterns.h"

#include "platform/core/Jobs.h"
#include "platform/core/Random.h"

namespace korvo::gl::Patterns {
namespace {

/// Gradient noise that repeats over 0..1, about -0.7..0.7.
class TilingNoise {
 public:
  TilingNoise(int cells, Random& random) : cells(cells), slopes(static_cast<size_t>(cells) * cells) {
    for (Vec2& slope : slopes) {
      float angle = random.Range(0.f, 2 * kPi);
      slope = {std::cos(angle), std::sin(angle)};
    }
  }

  float At(Vec2 uv) const {
    Vec2 point = uv * static_cast<float>(cells), inside = glm::fract(point);
    auto corner = [&](int dx, int dy) {
      // The remainder makes the pattern tile: with 5 cells, a point at 4.6 lies between corners 4
      // and 0. It needs `uv` not to be negative, or the index would be too.
      int x = (static_cast<int>(point.x) + dx) % cells, y = (static_cast<int>(point.y) + dy) % cells;
      return glm::dot(slopes[y * cells + x], inside - Vec2(dx, dy));
    };
    float across = Smooth(inside.x);
    return Lerp(Lerp(corner(0, 0), corner(1, 0), across), Lerp(corner(0, 1), corner(1, 1), across),
                Smooth(inside.y));
  }

 private:
  int cells;
  std::vector<Vec2> slopes;
};

Picture PaintNoise() {
  constexpr int kSide = 512;
  Random random(7);
  std::vector<TilingNoise> octaves;
  // Gradient noise is zero at its own lattice corners. These counts are primes, so no two octaves
  // share a lattice line except at the picture's edge.
  for (int cells : {5, 11, 23, 47, 97}) octaves.emplace_back(cells, random);
  TilingNoise green(16, random), blue(16, random);
  Picture picture(kSide, kSide);
  // Each row writes only its own pixels, and the noises are only read.
  Jobs::ForEach(kSide, [&](int y) {
    for (int x = 0; x < kSide; ++x) {
      Vec2 uv = Vec2(x, y) / static_cast<float>(kSide);
      float puffs = std::abs(octaves[2].At(uv)) * 0.3f + std::abs(octaves[3].At(uv)) * 0.14f;
      float fine = octaves[4].At(uv);
      float broad = 0.41f + octaves[0].At(uv) * 0.55f + octaves[1].At(uv) * 0.4f + puffs + fine * 0.05f;
      picture.At(x, y) = Color{broad, 0.5f + green.At(uv) * 0.6f + fine * 0.2f, 0.5f + blue.At(uv) * 0.7f};
    }
  });
  return picture;
}

/// White, with the alpha that `opacity` gives for each point of -1..1.
TexturePtr Glow(int side, float (*opacity)(Vec2)) {
  Picture picture(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      picture.At(x, y) = kWhite.WithAlpha(opacity(Vec2(x, y) * (2.f / (side - 1)) - 1.f));
  return Texture::From(std::move(picture), {.repeat = false, .mipmaps = false});
}

}  // namespace

Texture& Noise() {
  static const TexturePtr texture = Texture::From(PaintNoise(), {.mipmaps = false});
  return *texture;
}

Texture& SoftDot() {
  static const TexturePtr texture = Glow(32, [](Vec2 point) { return Smooth(1 - Length(point)); });
  return *texture;
}

Texture& Star() {
  static const TexturePtr texture = Glow(128, [](Vec2 point) {
    // The rim falls to 0 at radius 1 and takes the rays with it, so they end before the square's
    // edge.
    float radius = Length(point), rim = Clamp01(1 - radius);
    float rays = std::exp(-std::abs(point.y) * 30) * 0.4f + std::exp(-std::abs(point.x) * 40) * 0.2f;
    return std::exp(-radius * radius * 45) + rim * rim * (0.45f * rim + rays);
  });
  return *texture;
}

}  // namespace korvo::gl::Patterns
