/*
 * Paints a country scene with a lorry for one of four moods and hands it out as a shared sprite.
 * Landscape returns the mood's sprite if someone still holds it and otherwise orders a new one,
 * whose pixels PaintLandscape makes when it is first shown. The picture is built from back to
 * front, so the order of the drawing calls decides what hides what. Positions are pixels, with y
 * counted upwards from the bottom edge. The random numbers are seeded by the mood, so a mood looks
 * the same each time it is painted.
 */
#include <array>

#include "content/art/Illustrations.h"
#include "content/modelling/Painter.h"
#include "content/modelling/Palette.h"
#include "platform/core/Random.h"

namespace korvo::Illustrations {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kRoadLevel = 168;

struct Scheme {
  Color zenith, horizon, sun, light, cab;
  Vec2 sunAt;
};

Scheme SchemeOf(Mood mood) {
  constexpr auto C = [](uint32_t rgb) { return Color::Hex(rgb); };
  // The rows stand in the order of Mood, whose value is the index: Sunset is 2 and picks the third
  // row. A new mood needs a row here and a longer array in Landscape.
  const Scheme schemes[] = {
      {C(0x6FA3CF), C(0xFBE3B8), C(0xFFF6DC), C(0xF2E6D2), Palette::kGreen, {250, 450}},
      {C(0x2F7BCF), C(0xC9E6F5), C(0xFFFBE8), kWhite, Palette::kRed, {1040, 620}},
      {C(0x4B3C74), C(0xF9A54B), C(0xFFE7A6), C(0xF0B98E), Palette::kWhitewash, {800, 455}},
      {C(0x070D24), C(0x2A3F6E), C(0xE8EEF9), C(0x44527F), Palette::kAmber, {300, 590}}};
  return schemes[static_cast<int>(mood)];
}

float Ridge(float x, float level, float swell, float seed) {
  return level + swell * (Noise(x / 330, seed) + 0.25f * Noise(x / 90, seed + 9) - 0.6f);
}

void Hills(Painter& painter, float level, float swell, float seed, Color colour) {
  // The outline runs along the bottom edge from right to left, then along the ridge from left to
  // right. The step of 10 divides 1280, so the last point lies exactly on the right edge.
  std::vector<Vec2> outline = {{kWidth, 0}, {0, 0}};
  for (float x = 0; x <= kWidth; x += 10) outline.emplace_back(x, Ridge(x, level, swell, seed));
  painter.Polygon(outline, colour);
}

void Tree(Painter& painter, Vec2 foot, float height, Color crown, Color trunk) {
  for (float lean : {-0.16f, 0.f, 0.18f})
    painter.Stroke({foot, foot + Vec2(0, 0.35f) * height, foot + Vec2(lean, 0.7f) * height}, height * 0.05f,
                   trunk);
  for (Vec3 blob : {Vec3(-0.27f, 0.68f, 0.9f), Vec3(0.28f, 0.7f, 0.86f), Vec3(0, 0.84f, 1)})
    painter.Ellipse(foot + Vec2(blob) * height, Vec2(0.29f, 0.18f) * height, crown.Shaded(blob.z));
}

void Lorry(Painter& painter, Vec2 at, const Scheme& scheme, bool lamps) {
  // The light is moved a quarter of the way to white, so the lorry is tinted less strongly than
  // the land around it.
  auto lit = [&](Color colour) { return colour * Lerp(scheme.light, kWhite, 0.25f); };
  auto box = [&](Vec2 corner, Vec2 size, Color colour, float radius) {
    painter.Rectangle(at + corner, size, lit(colour), radius);
  };
  auto shape = [&](std::vector<Vec2> points, Color colour) {
    for (Vec2& point : points) point += at;
    painter.Polygon(points, colour);
  };
  // The beam comes first so that the lorry covers its near end. It skips `lit`, as the lamp below
  // does, and so isn't dimmed at night.
  if (lamps) shape({{452, 40}, {900, -6}, {900, 76}, {452, 50}}, Color::Hex(0xFFE9A8, 0.2f));
  painter.Ellipse(at + Vec2(225, 1), {240, 7}, kBlack.WithAlpha(0.35f));
  box({8, 26}, {430, 14}, Palette::kCharcoal, 3);
  box({0, 42}, {348, 100}, Palette::kWhitewash, 6);
  box({0, 54}, {348, 10}, Palette::kAmber, 0);
  painter.Text("KORVO", at + Vec2(174, 102), 52, lit(Palette::kCharcoal));
  box({352, 40}, {6, 108}, Palette::kSteel, 3);
  shape({{362, 22}, {452, 22}, {454, 78}, {444, 122}, {420, 140}, {362, 142}}, lit(scheme.cab));
  shape({{404, 82}, {447, 76}, {440, 113}, {404, 113}}, lit(Color::Hex(0x27415A)));
  box({362, 58}, {90, 6}, Palette::kWhitewash.Shaded(0.9f), 0);
  box({338, 18}, {46, 20}, Palette::kSteel, 8);
  painter.Rectangle(at + Vec2(445, 38), {9, 12}, Color::Hex(0xFFF0BE), 3);
  for (float x : {48.f, 92.f, 136.f, 308.f, 414.f})
    painter.Ellipse(at + Vec2(x, 20), Vec2(20), lit(Color::Hex(0x17181B)))
        .Ellipse(at + Vec2(x, 20), Vec2(10), lit(Palette::kSteel))
        .Ellipse(at + Vec2(x, 20), Vec2(4), lit(Palette::kCharcoal));
}

Picture PaintLandscape(Mood mood) {
  Scheme scheme = SchemeOf(mood);
  bool night = mood == Mood::Night;
  float seed = 7.f * static_cast<int>(mood);
  Random random(static_cast<int>(mood) + 3);
  // A haze of 0 gives the colour under the mood's light, 1 the bare horizon; the farthest hills
  // use 0.68.
  auto seen = [&](Color colour, float haze) { return Lerp(colour * scheme.light, scheme.horizon, haze); };

  Painter painter(kWidth, kHeight);
  painter.Shade([&](Vec2 uv) {
    // At the sun's centre the glow is 1, which mixes in 0.8 of its colour; 150 pixels away by day
    // about 0.29 is left. The smaller divisor at night keeps the glow tighter.
    float glow = std::exp(-Distance(uv * Vec2(kWidth, kHeight), scheme.sunAt) / (night ? 50 : 150));
    return Lerp(Lerp(scheme.horizon, scheme.zenith, InverseLerp(0.48f, 1, uv.y)), scheme.sun, glow * 0.8f);
  });
  for (int star = 0; night && star < 140; ++star) {
    Vec2 at{random.Range(0.f, 1280.f), random.Range(380.f, 720.f)};
    painter.Ellipse(at, Vec2(random.Range(0.6f, 1.6f)), kWhite.WithAlpha(0.8f));
  }
  painter.Ellipse(scheme.sunAt, Vec2(night ? 30 : 46), scheme.sun);
  for (int cloud = 0; !night && cloud < 5; ++cloud) {
    Vec2 at{cloud * 260 + random.Range(-60.f, 60.f), cloud == 2 ? 500 : random.Range(520.f, 660.f)};
    Color white = Lerp(scheme.horizon, scheme.sun, 0.7f);
    painter.Rectangle(at, {190, 22}, white, 11).Rectangle(at + Vec2(44, 0), {100, 46}, white, 23);
  }

  Hills(painter, 390, 150, seed, seen(Palette::kForest, 0.68f));
  Hills(painter, 330, 110, seed + 2, seen(Palette::kForest, 0.42f));
  Hills(painter, 280, 70, seed + 4, seen(Palette::kGrass, 0.2f));
  for (int tree = 0; tree < 16; ++tree) {
    float x = random.Range(0.f, 1280.f);
    // Same swell and seed as the hills at level 280, but 8 pixels lower, so each foot is sunk into
    // the slope. Change the two calls together, or the trees will float.
    Tree(painter, {x, Ridge(x, 272, 70, seed + 4)}, random.Range(30.f, 52.f), seen(Palette::kForest, 0.18f),
         seen(Palette::kWood, 0.2f));
  }
  Hills(painter, 226, 34, seed + 6, seen(Palette::kCane, 0.04f));
  Tree(painter, {130, 186}, 210, seen(Color::Hex(0xF6C51E), 0), seen(Palette::kWood.Shaded(0.6f), 0));
  Tree(painter, {1150, 186}, 160, seen(Color::Hex(0xE27BA8), 0), seen(Palette::kWood.Shaded(0.6f), 0));

  painter.Rectangle({0, 0}, {kWidth, kRoadLevel + 22}, seen(Palette::kRedEarth, 0))
      .Rectangle({0, kRoadLevel - 44}, {kWidth, 56}, seen(Palette::kAsphalt, 0));
  for (float x = 10; x < kWidth; x += 110)
    painter.Rectangle({x, kRoadLevel - 22}, {56, 4}, seen(Palette::kAmber, 0));
  Lorry(painter, {380, kRoadLevel - 8}, scheme, night);
  Hills(painter, 84, 50, seed + 8, seen(Palette::kForest.Shaded(0.75f), 0));
  return painter.Finish();
}

}  // namespace

SpritePtr Landscape(Mood mood) {
  // Held only while a screen shows them, as they are large.
  static std::array<std::weak_ptr<const Sprite>, 4> shown;
  // The result is null for a mood not yet asked for and for one whose last holder has let go. The
  // assignment below runs from right to left, so `sprite` owns the new picture before the weak
  // entry refers to it.
  SpritePtr sprite = shown[static_cast<int>(mood)].lock();
  if (!sprite)
    shown[static_cast<int>(mood)] = sprite =
        Painted("Landscape", kWidth, kHeight, [mood] { return PaintLandscape(mood); });
  return sprite;
}

}  // namespace korvo::Illustrations
