#include "content/art/Illustrations.h"
#include "content/modelling/Painter.h"
#include "content/modelling/Palette.h"

namespace korvo::Illustrations {
namespace {

struct Driver {
  Color backdrop, skin, hair, shirt;
  enum { Bare, Cap, Straw } hat;
  bool longHair, beard, glasses;
};

Picture PaintDriver(const Driver& driver) {
  const Color ink = Color::Hex(0x20160F);
  Painter painter(256, 256, driver.backdrop);
  painter.Ellipse({128, 128}, {112, 112}, kWhite.WithAlpha(0.12f));
  if (driver.longHair) painter.Rectangle({66, 56}, {124, 146}, driver.hair, 56);
  painter.Ellipse({128, -8}, {104, 76}, driver.shirt)
      .Rectangle({108, 46}, {40, 50}, driver.skin.Shaded(0.86f), 18);
  painter.Ellipse({128, 158}, {55, 48}, driver.hair);
  for (float side : {-1.f, 1.f}) painter.Ellipse({128 + side * 50, 128}, {9, 13}, driver.skin.Shaded(0.92f));
  painter.Rectangle({80, 76}, {96, 104}, driver.skin, 42);
  if (driver.beard)
    painter.Arc({128, 120}, 37, 185, 355, 20, driver.hair)
        .Stroke({{110, 110}, {128, 115}, {146, 110}}, 9, driver.hair);
  painter.Arc({128, 116}, 16, 225, 315, 4, Color::Hex(0x7A3028))
      .Stroke({{128, 132}, {132, 121}, {127, 119}}, 3, driver.skin.Shaded(0.76f));
  for (float side : {-1.f, 1.f}) {
    painter.Ellipse({128 + side * 21, 138}, {5, 6}, ink)
        .Stroke({{128 + side * 12, 153}, {128 + side * 30, 152}}, 4, driver.hair);
    if (driver.glasses)
      painter.Rectangle({128 + side * 23 - 18, 126}, {36, 23}, ink, 9)
          .Stroke({{120, 143}, {136, 143}}, 4, ink);
  }
  if (driver.hat == Driver::Cap)
    painter.Rectangle({76, 162}, {104, 52}, driver.shirt.Shaded(1.15f), 25)
        .Rectangle({68, 158}, {120, 16}, driver.shirt.Shaded(0.7f), 8)
        .Ellipse({128, 193}, {10, 10}, Palette::kWhitewash);
  if (driver.hat == Driver::Straw)
    painter.Rectangle({84, 168}, {88, 56}, Palette::kSand, 22)
        .Rectangle({84, 176}, {88, 14}, Palette::kWood)
        .Ellipse({128, 170}, {92, 13}, Palette::kSand.Shaded(0.9f));
  return painter.Finish();
}

Picture PaintFlag(int language) {
  const Color red = Color::Hex(0xC8202F), yellow = Color::Hex(0xFFCF1F), navy = Color::Hex(0x1B2F77);
  Painter painter(300, 200, language == 0 ? Color::Hex(0x12964A) : language == 1 ? navy : red);
  if (language == 0) {
    painter.Polygon({{26, 100}, {150, 22}, {274, 100}, {150, 178}}, yellow)
        .Ellipse({150, 100}, {48, 48}, navy)
        .Arc({132, 4}, 112, 57, 104, 8, kWhite);
  } else if (language == 1) {
    for (auto [width, colour] : {std::pair(38.f, kWhite), std::pair(13.f, red)})
      painter.Stroke({{0, 0}, {300, 200}}, width, colour).Stroke({{0, 200}, {300, 0}}, width, colour);
    for (auto [width, colour] : {std::pair(62.f, kWhite), std::pair(38.f, red)})
      painter.Stroke({{0, 100}, {300, 100}}, width, colour).Stroke({{150, 0}, {150, 200}}, width, colour);
  } else {
    painter.Rectangle({0, 50}, {300, 100}, yellow);
  }
  return painter.Finish();
}

Picture PaintEmblem() {
  const Color raven = Color::Hex(0x14171C);
  Painter painter(512, 512, Palette::kAmber.WithAlpha(0));
  painter.Rectangle({8, 8}, {496, 496}, Palette::kAmber, 116);
  // A raven's head, whose neck is a road running away.
  painter.Ellipse({232, 318}, {112, 100}, raven)
      .Polygon({{128, 330},
                {104, 238},
                {122, 244},
                {88, 150},
                {108, 158},
                {78, 72},
                {372, 72},
                {330, 186},
                {348, 182},
                {326, 290}},
               raven)
      .Polygon({{296, 392}, {376, 372}, {432, 338}, {462, 292}, {330, 304}}, raven)
      .Polygon({{330, 294}, {438, 284}, {386, 262}, {314, 250}}, raven)
      .Ellipse({272, 340}, {17, 17}, Palette::kAmber);
  painter.Polygon({{208, 72}, {238, 72}, {236, 128}, {214, 128}}, Palette::kAmber)
      .Polygon({{217, 154}, {235, 154}, {234, 192}, {221, 192}}, Palette::kAmber)
      .Polygon({{223, 212}, {233, 212}, {232, 236}, {225, 236}}, Palette::kAmber);
  return painter.Finish();
}

}  // namespace

SpritePtr Painted(std::string name, int width, int height, std::function<Picture()> paint) {
  return MakeSprite(Texture::Lazy(width, height, std::move(paint), {.repeat = false}), std::move(name));
}

Picture EmblemPicture(int side) {
  Picture picture = PaintEmblem();
  return side == picture.width ? picture : picture.Resized(side, side);
}

SpritePtr Emblem() {
  static const SpritePtr emblem = Painted("Emblem", 512, 512, PaintEmblem);
  return emblem;
}

std::vector<SpritePtr> Avatars() {
  constexpr auto C = [](uint32_t rgb) { return Color::Hex(rgb); };
  const Driver drivers[] = {
      {C(0xE9A13B), C(0xD9A273), C(0x3A2618), C(0x2461A8), Driver::Cap, false, true, false},
      {C(0x3E8F78), C(0x8A5636), C(0x1D1512), C(0xE7B93C), Driver::Bare, true, false, false},
      {C(0x5B93C9), C(0xC78B5C), C(0xB9B6AE), C(0xB5402F), Driver::Straw, false, true, false},
      {C(0xC65B45), C(0xF0C5A0), C(0x7A4521), C(0x2F6436), Driver::Cap, true, false, false},
      {C(0x7C68B0), C(0x6F432A), C(0x15110F), C(0xECE6D8), Driver::Bare, false, true, true},
      {C(0x8DB84A), C(0xE2AE84), C(0x241A14), C(0x39424F), Driver::Straw, true, false, true}};
  std::vector<SpritePtr> avatars;
  for (const Driver& driver : drivers)
    avatars.push_back(Painted("Driver" + std::to_string(avatars.size()), 256, 256,
                              [driver] { return PaintDriver(driver); }));
  return avatars;
}

SpritePtr Flag(int language) {
  return Painted("Flag", 300, 200, [language] { return PaintFlag(language); });
}

}  // namespace korvo::Illustrations
