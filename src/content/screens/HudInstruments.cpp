// The speedometer, the rev counter, and the gear and warning lamps between them.
#include "content/modelling/Palette.h"
#include "content/screens/HudIcons.h"
#include "content/screens/HudParts.h"
#include "platform/dynamics/Dashboard.h"

namespace korvo {
namespace {

// Two dials in the 600 units of kInstruments leave 180 between them for the gear and the lamps.
constexpr float kDialSize = 210, kLampSize = 36;
constexpr Color kSignalGreen = Color::Hex(0x4BE37A), kBeamBlue = Color::Hex(0x4FA8FF),
                kWarningRed = Color::Hex(0xFF5147);

/// The needle, with the reading in figures below it.
ui::Label& AddDial(Object& cluster, const char* name, float side, SpritePtr face, Needle& needle,
                   const char* unit) {
  // `side` is the horizontal anchor: 0 puts the dial against the cluster's left edge, 1 against
  // its right.
  Object& dial =
      HudPicture(ui::AddRect(cluster, name).Place({side, 0.5f}, {}, Vec2(kDialSize)), std::move(face))
          .Owner();
  // `needle` belongs to the dashboard and is filled in here. Its picture covers the whole dial, so
  // both have the same centre.
  needle.object = HudPicture(ui::AddRect(dial, "Needle").Stretch(), HudIcons::DialNeedle()).Owner();
  HudLabel(ui::AddRect(dial, "Unit").Place({0.5f, 0}, {0, 12}, {100, 22}), unit, 17).color =
      Color::Grey(0.65f);
  ui::Label& reading =
      HudLabel(ui::AddRect(dial, std::string(name) + "Label").Place({0.5f, 0}, {0, 30}, {92, 44}), "0", 38);
  reading.bold = true;
  return reading;
}

IndicatorLamp& AddLamp(Object& panel, const char* name, const char* icon, Vec2 position, Color color) {
  ui::Rect& rect = ui::AddRect(panel, name).Place(Vec2(0.5f), position, Vec2(kLampSize));
  auto& lamp = rect.Owner().Add<IndicatorLamp>();
  // The icon is white, so the lamp's colour comes out as given when it is applied as a tint.
  lamp.graphic = HudPicture(rect, HudIcons::Icon(icon));
  lamp.onColor = color;
  return lamp;
}

}  // namespace

void BuildInstruments(Hud& hud) {
  auto& dashboard = hud.driving->Add<Dashboard>();
  Object& cluster = HudLayout::kInstruments.In(*hud.driving, "Instruments");

  // At 400 units wide the panel runs 110 units in under each dial. It is added before them so that
  // they are drawn over its ends.
  Object& panel = ui::AddRect(cluster, "Lamps").Place(Vec2(0.5f), {0, -22}, {400, 140}).Owner();
  ui::Image& backing = HudGlass(panel);
  backing.color.a = 0.94f;  // the truck's tail is right behind it
  // Touches on the panel pass through to whatever lies beneath.
  backing.pointerTarget = false;
  dashboard.gearLabel =
      HudLabel(ui::AddRect(panel, "gearLabel").Place(Vec2(0.5f), {0, 26}, {76, 70}), "N", 58);
  dashboard.gearLabel->bold = true;
  dashboard.gearLabel->color = Palette::kAmber;
  dashboard.leftBlinker = AddLamp(panel, "leftBlinker", "arrow-left-bold", {-62, 26}, kSignalGreen);
  dashboard.rightBlinker = AddLamp(panel, "rightBlinker", "arrow-right-bold", {62, 26}, kSignalGreen);
  dashboard.lowBeam = AddLamp(panel, "lowBeam", "headlight", {-58, -38}, kSignalGreen);
  dashboard.handbrake = AddLamp(panel, "handbrake", "handbrake", {0, -38}, kWarningRed);
  dashboard.highBeam = AddLamp(panel, "highBeam", "high-beam", {58, -38}, kBeamBlue);

  // The dial's numbers and the gauge are set separately, so a change of scale here must agree with
  // the range over which the dashboard turns the needle.
  dashboard.speedLabel =
      AddDial(cluster, "speed", 0, HudIcons::Dial(140, 20, 120), dashboard.gauges.speed, "km/h");
  dashboard.rpmLabel = AddDial(cluster, "rpm", 1, HudIcons::Dial(30, 5, 22), dashboard.gauges.rpm, "rpm");
  // AddDial leaves the label at size 38 with a minimum of 0.7 * 38 = 26.6, so both are replaced to
  // suit the longer figures.
  dashboard.rpmLabel->fontSize = 28;
  dashboard.rpmLabel->minFontSize = 0;
}

}  // namespace korvo
