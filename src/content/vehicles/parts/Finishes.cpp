/*
 * Paints small vehicle pictures in code and wraps them in materials. Each entry of kCells pairs a
 * place on one shared sheet with a painting function; Sheet stamps them together, and UvOf(Detail)
 * reads the same entry for texture coordinates. Details, Dials and LampGlass all show that sheet,
 * the first two as single shared materials and the last as a new one per call. Signs paints a
 * separate texture per call, whose layout UvOf(Sign) repeats by hand. Picture coordinates are
 * pixels with y upwards.
 */
#include "content/vehicles/parts/Finishes.h"

#include <fmt/core.h>

#include "content/modelling/Outline.h"
#include "content/modelling/Painter.h"
#include "content/modelling/Palette.h"
#include "platform/core/Random.h"

namespace korvo::Finishes {
namespace {

constexpr int kSheetWidth = 1024, kSheetHeight = 512;
constexpr Color kSoot = Color::Hex(0x0D0E10);

// Zero lies at 210 degrees and `top` at -30, so the scale runs clockwise over the top and leaves a
// gap below for the unit. With top 160 and redFrom 120, the red arc starts at 90 + 240 * (0.5 -
// 0.75) = 30 degrees.
Picture Dial(int top, int step, int redFrom, const char* unit) {
  const Vec2 center(128);
  Painter dial(256, 256, kSoot);
  auto angleOf = [&](float value) { return 90 + kDialSweep * (0.5f - value / top); };
  // Only the arc's first point is used, so its end angle of 0 has no effect.
  auto at = [&](float value, float radius) { return ArcPoints(center, radius, angleOf(value), 0, 1)[0]; };
  dial.Arc(center, 121, angleOf(top), angleOf(0), 3, Color::Hex(0x4FB4E8));
  dial.Arc(center, 112, angleOf(top), angleOf(redFrom), 10, Palette::kRed);
  // Four ticks to a step: for 160 and 20 they run from 0 to 32, 5 km/h apart, and every fourth is
  // long and labelled. `top` must be a multiple of `step`, or the integer division ends the ticks
  // early.
  for (int tick = 0; tick <= top / step * 4; ++tick) {
    float value = tick * step / 4.f;
    bool major = tick % 4 == 0;
    dial.Stroke({at(value, 117), at(value, major ? 101 : 110)}, major ? 5 : 2, kWhite);
    if (major) dial.Text(std::to_string(tick / 4 * step), at(value, 79), 26, kWhite);
  }
  return dial.Text(unit, {128, 44}, 26, Color::Grey(0.7f)).Finish();
}

void Reflector(Painter& lamp, Vec2 center, float radius) {
  lamp.Ellipse(center, Vec2(radius), Color::Hex(0xF4F7FA));
  lamp.Ellipse(center, Vec2(radius * 0.85f), Color::Hex(0xC2CCD6));
  lamp.Arc(center, radius * 0.6f, 20, 160, radius * 0.22f, kWhite);
  lamp.Arc(center, radius * 0.6f, 215, 325, radius * 0.16f, Color::Hex(0xE6ECF2));
  lamp.Ellipse(center, Vec2(radius * 0.3f), Color::Hex(0xFFFBEA));
}

Picture RoundLamp() {
  Painter lamp(128, 128, Color::Grey(0.8f));
  Reflector(lamp, Vec2(64), 62);
  for (float x = 8; x < 128; x += 14) lamp.Rectangle({x, 0}, {2, 128}, Color::Grey(1, 0.35f));
  return lamp.Finish();
}

Picture BlockLamp() {
  Painter lamp(256, 128, Color::Hex(0x8D98A3));
  for (float x : {68.f, 188.f}) Reflector(lamp, {x, 72}, 52);
  return lamp.Rectangle({8, 6}, {240, 12}, kWhite, 6).Finish();
}

Picture Lens() {
  Painter lens(128, 128, Color::Grey(0.6f));
  lens.Rectangle({7, 7}, {114, 114}, Color::Grey(0.85f), 12);
  for (float x = 22; x < 120; x += 28)
    for (float y = 22; y < 120; y += 28) lens.Ellipse({x, y}, Vec2(10), kWhite);
  return lens.Finish();
}

Picture Slats() {
  Painter grille(256, 128, kSoot);
  for (float x = 5; x < 256; x += 11) grille.Rectangle({x, 0}, {4, 128}, Color::Grey(0.62f));
  return grille.Finish();
}

Picture Honeycomb() {
  Painter grille(256, 128, Color::Grey(0.24f));
  // Odd rows shift by half the 14 pixel pitch, and columns run past the right edge so that holes
  // cut by it still appear.
  for (int row = 0; row <= 16; ++row)
    for (float x = row % 2 * 7.f; x < 264; x += 14) grille.Ellipse({x, row * 8.f}, {5.6f, 3.4f}, kSoot);
  return grille.Finish();
}

Picture Vent() {
  Painter vent(128, 128, Color::Grey(0.45f));
  vent.Rectangle({5, 7}, {118, 114}, kSoot, 10);
  for (float y = 22; y < 110; y += 20) vent.Rectangle({8, y}, {112, 6}, Color::Grey(0.3f));
  return vent.Rectangle({54, 54}, {20, 22}, Color::Grey(0.6f), 4).Finish();
}

Picture Switches() {
  Painter panel(256, 128, kSoot);
  float x = 10;
  for (const char* icon : {"lightbulb", "weather-fog", "alert-outline", "fan", "water", "thermometer"}) {
    panel.Rectangle({x, 72}, {36, 46}, Color::Grey(0.2f), 5);
    panel.Icon(icon, {x + 18, 95}, 26, x == 90 ? Palette::kRed : Color::Grey(0.9f));
    x += 40;
  }
  for (float knob : {48.f, 128.f, 208.f}) {
    panel.Arc({knob, 34}, 27, -30, 90, 3, Palette::kRed).Arc({knob, 34}, 27, 90, 210, 3, Palette::kBlue);
    panel.Ellipse({knob, 34}, Vec2(20), Color::Grey(0.28f)).Stroke({{knob, 34}, {knob - 9, 49}}, 4, kWhite);
  }
  return panel.Finish();
}

Picture Chevrons() {
  Painter bar(256, 32, kWhite);
  for (float x = -24; x < 256; x += 32)
    bar.Polygon({{x, 0}, {x + 16, 0}, {x + 32, 32}, {x + 16, 32}}, Palette::kRed);
  return bar.Finish();
}

Picture Tape() { return Painter(128, 32, kWhite).Rectangle({}, {64, 32}, Palette::kRed).Finish(); }

Picture Hazard() { return Painter(128, 128, Palette::kRed).Icon("fire", {64, 66}, 92, kWhite).Finish(); }

Picture LongVehicle() {
  Painter sign(384, 112, Palette::kAmber);
  // The stripes climb 112 pixels over 112, so the one that starts at -96 is the first to reach the
  // picture, at 16 to 40 along its top edge.
  for (float x = -96; x < 384; x += 48)
    sign.Polygon({{x, 0}, {x + 24, 0}, {x + 136, 112}, {x + 112, 112}}, kSoot);
  sign.Rectangle({16, 16}, {352, 80}, kWhite).Text("CUIDADO", {192, 76}, 34, Palette::kRed);
  return sign.Text("VEÍCULO LONGO", {192, 40}, 44, kSoot, 330).Finish();
}

// `size` must equal the size of the picture that `paint` returns: Sheet passes Stamp only the
// cell's centre, while UvOf cuts the area out by `size`.
struct Cell {
  Vec2 corner, size;  // pixels
  Picture (*paint)();
};
/// In the order of Detail.
const Cell kCells[] = {
    {{0, 256}, {256, 256}, [] { return Dial(kSpeedometerScale, 20, 120, "km/h"); }},
    {{256, 256}, {256, 256}, [] { return Dial(kTachometerScale / 100, 5, 25, "x100"); }},
    {{0, 0}, {128, 128}, RoundLamp},
    {{128, 0}, {256, 128}, BlockLamp},
    {{384, 0}, {128, 128}, Lens},
    {{512, 384}, {256, 128}, Slats},
    {{768, 384}, {256, 128}, Honeycomb},
    {{768, 256}, {128, 128}, Vent},
    {{512, 256}, {256, 128}, Switches},
    {{576, 48}, {256, 32}, Chevrons},
    {{864, 48}, {128, 32}, Tape},
    {{896, 256}, {128, 128}, Hazard},
    {{512, 128}, {384, 112}, LongVehicle},
};

const TexturePtr& Sheet() {
  static const TexturePtr sheet =
      Texture::Lazy(kSheetWidth, kSheetHeight,
                    [] {
                      Painter painter(kSheetWidth, kSheetHeight, Color::Grey(0.7f));
                      for (const Cell& cell : kCells)
                        painter.Stamp(cell.paint(), cell.corner + cell.size * 0.5f);
                      return painter.Finish();
                    },
                    {.repeat = false});
  return sheet;
}

MaterialPtr OnSheet(float smoothness) {
  MaterialPtr material = Material::Make(Shading::Lit, kWhite, Sheet());
  material->Set("_Smoothness", smoothness);
  return material;
}

// Changes the material it is given and returns it. The sheet serves as the emission map too, so
// one set of coordinates fits both.
MaterialPtr Glowing(MaterialPtr material, Color glow) {
  material->Set("_EmissionColor", glow);
  material->Set("_EmissionMap", Sheet());
  return material;
}

// The number seeds the draws, so it gives the same registration each time; 42 gives KV, a letter,
// 2, a letter and two digits. Reordering the draws would change the registrations.
std::string Registration(int number) {
  Random random(number + 7);
  auto letter = [&] { return static_cast<char>(random.Range('A', 'Z' + 1)); };
  char first = letter(), second = letter();
  return fmt::format("KV{}{}{}{}", first, number % 10, second, random.Range(10, 100));
}

// Shifts only ASCII a to z; the bytes of accented UTF-8 letters stay as they are.
std::string Capitals(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c += 'A' - 'a';
  return text;
}

}  // namespace

Vec4 UvOf(Detail detail) {
  constexpr float kMargin = 2;  // pixels; keeps the neighbours from bleeding in
  const Cell& cell = kCells[static_cast<int>(detail)];
  const Vec2 sheet(kSheetWidth, kSheetHeight);
  // Tape, at (864, 48) and 128 by 32, spans pixels (866, 50) to (990, 78), which gives about
  // (0.846, 0.098) to (0.967, 0.152).
  return {(cell.corner + kMargin) / sheet, (cell.corner + cell.size - kMargin) / sheet};
}

const MaterialPtr& Details() {
  static const MaterialPtr material = OnSheet(0.3f);
  return material;
}

const MaterialPtr& Dials() {
  static const MaterialPtr material = [] {
    MaterialPtr dials = Glowing(OnSheet(0), Color::Hex(0xC8DCE6));
    dials->glowGlobal = "Nivel";
    return dials;
  }();
  return material;
}

MaterialPtr LampGlass(Color glow) { return Glowing(OnSheet(0.8f), glow); }

MaterialPtr Paint(Color color, TexturePtr livery, float smoothness) {
  MaterialPtr material = Material::Make(Shading::Vehicle, color);
  material->Set("_BaseTexture", std::move(livery));
  material->Set("_Metalic", 0.f);
  material->Set("_Smoothness", smoothness);
  material->Set("_DirtLevel", 0.f);
  return material;
}

// Fractions of the 512 by 256 picture in Signs, in the order of Sign, so the two must change
// together. MudFlap spans x 215 to 512 and y 5 to 69, around its text's centre at (363, 37).
Vec4 UvOf(Sign sign) {
  const Vec4 places[] = {
      {0, 0.75f, 0.7f, 1}, {0, 0.5f, 0.7f, 0.75f}, {0.005f, 0.01f, 0.395f, 0.26f}, {0.42f, 0.02f, 1, 0.27f}};
  return places[static_cast<int>(sign)];
}

MaterialPtr Signs(const std::string& make, const std::string& model, int number) {
  // Captures copies, because the texture may be painted after the caller's strings are gone.
  auto paint = [=] {
    Painter signs(512, 256, Color::Grey(1, 0));
    signs.Text(Capitals(make), {179, 224}, 62, kWhite, 350).Text(model, {179, 160}, 54, kWhite, 350);
    signs.Rectangle({0, 0}, {205, 70}, kWhite).Rectangle({0, 52}, {205, 18}, Palette::kBlue);
    signs.Text("BRASIL", {102, 60}, 14, kWhite)
        .Text(Registration(number), {102, 27}, 50, Palette::kCharcoal, 186);
    return signs.Text(Capitals(make), {363, 37}, 56, kWhite, 280).Finish();
  };
  MaterialPtr material =
      Material::Make(Shading::Lit, kWhite, Texture::Lazy(512, 256, paint, {.repeat = false}));
  material->blend = Blend::Alpha;
  return material;
}

}  // namespace korvo::Finishes
