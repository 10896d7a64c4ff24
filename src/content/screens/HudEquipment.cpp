// The drawer of equipment that is seldom used, the air suspension's panel and the truck wash's buttons.
#include "content/screens/HudIcons.h"
#include "content/screens/HudParts.h"
#include "content/screens/Widgets.h"
#include "controls/TouchDrivingInput.h"
#include "platform/ui/Shapes.h"
#include "shell/widgets/ExpandingPanel.h"

namespace korvo {
namespace {

using namespace HudLayout;

// Three wash buttons and the two gaps between them, 3 * 110 + 2 * 10 = 350, fill the height of
// kWashButtons exactly.
constexpr float kPadding = 20, kWashButton = 110;
// The room one captioned button needs: as wide as its caption, 124, and tall enough for the
// caption hanging below the 76 units of the button.
const Vec2 kDrawerCell(124, 112);

// The object starts hidden, and each click flips its own active flag, so the first click shows it.
void ToggleOnClick(ui::Button& button, Object& object) {
  object.SetActive(false);
  button.onClick.Bind(object, [&object] { object.SetActive(!object.ActiveSelf()); });
}

Object& Column(Object& object) {
  object.Add<ui::Stack>(ui::Stack::Direction::Column, kGap).align = ui::Align::Top;
  return object;
}

/// For equipment that shows its own button when the truck has it.
TouchButton& Hidden(TouchButton& button) {
  button.Owner().SetActive(false);
  return button;
}

void BuildDrawer(Hud& hud) {
  hud.drawer = kDrawer.In(*hud.buttons, "Drawer");
  HudGlass(*hud.drawer);
  // kDrawer has no height of its own; it comes from the rows of the grid.
  hud.drawer->Add<ui::FitContent>();
  auto& grid = hud.drawer->Add<ui::Grid>();
  grid.cellSize = Vec2(kButton);
  // The grid's cells are the bare buttons, so the captions' room goes into the spacing: 124 - 76 +
  // 10 = 58 across and 112 - 76 = 36 down. Four columns take 4 * 76 + 3 * 58 = 478 of the drawer's
  // 560 units, which leaves the outer captions space to overhang by 24 on either side.
  grid.spacing = kDrawerCell - kButton + Vec2(kGap, 0);
  grid.padding = {.top = kPadding, .bottom = kDrawerCell.y - kButton + kGap};
  grid.columns = 4;
  grid.align = ui::Align::Top;

  Object& side = Column(kSideButtons.In(*hud.buttons, "Side"));
  Object& opener = ui::AddRect(side, "drawerButton").Owner();
  Widgets::Size(opener, kButton, kButton);
  opener.Add<ui::Image>().sprite = HudIcons::Badge("dots-horizontal");
  auto& open = opener.Add<ui::Toggle>();
  HudHighlight(open, ui::Circle());
  // It grows out from beside its button, and folds away by itself once the equipment has been reached for.
  auto& unfold = hud.drawer->Add<UIUtils>();
  unfold.painelOther = Widgets::RectOf(*hud.drawer);
  unfold.toggle = open;
  hud.input->trailerAttachDetachButton = HudButton(side, "trailerAttachDetachButton", "trailer");
}

void BuildSuspensionPanel(Hud& hud) {
  TouchDrivingInput& input = *hud.input;
  input.buttonSusp = hud.AddEquipment("buttonSusp", "suspension", "hud.suspension");
  Object& panel = AddSidePanel(hud, "SuspensionPanel", *input.buttonSusp);
  HudCaption(ui::AddRect(panel, "Title"), "hud.airSuspension", 22).color = Color::Grey(0.75f);
  input.axisSuspText = HudLabel(ui::AddRect(panel, "axisSuspText"), "", 30);
  // The text starts empty, and the minimum height keeps its place in the column until there is
  // something to show.
  input.axisSuspText->Owner().Add<ui::LayoutHints>().min.y = 40;
  input.airSuspensionSlider = Widgets::SliderBar(panel, "airSuspensionSlider");
  Object& row = ui::AddRect(panel, "Buttons").Owner();
  row.Add<ui::Stack>(ui::Stack::Direction::Row, 2 * kGap).align = ui::Align::Center;
  input.changeAxisSuspension = HudButton(row, "changeAxisSuspension", "swap-horizontal");
  input.eixoBtn = HudButton(row, "eixoBtn", "axle");
  input.buttonReset = HudButton(row, "buttonReset", "backup-restore");
}

void BuildWashButtons(Hud& hud) {
  Object& column = Column(kWashButtons.In(*hud.always, "Wash"));
  hud.input->btnVapPickUp = Hidden(HudButton(column, "btnVapPickUp", "car-wash", kWashButton));
  hud.input->buttonVapUse = Hidden(HudButton(column, "buttonVapUse", "water", kWashButton)).Owner();
  hud.input->buttonUsePretin = Hidden(HudButton(column, "buttonUsePretin", "tyre", kWashButton)).Owner();
}

}  // namespace

TouchButton& Hud::AddEquipment(std::string name, const std::string& icon, const std::string& caption) {
  return CaptionedHudButton(*drawer, std::move(name), icon, caption);
}

Object& AddSidePanel(Hud& hud, std::string name, ui::Button& opener) {
  // The first panel creates the shared parent and later ones find it by name. They must be
  // siblings there, since the click handler below closes the others by walking the parent's
  // children.
  Object* side = hud.buttons->Find("SidePanels");
  if (!side) side = &kSuspensionPanel.In(*hud.buttons, "SidePanels");
  Object& panel =
      Column(ui::AddRect(*side, std::move(name)).Place({0, 0}, {}, kSuspensionPanel.size).Owner());
  HudGlass(panel);
  panel.Get<ui::Stack>()->padding = ui::Padding::All(kGap + 4);
  panel.Get<ui::Stack>()->expandWidth = true;
  panel.Add<ui::FitContent>();
  // Runs beside the toggle bound next, and leaves this panel alone so that the toggle still sees
  // its true state. With panel A open, a click for B hides A and shows B; a second click for B
  // finds it open and hides it.
  opener.onClick.Bind(panel, [side, &panel] {
    for (Object* other : side->Children())
      if (other != &panel) other->SetActive(false);
  });
  ToggleOnClick(opener, panel);
  // A panel opened from the drawer folds away with it, by hand or by itself; else it would float over the
  // road with nothing beside it to close it by.
  if (opener.Owner().IsUnder(*hud.drawer))
    hud.drawer->Get<UIUtils>()->toggle->onChanged.Bind(panel, [&panel](bool open) {
      // Opening the drawer does not bring the panel back; that takes another click on its opener.
      if (!open) panel.SetActive(false);
    });
  return panel;
}

void BuildEquipment(Hud& hud) {
  TouchDrivingInput& input = *hud.input;
  // Must come first: AddEquipment and the panels' folding both use hud.drawer, and the folding
  // also needs the toggle that is set there.
  BuildDrawer(hud);
  input.wipers = hud.AddEquipment("wipers", "wipers", "hud.wipers");
  input.cabinLightButton = hud.AddEquipment("cabinLightButton", "lightbulb-outline", "hud.cabinLight");
  input.extraLightsButton = hud.AddEquipment("extraLightsButton", "spotlight-beam", "hud.extraLights");
  input.barraLimpaButton = Hidden(hud.AddEquipment("barraLimpaButton", "light-bar", "hud.lightBar"));
  // A siren puts its own picture on the first child.
  input.animations = Hidden(hud.AddEquipment("animations", "", "hud.animations"));
  // The empty icon name gave the button a bare disc, so the door is laid over it as a child, moved
  // ahead of the highlight and caption that are already there. The inset of 16 leaves 76 - 32 = 44
  // units, about the 58 percent that Badge gives its icons.
  HudPicture(ui::AddRect(input.animations->Owner(), "Icon").Stretch(16, 16, 16, 16), HudIcons::Icon("door"))
      .Owner()
      .SetSiblingIndex(0);
  // No truck has a boost.
  input.boostButton = Hidden(HudButton(*hud.drawer, "boostButton", "rocket"));
  input.trailerAttachDetachButton1 = hud.AddEquipment("trailerAttachDetachButton1", "trailer", "hud.trailer");
  input.flipOverButton = hud.AddEquipment("flipOverButton", "rotate-left", "hud.flipOver");
  input.btnGuincho = hud.AddEquipment("btnGuincho", "tow", "hud.tow");
  BuildSuspensionPanel(hud);
  BuildWashButtons(hud);
}

}  // namespace korvo
