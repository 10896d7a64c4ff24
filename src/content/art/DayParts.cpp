// The room list's pictures of the room's hour: a rounded tile of sky over the hills.
#include <array>
#include <cmath>

#include "content/art/Illustrations.h"
#include "content/modelling/Painter.h"
#include "content/modelling/Palette.h"

namespace korvo::Illustrations {
namespace {

constexpr int kSize = 128;  ///< px

struct Sky {
  Color top, bottom, hills, farHills;
};

/// Inside the tile's rounded square.
bool OnTile(Vec2 uv) {
  constexpr float kHalf = kSize / 2.f - 4, kRadius = 24;
  Vec2 corner = glm::max(glm::abs((uv - Vec2(0.5f)) * float(kSize)) - Vec2(kHalf - kRadius), Vec2(0));
  return glm::length(corner) <= kRadius;
}

float Hill(float x, float level, float swell, float phase) {
  return level + swell * std::sin(x * 0.07f + phase);
}

Picture PaintDayPart(int part) {
  const Sky sky =
      part == 0 ? Sky{Color::Hex(0x6FB7E8), Color::Hex(0xF7D9A0), Palette::kCane, Palette::kGrass}
      : part == 1
          ? Sky{Color::Hex(0xE9833A), Color::Hex(0xF8C35C), Palette::kForest, Palette::kRedEarth}
          : Sky{Color::Hex(0x0E1838), Color::Hex(0x2B3D6E), Color::Hex(0x16261F), Color::Hex(0x1F3A2E)};
  Painter painter(kSize, kSize);
  painter.Shade([&](Vec2 uv) { return OnTile(uv) ? Lerp(sky.bottom, sky.top, uv.y) : kClear; });
  if (part == 0) {
    // The morning sun, just clear of the hills, with its rays.
    for (int ray = 0; ray < 8; ++ray) {
      float angle = glm::radians(ray * 22.5f);
      Vec2 way{std::cos(angle), std::sin(angle)};
      painter.Stroke({Vec2(64, 50) + way * 31.f, Vec2(64, 50) + way * 42.f}, 6, Color::Hex(0xFFE07A));
    }
    painter.Ellipse({64, 50}, {22, 22}, Color::Hex(0xFFD24A));
  } else if (part == 1) {
    // The afternoon sun, low, large and warm.
    painter.Ellipse({80, 56}, {31, 31}, Color::Hex(0xFFEFB0).WithAlpha(0.45f))
        .Ellipse({80, 56}, {22, 22}, Color::Hex(0xFFF4C8));
  } else {
    // A crescent moon and a few stars.
    painter.Ellipse({70, 82}, {22, 22}, Color::Hex(0xF4EBC9)).Ellipse({81, 90}, {19, 19}, sky.top);
    for (Vec2 star : {Vec2{28, 98}, Vec2{40, 72}, Vec2{100, 104}, Vec2{104, 64}, Vec2{24, 60}})
      painter.Ellipse(star, {2.5f, 2.5f}, kWhite.WithAlpha(0.9f));
  }
  painter.Shade([&](Vec2 uv) {
    float x = uv.x * kSize, y = uv.y * kSize;
    if (!OnTile(uv)) return kClear;
    if (y < Hill(x, 28, 6, 0)) return sky.hills;
    if (y < Hill(x * 0.8f, 42, 8, 1.3f)) return sky.farHills;
    return kClear;
  });
  return painter.Finish();
}

}  // namespace

SpritePtr DayPart(int part) {
  static const std::array<SpritePtr, 3> parts = {
      Painted("DayPart0", kSize, kSize, [] { return PaintDayPart(0); }),
      Painted("DayPart1", kSize, kSize, [] { return PaintDayPart(1); }),
      Painted("DayPart2", kSize, kSize, [] { return PaintDayPart(2); }),
  };
  return parts.at(part);
}

}  // namespace korvo::Illustrations
