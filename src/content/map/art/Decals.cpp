/*
 * Paints each decal on its own 128-pixel tile and pastes the tiles into one sheet. The enum value
 * is the tile's index, and both the painting and the texture coordinates find the cell through
 * CornerOf, so the two agree. Tiles start out transparent: decals that need a solid background
 * begin with Fill, and the others keep what they don't cover see-through. Shapes may run past the
 * edge of their tile, as each is painted apart from its neighbours.
 */
#include "content/map/art/Decals.h"

#include "content/map/art/Paste.h"
#include "content/modelling/Outline.h"
#include "content/modelling/Painter.h"
#include "content/modelling/Palette.h"
#include "platform/core/Random.h"

namespace korvo::mapping {
namespace {

using namespace Palette;

constexpr int kSide = 128, kAcross = kDecalSheetWidth / kSide;
constexpr Color kPane = Color::Hex(0x33495C), kGlint = Color::Hex(0x7FA3BD),
                kLamplight = Color::Hex(0xFFD98C);
const Vec2 kMiddle{64, 64};

// Goes 2 pixels past each edge, so that the border pixels are fully covered.
void Fill(Painter& p, Color colour) { p.Rectangle({-2, -2}, {132, 132}, colour); }

void Panes(Painter& p, Vec2 corner, Vec2 size, int columns, int rows, Color glass) {
  Vec2 pane = size / Vec2(columns, rows);
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) {
      // A margin of 2 on every side leaves bars of 4 between panes: 62 by 102 in 2 columns and 3
      // rows gives cells of 31 by 34 and glass of 27 by 30.
      Vec2 low = corner + pane * Vec2(x, y) + 2.f, span = pane - 4.f;
      p.Rectangle(low, span, glass);
      // Only the dark glass gets a reflection; lamplit panes stay plain.
      if (glass == kPane)
        p.Polygon({low + span * Vec2(0, 0.35f), low + span * Vec2(0.7f, 1), low + span * Vec2(0, 1)},
                  kGlint.WithAlpha(0.55f));
    }
  }
}

void ShutteredWindow(Painter& p, Color paint) {
  p.Rectangle({26, 4}, {76, 122}, kWhitewash).Rectangle({20, 2}, {88, 9}, kConcrete);
  Panes(p, {33, 15}, {62, 102}, 2, 3, kPane);
  for (float x : {1.f, 100.f}) {
    p.Rectangle({x, 12}, {27, 108}, paint);
    for (float y = 18; y < 114; y += 9) p.Rectangle({x + 4, y}, {19, 3}, paint.Shaded(0.65f));
  }
}

void Door(Painter& p, Color paint) {
  Fill(p, kWhitewash);
  p.Rectangle({13, 0}, {102, 120}, paint);
  for (float x : {24.f, 69.f})
    for (float y : {10.f, 62.f})
      p.Rectangle({x, y}, {35, 46}, paint.Shaded(0.72f))
          .Rectangle({x + 5, y + 3}, {25, 40}, paint.Shaded(1.08f));
  p.Ellipse({106, 58}, {5, 2.5f}, kAmber);
}

void Arch(Painter& p, Color inside) {
  // The rectangle ends 2 pixels above the ellipse's centre, so the overlap hides the join. The
  // inner arch below is built the same way, with an ellipse exactly as wide as its rectangle.
  p.Rectangle({2, 0}, {124, 90}, kSand).Ellipse({64, 88}, {62, 38}, kSand);
  p.Rectangle({16, 3}, {96, 87}, inside)
      .Ellipse({64, 88}, {48, 30}, inside)
      .Rectangle({62, 3}, {4, 114}, inside.Shaded(0.55f));
  for (float y : {32.f, 60.f, 88.f}) p.Rectangle({16, y}, {96, 2}, inside.Shaded(0.55f));
}

void ShopFront(Painter& p, Color glass) {
  Fill(p, kCharcoal);
  Panes(p, {2, 16}, {82, 108}, 2, 1, glass);
  Panes(p, {88, 2}, {38, 122}, 1, 1, glass);
  // The fixed seed gives the dark and the lit shop front the same goods in the same places.
  Random random(5);
  for (float y : {22.f, 52.f}) {
    p.Rectangle({5, y - 3}, {76, 3}, kWhitewash);
    for (float x = 7; x < 76; x += 9)
      p.Rectangle({x, y}, {7, random.Range(9.f, 20.f)},
                  random.Pick(std::array{kRed, kAmber, kGreen, kWhitewash, kBlue}), 2);
  }
}

