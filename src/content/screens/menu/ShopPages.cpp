// The shop and the garage: two pages with their own lists, which share one sheet.
#include "content/scenes/MenuScene.h"
#include "shell/ads/RAUnlockTruck.h"
#include "shell/trucks/TruckManager.h"
#include "shell/widgets/ScreenEffects.h"

namespace korvo {

using namespace Widgets;

namespace {

// Sets both the width of the sheet and where the shelf beside it begins.
constexpr float kSheetWidth = 450;

// Handed to TruckManager as part of a template and not called here. It gets a bare root and must
// add everything the button needs, the click included.
void BuildTruckButton(Object& root) {
  Size(root, 270, 200);
  Round(root, Style::kCard);
  // The 42 at the bottom keeps the picture clear of the name, which takes the strip from 10 to 40.
  RectOf(Illustration(root, "Icon", nullptr, {})).Stretch(10, 42, 10, 8);
  ui::Label& name = Readout(root, "Name", 22);
  name.align = ui::Align::Center;
  RectOf(name).Place({0.5f, 0}, {0, 10}, {250, 30});
  Clickable(root);
}

void BuildCategoryButton(Object& root) {
  Size(root, -1, 56);
  Stretchy(root);
  Round(root, kWhite);
  ui::Label& name = Readout(root, "Name", 23);
  name.align = ui::Align::Center;
  name.bold = true;
  RectOf(name).Stretch(8, 4, 8, 4);
  Clickable(root);
}

/// Along the bottom of a page, beside the sheet.
Object& Shelf(Object& page, float height) {
  Object& shelf = Panel(page, "Shelf", 20);
  ui::Rect& rect = RectOf(shelf);
  // Anchored to both bottom corners, so the shelf widens with the page. Its left edge is the
  // sheet's margin and width plus a gap of 20, and its top is the given height above the margin.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 0};
  rect.SetOffsets({kSheetWidth + Style::kMargin + 20, Style::kMargin},
                  {-Style::kMargin, Style::kMargin + height});
  return shelf;
}

Object& BuildSheet(MenuScene& scene) {
  TruckManager& trucks = scene.trucks;
  // A child of the menu and not of either page, since the shop and the garage both show it. It
  // starts hidden, and the pages turn it on and off.
  Object& sheet = Panel(scene.menu, "Sheet", 24);
  sheet.SetActive(false);
  sheet.Get<ui::Stack>()->spacing = 10;
  Pin(sheet, {0, 0}, Vec2(Style::kMargin), kSheetWidth);

  trucks.icon = Illustration(sheet, "icon", nullptr, {400, 200});
  ui::Label& name = Readout(sheet, "nameTruck", 36);
  name.bold = true;
  trucks.onSheetChanged.Bind(name, [&name](const TruckMenu& truck) { name.text = truck.nameTruck; });

  const char* figures[][2] = {{"engine", "shop.power"},
                              {"speedometer", "shop.speed"},
                              {"settings", "shop.gearbox"},
                              {"rotate-right", "shop.torque"}};
  // The position in truckInfo gives the meaning: 0 to 3 are power, speed, gearbox and torque, in
  // the order of the table above, 4 is the price and 5 the text of the sale dialog. A new figure
  // in the middle would shift the others.
  for (int i = 0; i < 4; ++i) {
    Object& row = Row(sheet, 12);
    Icon(row, figures[i][0], 30, Style::kMuted);
    Note(row, Say(figures[i][1]));
    trucks.truckInfo[i] = Stretchy(Readout(row, "truckInfo", 27));
    trucks.truckInfo[i]->align = ui::Align::Right;
  }
  trucks.truckInfo[4] = Readout(sheet, "price", 42, Style::kAccent);
  trucks.truckInfo[4]->bold = true;

  trucks.btnBuy = TextButton(sheet, "btnBuy", {}, Tone::Primary, "cart");
  trucks.btnRent = TextButton(sheet, "btnRent", {}, Tone::Plain, "key");
  trucks.btnSlct = TextButton(sheet, "btnSlct", {}, Tone::Primary, "check");
  trucks.btnCustomize = TextButton(sheet, "btnCustomize", Say("shop.workshop"), Tone::Plain, "wrench");
  trucks.btnSend = TextButton(sheet, "btnSend", Say("shop.sell"), Tone::Plain, "tag");

  auto& rental = trucks.Owner().Add<RAUnlockTruck>();
  rental.button = trucks.btnRent;
  rental.truckManager = trucks;
  // Starts disabled, so that a click cannot ask for the rewarded ad before the button has been
  // enabled.
  trucks.btnRent->interactable = false;
  trucks.btnRent->onClick.Bind(rental, &RAUnlockTruck::ShowRewardedAd);
  return sheet;
}

void BuildDialogs(MenuScene& scene) {
  TruckManager& trucks = scene.trucks;
  DialogParts noMoney = Dialog(scene.screen, "noMoney", Say("money.short"));
  trucks.noMoney = noMoney.root;
  Paragraph(noMoney.body, Say("money.short.text"));
  ui::Button& close = TextButton(noMoney.body, "closeNoMoney", "OK", Tone::Primary);
  Hides(close.onClick, noMoney.root);
  Shortcut(close, "Escape");

  DialogParts sale = Dialog(scene.screen, "Sale", Say("shop.sell"));
  trucks.truckInfo[5] = Paragraph(sale.body, {});
  Object& answers = Row(sale.body);
  ui::Button& keep = Stretchy(TextButton(answers, "cancelSale", Say("cancel")));
  ui::Button& sell = Stretchy(TextButton(answers, "confirmSale", Say("confirm"), Tone::Danger));
  // The button on the sheet only opens this dialog; the sale itself hangs on the confirm button.
  // It needs btnSend, so BuildSheet must come before BuildDialogs.
  Shows(trucks.btnSend->onClick, sale.root);
  Hides(keep.onClick, sale.root);
  // Escape presses cancel, so it closes the dialog without selling.
  Shortcut(keep, "Escape");
  Hides(sell.onClick, sale.root);
  sell.onClick.Bind(trucks, &TruckManager::SendTruck);
}

// Makes a page, its button in the menu and its link to the sheet, all from one name: "shop" gives
// the page "shopPage" and the text "menu.shop". The last parameter is the method of TruckManager
// that runs each time the page is enabled, so the list is set up anew on every visit.
Object& AddView(MenuScene& scene, Object& sheet, const std::string& name, const char* icon,
                void (TruckManager::*open)()) {
  Object& page = scene.AddPage(name + "Page", Say("menu." + name));
  scene.Opens(scene.AddAction(name, Say("menu." + name), icon).onClick, page.name);
  auto& shown = page.Add<ActEnable>();
  Shows(shown._OnEnable, sheet);
  shown._OnEnable.Bind(scene.trucks, open);
  Hides(shown._OnDisable, sheet);
  return page;
}

}  // namespace

void BuildShopPages(MenuScene& scene) {
  TruckManager& trucks = scene.trucks;
  trucks.pivot = scene.showroom.pivot;
  trucks.vehicleButtonTemplate = {"truck", BuildTruckButton};
  trucks.categoryButtonTemplate = {"category", BuildCategoryButton};
  trucks.selectedColor = Style::kAccent.Shaded(0.72f);
  trucks.normalColor = Style::kButton;
  // Comes before the dialogs and the pages, since the first bind to its buttons and the second
  // show and hide it.
  Object& sheet = BuildSheet(scene);
  BuildDialogs(scene);

  Object& garage = AddView(scene, sheet, "garage", "truck", &TruckManager::InitializeGarage);
  // The height of 240 holds a truck button of 200 and the panel's 20 above and below; the shop's
  // 312 adds the category row of 56 and 16 between the two.
  trucks.vehicleButtonContainerGarage = List(Shelf(garage, 240), "vehicleButtonContainerGarage", true);

  Object& shelf = Shelf(AddView(scene, sheet, "shop", "cart", &TruckManager::ShopStart), 312);
  trucks.categoryButtonContainerShop = Row(shelf, 8, "categoryButtonContainerShop");
  trucks.vehicleButtonContainerShop = List(shelf, "vehicleButtonContainerShop", true);
}

}  // namespace korvo
