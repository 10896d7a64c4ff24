/*
 * Fills a panel with three tabs of settings and ties the option controls to their options in both
 * directions. A control's change event sets the option, and the option's Follow callback puts its
 * value back into the control through SetSilently. The buttons stand in the `tabs` row, while each
 * page is a scrolling list in the panel itself. The row also carries the ColorButton and
 * MenuManager that AddTab looks up, so both have to be there before the first tab is added.
 */
#include "content/screens/OptionsPanel.h"

#include "content/sounds/Sounds.h"
#include "platform/render/Graphics.h"
#include "shell/menu/MenuManager.h"
#include "shell/settings/AudioVolume.h"
#include "shell/settings/Options.h"
#include "shell/widgets/ScreenEffects.h"

namespace korvo {

using namespace Widgets;

namespace {

/// The controls are named after the option, and the choices also after their number: "sombras2".
void Choices(Object& list, IntVariable& option, const std::vector<const char*>& captions) {
  Object& row = OptionsPanel::Line(list, Say("options." + option.name));
  // A caption's position is the value that gets stored. With {"none", "hard", "soft"} for
  // `sombras`, pressing "soft" sets 2, so reordering the captions changes what the numbers mean.
  for (int value = 0; value < std::ssize(captions); ++value) {
    ui::Toggle& choice = Choice(row, option.name + std::to_string(value),
                                Say(std::string("options.value.") + captions[value]));
    // Each toggle compares the option with its own number. One Set thus lights the new choice and
    // clears the old one, and a value beyond the captions leaves the whole row unlit.
    option.Follow(&choice, [&choice, value](int current) { choice.SetSilently(current == value); });
    // The bool can be ignored because Choice makes radio toggles, which a press never switches
    // off: a change by hand means that this value was picked.
    choice.onChanged.Bind(option, [&option, value](bool) { option.Set(value); });
  }
}

void OnOff(Object& list, BoolVariable& option) {
  ui::Toggle& toggle = Switch(list, option.name, Say("options." + option.name));
  option.Follow(&toggle, [&toggle](bool on) { toggle.SetSilently(on); });
  toggle.onChanged.Bind(option, &BoolVariable::Set);
}

// Returns the slider so that the caller can narrow it further, as `renderScale` does with whole
// numbers from 1 to 4.
ui::Slider& Amount(Object& list, FloatVariable& option, float min, float max) {
  ui::Slider& slider =
      SliderBar(OptionsPanel::Line(list, Say("options." + option.name)), option.name, min, max);
  option.Follow(&slider, [&slider](float value) { slider.SetSilently(value); });
  slider.onChanged.Bind(option, &FloatVariable::Set);
  return slider;
}

}  // namespace

// The tab row is made in the initialiser, ahead of the lists, which puts it above them in the
// column.
OptionsPanel::OptionsPanel(Object& panel) : panel(panel), tabs(Row(panel, 10, "Tabs")) {
  Options& options = Options::Get();
  auto& highlight = tabs.Add<ColorButton>();
  highlight.normalText = Style::kMuted;
  highlight.selectedText = Style::kAccent;
  // Pages are known by the name of their outer object, which List forms from the list's name and
  // "View".
  tabs.Add<MenuManager>().startMenu = "graphicsView";

  graphics = AddTab("graphics", "options.tab.graphics");
  Choices(*graphics, *options.graficos, {"low", "medium", "high", "ultra"});
  Choices(*graphics, *options.sombras, {"none", "hard", "soft"});
  Choices(*graphics, *options.fps, {"30", "60", "most"});
  Choices(*graphics, *options.nuvemQualidade, {"low", "medium", "high"});
  Amount(*graphics, *options.renderScale, 1, 4).wholeNumbers = true;
  for (BoolVariable* option :
       {options.particles, options.luzSimulada, options.espelhos, options.postProcessing})
    OnOff(*graphics, *option);
  // Besides its switch, this option drives the renderer's own setting.
  options.postProcessing->Follow(&panel, [](bool on) { Graphics::Settings().postProcessing = on; });

  driving = AddTab("driving", "options.tab.driving");
  Choices(*driving, *options.controle, {"buttons", "wheel", "tilt", "keys"});
  OnOff(*driving, *options.retornarCentro);
  Amount(*driving, *options.trailerStability, 0, 1);
  Amount(*driving, *options.opacidade, 0, 1);
  auto& volume = Object::Create("AudioVolume").Add<AudioVolume>();
  volume.engineSoundGroups = {Sounds::VehicleGroup()};
  volume.vehicleSlider = SliderBar(Line(*driving, Say("options.volume")), "vehicleSlider");

  world = AddTab("world", "options.tab.world");
  Choices(*world, *options.trafico, {"none", "low", "medium", "high"});
  Choices(*world, *options.vegetacao, {"low", "medium", "high", "ultra"});
  for (BoolVariable* option : {options.nametag, options.downloadSkin, options.pxBeep}) OnOff(*world, *option);
}

Object& OptionsPanel::AddTab(const char* name, const char* caption) {
  Object& list = List(panel, name, false, 14);
  // List returns the innermost of three nested objects. Two parents up is the whole scrolling
  // page, which is what opening and closing a tab has to act on.
  Object& view = *list.Parent()->Parent();
  auto& pages = *tabs.Get<MenuManager>();
  auto& highlight = *tabs.Get<ColorButton>();
  ui::Button& tab = Stretchy(TextButton(tabs, std::string(name) + "Tab", Say(caption)));
  tab.Background()->color = Style::kWell;
  pages.menus.emplace_back(view);
  highlight.imgs.emplace_back(tab.Background());
  highlight.texts.emplace_back(tab.Owner().GetInChildren<ui::Label>());
  // The captured names are themselves references, so the handler reaches the objects and not
  // locals of this call. They must live as long as the button can be pressed.
  tab.onClick.Bind(view, [&] {
    pages.OpenMenu(view.name);
    highlight.Button(tab.Background());
  });
  return list;
}

// The caption's fixed width of 380 makes the controls of successive lines start at the same place.
Object& OptionsPanel::Line(Object& list, const Words& caption) {
  Object& line = Row(list, 10, "Line");
  ui::Label& label = Size(Readout(line, "Caption"), 380);
  Caption(label, caption);
  return line;
}

}  // namespace korvo