/// Courses of things laid like bricks.
void Stack(Painter& p, Vec2 piece, Color colour, float roundness, bool staggered) {
  // This darker ground shows through as the joints, since each piece is drawn 2 pixels smaller
  // than its place.
  Fill(p, colour.Shaded(0.45f));
  Random random(3);
  for (int row = 0; row * piece.y < kSide; ++row)
    for (float x = staggered && row % 2 ? -piece.x / 2 : 0; x < kSide; x += piece.x)
      p.Rectangle({x + 1, row * piece.y + 1}, piece - 2.f, colour.Shaded(random.Range(0.82f, 1.1f)),
                  roundness);
}

void SpeedLimit(Painter& p, const char* limit) {
  p.Ellipse(kMiddle, {62, 62}, kRed)
      .Ellipse(kMiddle, {48, 48}, kWhite)
      .Text(limit, {64, 70}, 54, kCharcoal)
      .Text("km/h", {64, 36}, 18, kCharcoal);
}

void Paint(Painter& p, Decal decal) {
  switch (decal) {
    using enum Decal;
    case BlueWindow:
      return ShutteredWindow(p, kBlue);
    case GreenWindow:
      return ShutteredWindow(p, kGreen);
    case PlainWindow:
      Fill(p, kWhitewash);
      return Panes(p, {5, 9}, {118, 113}, 3, 2, kPane);
    case LitWindow:
      // The pane rectangle must stay the same as in ShutteredWindow, so that lit panes fall
      // exactly on the dark ones. Without a Fill, all but the panes remains transparent.
      return Panes(p, {33, 15}, {62, 102}, 2, 3, kLamplight);
    case ArchedWindow:
      return Arch(p, Color::Hex(0x3F6A9A));
    case WoodDoor:
      return Door(p, kWood);
    case BlueDoor:
      return Door(p, kBlue);
    case ArchedDoor:
      return Arch(p, Color::Hex(0x6B3F22));
    case ShopFront:
      // Here the using enum makes ShopFront mean the enumerator, so the function has to be named
      // with its namespace.
      return mapping::ShopFront(p, kPane);
    case LitShopFront:
      return mapping::ShopFront(p, kLamplight);
    case RollerDoor:
      Fill(p, kCharcoal);
      for (float y = 2; y < 120; y += 8) p.Rectangle({5, y}, {118, 7}, Color::Grey(0.8f - y / 700));
      p.Rectangle({5, 0}, {118, 6}, kAmber);
      return;
    case Clock:
      p.Ellipse(kMiddle, {62, 62}, kSand)
          .Ellipse(kMiddle, {52, 52}, kWhite)
          .Stroke({{42, 82}, kMiddle, {94, 92}}, 6, kCharcoal);
      for (Vec2 mark : Circle(kMiddle, 44, 12)) p.Ellipse(mark, {3, 3}, kCharcoal);
      return;
    case Pump:
      Fill(p, kWhitewash);
      p.Rectangle({14, 76}, {100, 38}, kCharcoal, 4).Text("000,00", {64, 95}, 24, Color::Hex(0x9CF07A), 88);
      p.Rectangle({0, 0}, {128, 44}, kGreen)
          .Text("DIESEL", {64, 59}, 18, kCharcoal, 110)
          .Stroke({{104, 66}, {112, 20}, {92, 12}, {88, 40}}, 5, kCharcoal);
      return;
    case Notices:
      Fill(p, kWood);
      p.Rectangle({6, 6}, {116, 116}, Color::Hex(0xC79A5E));
      for (float x : {13.f, 49.f, 85.f}) {
        for (float y : {14.f, 68.f}) {
          // Only the last sheet, at 85 + 68 = 153, passes 120 and gets the other colour.
          p.Rectangle({x, y}, {30, 46}, x + y > 120 ? kLamplight : kWhite)
              .Ellipse({x + 15, y + 43}, {2, 3}, kRed);
          for (float line = 8; line < 38; line += 7) p.Rectangle({x + 4, y + line}, {22, 2}, kSteel);
        }
      }
      return;
    case Hazard:
      Fill(p, kAmber);
      // Stripes lean 128 pixels over the tile's height, so they must start at -128 to fill the
      // upper left corner. The step of 64 divides 128, so tiles side by side join up.
      for (float x = -128; x < 128; x += 64)
        p.Polygon({{x, 0}, {x + 32, 0}, {x + 160, 128}, {x + 128, 128}}, kCharcoal);
      return;
    case Awning:
      Fill(p, kWhite);
      for (float x = 0; x < 128; x += 16) p.Rectangle({x, 0}, {8, 128}, Color::Grey(0.6f));
      return;
    case Chevron:
      Fill(p, kAmber);
      p.Polygon({{24, 12}, {64, 12}, {108, 64}, {64, 116}, {24, 116}, {68, 64}}, kCharcoal);
      return;
    case Limit80:
      return SpeedLimit(p, "80");
    case Limit40:
      return SpeedLimit(p, "40");
    case Stop: {
      // From 22.5 to 337.5 degrees is seven steps of 45, which gives eight corners with flat edges
      // at the top and sides.
      auto octagon = [](float radius) { return ArcPoints(kMiddle, radius, 22.5f, 337.5f, 7); };
      p.Polygon(octagon(66), kWhite).Polygon(octagon(60), kRed).Text("PARE", kMiddle, 38, kWhite, 98);
      return;
    }
    case Bend:
      // Four points on a circle make a diamond; the smaller one leaves a dark rim.
      p.Polygon(Circle(kMiddle, 63, 4), kCharcoal).Polygon(Circle(kMiddle, 58, 4), kAmber);
      p.Stroke({{56, 34}, {56, 60}, {61, 72}, {72, 78}}, 9, kCharcoal)
          .Polygon({{66, 92}, {90, 84}, {76, 64}}, kCharcoal);
      return;
    case Crates:
      Stack(p, {64, 32}, Color::Hex(0xD9B27A), 1, false);
      for (float y = 19; y < 128; y += 32)
        for (float x : {8.f, 72.f}) p.Rectangle({x, y}, {48, 7}, y > 60 ? kAmber : kGreen, 3);
      return;
    case Bricks:
      return Stack(p, {32, 16}, kRoofTile, 0, true);
    case Sacks:
      return Stack(p, {64, 25.6f}, Color::Hex(0xD8C294), 11, true);
    case LogEnds:
      return Stack(p, {25.6f, 25.6f}, Color::Hex(0xDDB27A), 12, true);
    case Planks:
      return Stack(p, {128, 16}, kWhite, 0, false);
    case Lattice:
      p.Stroke({{5, 0}, {5, 128}}, 14, kWhite).Stroke({{123, 0}, {123, 128}}, 14, kWhite);
      p.Stroke({{5, 5}, {123, 123}, {5, 123}, {123, 5}}, 9, kWhite);
      return;
    case Lamp:
      return Fill(p, Color::Hex(0xFFF1CC));
  }
}

