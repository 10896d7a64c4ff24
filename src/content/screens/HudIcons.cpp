/*
 * Draws the HUD's pictures as vector sketches that can be repeated at any pixel size. A name is
 * looked up among the drawings here and otherwise goes to the icon font; Badge then stamps the
 * result on a disc. Drawn wraps a drawing as a scalable sprite, which makes a new Sketch for the
 * side it is asked for, so coordinates are given in hundredths of the square, with y pointing up.
 * Dial and DialNeedle share one centre and size, so that the needle fits when laid over the face.
 */
#include "content/screens/HudIcons.h"

#include <fmt/core.h>

#include <map>

#include "content/modelling/Painter.h"
#include "content/modelling/Palette.h"
#include "platform/ui/Font.h"
#include "platform/ui/Shapes.h"

namespace korvo::HudIcons {
namespace {

constexpr int kIconSide = 128, kDialSide = 512;  ///< pixels
constexpr float kLine = 8;
// Angles run anticlockwise from the right, so zero sits at the lower left, and the full scale, at
// 210 - 240 = -30, at the lower right.
constexpr float kDialStart = 210, kDialSweep = 240;  ///< degrees

/// Paints on a square of 100 units, whatever its pixels.
class Sketch {
 public:
  // At a side of 128 pixels a unit is 1.28 pixels. The ground starts fully transparent.
  explicit Sketch(int side) : painter(side, side, kWhite.WithAlpha(0)), unit(side / 100.f) {}

  Sketch& Ink(Color color) {
    ink = color;
    return *this;
  }
  Sketch& Line(std::vector<Vec2> points, float width = kLine) {
    painter.Stroke(Scaled(std::move(points)), width * unit, ink);
    return *this;
  }
  Sketch& Fill(std::vector<Vec2> points) {
    painter.Polygon(Scaled(std::move(points)), ink);
    return *this;
  }
  Sketch& Arc(Vec2 center, float radius, float from = 0, float to = 360, float width = kLine) {
    painter.Arc(center * unit, radius * unit, from, to, width * unit, ink);
    return *this;
  }
  Sketch& Dot(Vec2 center, float radius) {
    painter.Ellipse(center * unit, Vec2(radius * unit), ink);
    return *this;
  }
  Sketch& Box(Vec2 corner, Vec2 size, float radius = 4) {
    painter.Rectangle(corner * unit, size * unit, ink, radius * unit);
    return *this;
  }
  Sketch& Write(std::string_view text, Vec2 center, float height) {
    painter.Text(text, center * unit, std::max(2, RoundToInt(height * unit)), ink);
    return *this;
  }
  Sketch& Stamp(const Sprite& icon, Vec2 center, float size) {
    // Has the icon painted afresh at the size needed instead of scaling its pixels, so it must be
    // a sprite that PainterOf knows. Halving before the rounding makes the side even, which lets
    // it sit evenly about a whole-pixel centre: 58 units at 128 pixels are 74.24, and become 2 *
    // 37 = 74.
    painter.Stamp((*ui::PainterOf(icon))(std::max(2, 2 * RoundToInt(size * unit / 2))),
                  glm::round(center * unit), ink);
    return *this;
  }
  Picture Finish() { return painter.Finish(); }

 private:
  std::vector<Vec2> Scaled(std::vector<Vec2> points) const {
    for (Vec2& point : points) point *= unit;
    return points;
  }

