// Steering buttons and wheel, both kinds of pedals, and the panel that chooses among them.
#include "content/modelling/Palette.h"
#include "content/screens/HudIcons.h"
#include "content/screens/HudParts.h"
#include "content/screens/Widgets.h"
#include "controls/AceleradorInputProvider.h"
#include "controls/ControllSettings.h"
#include "controls/VolanteConfigPC.h"
#include "platform/ui/Shapes.h"

namespace korvo {
namespace {

using namespace HudLayout;

// Two steering buttons in the 310 units of kSteering leave a gap of 310 - 2 * 148 = 14.
constexpr float kSteerButton = 148, kChoiceButton = 60;
constexpr int kPedalRadius = 22;
// Places within kPedals, which is 290 wide: the brake on the left, the throttle on the right, and
// 290 - 156 - 116 = 18 units between them.
const Slot kBrake{{0, 0}, {}, {156, 162}}, kThrottle{{1, 0}, {}, {116, 240}};

void BuildSteering(TouchDrivingInput& input, Object& area) {
  input.steerLeftButton = HudButton(area, "steerLeftButton", "chevron-left", kSteerButton);
  // HudButton centres its button, so each one is placed again at its own corner.
  input.steerLeftButton->Get<ui::Rect>()->Place({0, 0}, {}, Vec2(kSteerButton));
  input.steerRightButton = HudButton(area, "steerRightButton", "chevron-right", kSteerButton);
  input.steerRightButton->Get<ui::Rect>()->Place({1, 0}, {}, Vec2(kSteerButton));

  // The wheel covers the same area as the two buttons. Its clear image shows nothing but gives
  // touches something to land on, as the visible rim is a HudPicture and ignores them.
  Object& wheel = ui::AddRect(area, "steeringWheel").Stretch().Owner();
  wheel.Add<ui::Image>().color = kClear;
  input.steeringWheel = wheel.Add<TouchSteeringWheel>();
  input.steeringWheel->rim =
      HudPicture(ui::AddRect(wheel, "Rim").Stretch(), HudIcons::SteeringWheel()).Owner();
}

/// A plate with rubber ribs.
Object& AddPedal(Object& panel, const Slot& slot, std::string name) {
  constexpr float kRibPitch = 30;
  Object& pedal = slot.In(panel, std::move(name));
  HudGlass(pedal, kPedalRadius);
  HudPicture(ui::AddRect(pedal, "Edge").Stretch(), ui::RoundedFrame(kPedalRadius, 2), kWhite.WithAlpha(0.2f));
  // One rib fewer than the pitches that fit, to keep the ends clear: a height of 162 holds 5
  // pitches and gets 4 ribs, and 240 holds 8 and gets 7. A height below 60 gets none.
  const int ribs = static_cast<int>(slot.size.y / kRibPitch) - 1;
  for (int rib = 0; rib < ribs; ++rib) {
    // Centres the row of ribs on the plate: four of them lie at -45, -15, 15 and 45.
    Vec2 position(0, (rib - (ribs - 1) / 2.f) * kRibPitch);
    HudPicture(ui::AddRect(pedal, "Rib").Place(Vec2(0.5f), position, {slot.size.x - 48, 10}),
               ui::RoundedRect(5), kWhite.WithAlpha(0.55f));
  }
  return pedal;
}

TouchButton& AddPedalButton(Object& panel, const Slot& slot, std::string name) {
  auto& button = AddPedal(panel, slot, std::move(name)).Add<TouchButton>();
  HudHighlight(button, ui::RoundedRect(kPedalRadius));
  return button;
}

ui::Slider& AddPedalSlider(Object& panel, const Slot& slot, std::string name, Color color) {
  // Takes just the anchor and width from the slot. Both sliders get the throttle's height, so the
  // brake has the same travel, 240, although its button is only 162 tall.
  Object& pedal = AddPedal(panel, {slot.anchor, {}, {slot.size.x, kThrottle.size.y}}, std::move(name));
  auto& slider = pedal.Add<ui::Slider>();
  slider.vertical = true;
  slider.fill = ui::AddRect(pedal, "Fill").Stretch();
  // The fill ignores touches, so a finger on the coloured part still reaches the slider.
  HudPicture(*slider.fill, ui::RoundedRect(kPedalRadius), color.WithAlpha(0.6f));
  return slider;
}

// Builds both kinds of pedals in the same place, one panel over the other, and starts in button
// mode. The provider holds both panels, and its two mode methods are bound to the buttons in the
// settings panel.
AceleradorInputProvider& BuildPedals(Hud& hud, Object& parent) {
  auto& pedals = hud.Owner().Add<AceleradorInputProvider>();
  pedals.modo = AceleradorInputProvider::ModoControle::Botao;
  pedals.painelBotao = kPedals.In(parent, "painelBotao");
  hud.input->brakeButton = AddPedalButton(*pedals.painelBotao, kBrake, "brakeButton");
  hud.input->throttleButton = AddPedalButton(*pedals.painelBotao, kThrottle, "throttleButton");
  pedals.painelSlider = kPedals.In(parent, "painelSlider");
  pedals.sliderFreio = AddPedalSlider(*pedals.painelSlider, kBrake, "sliderFreio", Palette::kRed);
  pedals.sliderAcelerador =
      AddPedalSlider(*pedals.painelSlider, kThrottle, "sliderAcelerador", Palette::kGreen);
  return pedals;
}

Object& AddChoices(Object& panel, const std::string& caption) {
  HudCaption(ui::AddRect(panel, "Caption"), caption, 22).color = Color::Grey(0.75f);
  Object& row = ui::AddRect(panel, "Choices").Owner();
  row.Add<ui::Stack>(ui::Stack::Direction::Row, 2 * kGap).align = ui::Align::Center;
  return row;
}

// Uses hud.drawer through AddEquipment and AddSidePanel, so BuildEquipment must have run before.
void BuildSettingsPanel(Hud& hud, AceleradorInputProvider& pedals) {
  Object& panel = AddSidePanel(hud, "ControllSettings",
                               hud.AddEquipment("steeringSettings", "steering", "hud.touchControls"));
  // On the driving screen itself rather than on its panel, which starts hidden: the stored steering is then
  // in force from the spawn, not from the first time the panel opens.
  auto& settings = hud.Owner().Add<ControllSettings>();
  settings.mobileVehicleInput = hud.input;

  Object& modes = AddChoices(panel, "hud.steering");
  // Goes up by one as each button's handler is made, and the handler keeps its own copy. The list
  // below must therefore stay in the order of the steering modes' values, beginning with kButtons.
  int mode = TouchDrivingInput::kButtons;
  for (auto [name, icon] : {std::pair("steerByButtons", "code-tags"),
                            {"steerByWheel", "steering"},
                            {"steerByTilt", "screen-rotation"}})
    HudButton(modes, name, icon, kChoiceButton).onClick.Bind(settings, [&settings, mode = mode++] {
      settings.SetDirectionMode(mode);
    });

  Object& tilt = AddChoices(panel, "hud.tiltSensitivity");
  settings.sliderSensitivity = Widgets::SliderBar(tilt, "sliderSensitivity", 0.2f, 2);
  // The handler drops the value it is given, so the slider must already be stored in the settings,
  // as it is above.
  settings.sliderSensitivity->onChanged.Bind(settings, [&settings](float) { settings.AdjustSensitivity(); });
  settings.txtSliderSensitivity = HudLabel(ui::AddRect(tilt, "txtSliderSensitivity"), "", 26);
  // Holds a fixed place for the figure, so that the row does not shift while the text is empty or
  // short.
  settings.txtSliderSensitivity->Owner().Add<ui::LayoutHints>().min.x = 64;

  Object& kinds = AddChoices(panel, "hud.pedals");
  HudButton(kinds, "AtivaModoBotao", "pedals", kChoiceButton)
      .onClick.Bind(pedals, &AceleradorInputProvider::AtivaModoBotao);
  HudButton(kinds, "AtivaModoSlider", "tune-vertical", kChoiceButton)
      .onClick.Bind(pedals, &AceleradorInputProvider::AtivaModoSlider);
}

}  // namespace

void BuildSteeringAndPedals(Hud& hud, Object& parent) {
  BuildSteering(*hud.input, kSteering.In(parent, "Steering"));
  // The pedals are built first, as the argument, because the panel's buttons bind to their
  // provider.
  BuildSettingsPanel(hud, BuildPedals(hud, parent));
  hud.Owner().Add<VolanteConfigPC>();
}

}  // namespace korvo