// Tiles fill a row from the left before the next row starts, so index kAcross is at (0, 128).
Vec2 CornerOf(int index) { return Vec2(index % kAcross, index / kAcross) * static_cast<float>(kSide); }

}  // namespace

Vec4 UvOf(Decal decal) {
  // Keeps 1.5 pixels inside the tile, so that filtering doesn't pull in its neighbours: the first
  // tile is used from 1.5 to 126.5.
  Vec2 corner = CornerOf(static_cast<int>(decal)), sheet(kDecalSheetWidth, kDecalSheetHeight);
  return {(corner + 1.5f) / sheet, (corner + (kSide - 1.5f)) / sheet};
}

Picture PaintDecals() {
  Picture sheet(kDecalSheetWidth, kDecalSheetHeight);
  // Lamp has to stay the last decal, as one added after it would not be painted.
  for (int index = 0; index <= static_cast<int>(Decal::Lamp); ++index) {
    // Alpha 0 over grey, so that smoothed edges of cut-out decals blend towards grey and not
    // black.
    Painter painter(kSide, kSide, Color::Grey(0.6f, 0));
    Paint(painter, static_cast<Decal>(index));
    Paste(sheet, painter.Finish(), CornerOf(index));
  }
  return sheet;
}

}  // namespace korvo::mapping