  Painter painter;
  float unit;
  Color ink = kWhite;
};

using Drawing = std::function<void(Sketch&)>;
const Vec2 kCenter(50);

// The drawing may run again for another size, and starts each time from an empty sketch with white
// ink. It must therefore own whatever it captures.
SpritePtr Drawn(const std::string& name, int nominalSide, Drawing draw) {
  return ui::ScalableSprite("hud " + name, nominalSide, [draw = std::move(draw)](int side) {
    Sketch sketch(side);
    draw(sketch);
    return sketch.Finish();
  });
}

// 0 degrees points right and 90 up: Polar(90, 41) is (50, 91).
Vec2 Polar(float degrees, float radius) {
  return kCenter + radius * Vec2(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
}

// The half circle spans y from 50 - 28 = 22 to 78 at x = 64, which are the open ends of the line,
// so the two close into one outline.
Sketch& Lamp(Sketch& s) {
  return s.Line({{64, 78}, {54, 78}, {54, 22}, {64, 22}}).Arc({64, 50}, 28, -90, 90);
}
// `dip` lowers the outer ends alone. With 9 the middle beam falls from (38, 50) to (8, 41), and
// with 0 it stays level.
void Beams(Sketch& s, float dip) {
  for (float y : {29, 50, 71}) s.Line({{8, y - dip}, {38, y}});
}
Sketch& BrakeDrum(Sketch& s) {
  return s.Arc(kCenter, 31, 0, 360, 7).Arc(kCenter, 45, -42, 42, 7).Arc(kCenter, 45, 138, 222, 7);
}

const std::map<std::string, Drawing> kDrawings = {
    {"headlight", [](Sketch& s) { Beams(Lamp(s), 9); }},
    {"high-beam", [](Sketch& s) { Beams(Lamp(s), 0); }},
    {"flash-to-pass",
     [](Sketch& s) {
       Lamp(s).Fill({{33, 88}, {4, 44}, {20, 44}, {14, 12}, {44, 58}, {27, 58}});
     }},
    {"light-bar",
     [](Sketch& s) {
       s.Line({{6, 24}, {94, 24}});
       // The rays fan out from the middle: the offset (x - 50) / 4 is -7.75 for the left lamp, 0
       // for the centre and 7.75 for the right.
       for (float x : {19, 50, 81}) s.Dot({x, 44}, 12).Line({{x, 66}, {x + (x - 50) / 4, 82}}, 7);
     }},
    {"hazards",
     [](Sketch& s) {
       s.Line({{50, 92}, {6, 18}, {94, 18}, {50, 92}}, 7).Line({{50, 62}, {33, 33}, {67, 33}, {50, 62}}, 6);
     }},
    {"handbrake",
     [](Sketch& s) {
       BrakeDrum(s).Write("P", {51, 50}, 54);
     }},
    {"engine-brake",
     [](Sketch& s) {
       BrakeDrum(s).Stamp(*Font::Icon("engine"), {50, 51}, 42);
     }},
    {"wipers",
     [](Sketch& s) {
       s.Arc({50, -6}, 86, 59, 121, 7)
           .Arc({50, -6}, 44, 59, 121, 7)
           .Line({{6, 68}, {27, 32}}, 7)
           .Line({{94, 68}, {73, 32}}, 7);
       s.Line({{46, 16}, {63, 64}}, 7).Dot({46, 16}, 8);
     }},
    {"horn",
     [](Sketch& s) {
       s.Fill({{8, 54}, {54, 53}, {76, 46}, {94, 30}, {94, 86}, {76, 70}, {54, 63}, {8, 62}})
           .Box({2, 47}, {9, 22});
       s.Arc({30, 40}, 12, 90, 270, 7).Line({{30, 28}, {50, 28}}, 7).Arc({50, 40}, 12, -90, 90, 7);
     }},
    {"trailer",
     [](Sketch& s) {
       s.Box({4, 40}, {92, 40})
           .Dot({63, 26}, 10)
           .Dot({85, 26}, 10)
           .Line({{28, 40}, {28, 19}}, 6)
           .Line({{22, 19}, {34, 19}}, 6);
     }},
    {"tow",
     [](Sketch& s) {
       s.Box({8, 30}, {86, 16})
           .Fill({{62, 44}, {62, 72}, {82, 72}, {94, 52}, {94, 44}})
           .Dot({28, 24}, 12)
           .Dot({76, 24}, 12);
       s.Line({{50, 46}, {14, 86}}).Line({{14, 86}, {14, 68}}, 4).Arc({14, 61}, 7, -200, 90, 4);
     }},
    {"suspension",
     [](Sketch& s) {
       s.Line({{24, 90}, {76, 90}})
           .Line({{24, 10}, {76, 10}})
           .Line({{50, 88}, {70, 76}, {30, 62}, {70, 48}, {30, 34}, {70, 22}, {50, 12}}, 7);
     }},
    {"axle",
     [](Sketch& s) {
       s.Box({6, 20}, {20, 60}, 7).Box({74, 20}, {20, 60}, 7).Line({{20, 50}, {80, 50}}).Dot(kCenter, 13);
     }},
    {"door",
     [](Sketch& s) {
       s.Line({{82, 10}, {82, 90}, {46, 90}, {18, 54}, {18, 10}, {82, 10}}, 7)
           .Line({{18, 52}, {82, 52}}, 7)
           .Line({{58, 38}, {70, 38}}, 6);
     }},
    {"mirror",
     [](Sketch& s) {
       s.Line({{38, 12}, {84, 12}, {84, 82}, {38, 82}, {38, 12}}, 7)
           .Line({{48, 58}, {66, 28}}, 6)
           .Line({{56, 70}, {74, 40}}, 6)
           .Line({{38, 66}, {12, 88}}, 8);
     }},
    {"tyre",
     [](Sketch& s) {
       s.Arc(kCenter, 36, 0, 360, 18).Dot(kCenter, 7);
       for (int bolt = 0; bolt < 6; ++bolt) s.Dot(Polar(60.f * bolt, 17), 4);
     }},
    {"pedals", [](Sketch& s) {
       s.Box({8, 14}, {42, 38}, 7)
           .Line({{29, 50}, {29, 84}})
           .Box({62, 14}, {28, 60}, 7)
           .Line({{76, 70}, {76, 84}});
     }}};

}  // namespace

// A drawing here takes precedence over a font icon of the same name.
SpritePtr Icon(const std::string& name) {
  auto drawing = kDrawings.find(name);
  return drawing == kDrawings.end() ? Font::Icon(name) : Drawn(name, kIconSide, drawing->second);
}

// The icon is looked up once, when the badge is made, and held by the drawing; null stands for no
// icon.
SpritePtr Badge(const std::string& name) {
  return Drawn("badge " + name, kIconSide, [icon = name.empty() ? nullptr : Icon(name)](Sketch& s) {
    // The last Ink matters: a stamp takes the current ink, and without the change the icon would
    // be as faint as the rim.
    s.Ink(kDisc).Dot(kCenter, 49.5f).Ink(kWhite.WithAlpha(0.2f)).Arc(kCenter, 48.5f, 0, 360, 2).Ink(kWhite);
    if (icon) s.Stamp(*icon, kCenter, 58);
  });
}

SpritePtr SteeringWheel() {
  return Drawn("wheel", kDialSide, [](Sketch& s) {
    s.Ink(Color::Hex(0x30353C))
        .Line({{9, 52}, {91, 52}}, 11)
        .Line({{42, 45}, {34, 11}}, 8)
        .Line({{58, 45}, {66, 11}}, 8);
    s.Ink(Color::Hex(0x15181C)).Arc(kCenter, 44, 0, 360, 11).Box({33, 35}, {34, 28}, 9);
    s.Ink(Color::Hex(0x59616B)).Arc(kCenter, 45, 0, 360, 1.6f).Arc(kCenter, 8, 0, 360, 1.2f);
    s.Ink(Palette::kAmber).Line({{50, 91}, {50, 97}}, 3.5f).Write("K", kCenter, 12);
  });
}

SpritePtr Dial(int fullScale, int step, int redFrom) {
  return Drawn(fmt::format("dial {}", fullScale), kDialSide, [=](Sketch& s) {
    // Higher readings have smaller angles. On a scale to 140, a reading of 0 gives 210 degrees, 70
    // gives 90, straight up, and 140 gives -30.
    auto angleOf = [=](float reading) { return kDialStart - kDialSweep * reading / fullScale; };
    s.Ink(Color::Hex(0x12161B))
        .Dot(kCenter, 49.5f)
        .Ink(Color::Hex(0x6B737D))
        .Arc(kCenter, 48.8f, 0, 360, 1.4f);
    // The full scale comes first because its angle is the smaller one: for 140 with red from 120,
    // the arc runs from -30 to about 4.3 degrees.
    s.Ink(Palette::kRed).Arc(kCenter, 44.5f, angleOf(fullScale), angleOf(redFrom), 3);
    // Two ticks to a step, with the even ones long and numbered. A scale of 140 in steps of 20 has
    // ticks 0 to 14, numbered 0, 20 and so on to 140. `step` must not be zero, and the scale
    // should be a multiple of it for the last number to fall on its end.
    for (int tick = 0; tick <= 2 * fullScale / step; ++tick) {
      // Divides as a float, since an odd step has half steps between whole numbers: with 5, the
      // first short tick stands at 2.5.
      const float angle = angleOf(tick * step / 2.f);
      const bool major = tick % 2 == 0;
      s.Ink(Color::Grey(major ? 0.95f : 0.6f))
          .Line({Polar(angle, major ? 41 : 43), Polar(angle, 45.5f)}, major ? 1.5f : 1);
      if (major) s.Write(std::to_string(tick * step / 2), Polar(angle, 32), 11.5f);
    }
  });
}

SpritePtr DialNeedle() {
  return Drawn("needle", kDialSide, [](Sketch& s) {
    // The blade starts at the centre of the square, which has to be the point it turns about. Its
    // tip lies 42 units out, between the numbers at 32 and the outer ends of the ticks at 45.5.
    s.Ink(Palette::kAmber).Fill({{48.2f, 50}, {51.8f, 50}, {50.6f, 92}, {49.4f, 92}}).Dot(kCenter, 5.5f);
    s.Ink(Palette::kCharcoal).Dot(kCenter, 4);
  });
}

}  // namespace korvo::HudIcons
