// The truck's workshop, the trailer browser and the trailer's workshop.
#include "content/garage/Customisation.h"
#include "content/online/Twins.h"
#include "content/screens/menu/WorkshopPanels.h"
#include "content/vehicles/Templates.h"
#include "garage/workshop/RAUnlockCustom.h"
#include "platform/scene/Showing.h"
#include "platform/ui/Shapes.h"
#include "shell/trucks/TruckManager.h"
#include "shell/widgets/ScreenEffects.h"
#include "vehicle/camera/VehicleCameraController.h"

namespace korvo {

using namespace Widgets;

namespace {

// Has to hold the tab grid: five cells of 96 and four gaps of 8 take 512, which leaves 48 for the
// panel's edges.
constexpr float kBenchWidth = 560;
constexpr float kPeriod = 0.1f;  // s between looks for the vehicle

/// A frame that marks something as chosen; it is switched off.
ui::Image& AddMark(Object& parent) {
  ui::Image& mark = Round(Layer(parent, "Mark"), Style::kAccent);
  mark.sprite = ui::RoundedFrame(14, 3);
  mark.pointerTarget = false;
  mark.Owner().SetActive(false);
  return mark;
}

/// Makes the button show `panel` alone among `panels`, and marks it meanwhile.
void MakeTab(ui::Button& button, Object& panel, PartObjects& panels) {
  panels.emplace_back(panel);
  panel.SetActive(false);
  // The handler refers to the list itself, so a tab made early also hides the panels added after
  // it. The list must therefore outlive the button; the lists used here belong to the workshop,
  // not to the Bench.
  button.onClick.Bind(panel, [&panel, &panels] {
    // The tab's own panel is in the list as well, so hiding has to come first; the other way round
    // nothing would stay open.
    ShowAll(panels, false);
    panel.SetActive(true);
  });
  Object& mark = AddMark(button.Owner()).Owner();
  // The mark follows the panel, not the click, so it is also right when code opens the panel, as
  // OpenWith does with the first category.
  auto& shown = panel.Add<ActEnable>();
  Shows(shown._OnEnable, mark);
  Hides(shown._OnDisable, mark);
}

// Builder for the btnGarage template. The pieces go into ButtonGarage by position: imgs 0 is the
// picture, 1 the frame of the chosen part and 2 the tick, while txts 0 is the name and 1 the
// price.
void BuildPartButton(Object& root) {
  auto& row = root.Add<ui::Stack>(ui::Stack::Direction::Row, 18.f);
  row.align = ui::Align::Left;
  row.padding = {10, 20, 8, 8};
  Size(root, -1, 92);
  Round(root, Style::kCard);
  Object& well = ui::AddRect(root, "Well").Owner();
  Size(well, 124, 76);
  Round(well, Color::Hex(0x566072), 10);
  auto& button = root.Add<ButtonGarage>();
  button.imgs[0] = Illustration(well, "Icon", nullptr, {110, 70});
  Object& texts = Column(root, 0);
  Stretchy(texts);
  button.txts = {Readout(texts, "Name", 27), Readout(texts, "Price", Style::kNoteSize, Style::kAccent)};
  button.imgs[2] = Icon(root, "check-circle", 36, Style::kGood);
  button.imgs[1] = AddMark(root);
  button.btns[0] = Clickable(root);
}

/// One workshop's page while it is being built.
class Bench {
 public:
  Bench(MenuScene& scene, Workshop& shop, Object& page)
      : scene(scene),
        shop(shop),
        panel(Panel(page, "Bench", 24)),
        tabs(ui::AddRect(panel, "Categories").Owner()),
        totalBar(Panel(page, "totalBarra", 16)) {
    ui::Rect& rect = RectOf(panel);
    rect.anchorMin = {0, 0};
    rect.anchorMax = {0, 1};
    rect.SetOffsets(Vec2(Style::kMargin), {Style::kMargin + kBenchWidth, 12 - kMenuHeaderHeight});
    auto& grid = tabs.Add<ui::Grid>();
    grid.cellSize = {96, 88};
    grid.spacing = Vec2(8);
    grid.columns = 5;
    shop.btnGarage = {"part", BuildPartButton};
    // BuildTill reads noMoney to place its dialog, so this must be set before it runs.
    shop.noMoney = scene.trucks.noMoney;
    BuildTill(page);
  }

  /// Its button is named after it, and is the last of the tabs.
  Object& AddCategory(const std::string& name, const char* icon) {
    Object& tab = ui::AddRect(tabs, name).Owner();
    Round(tab, Style::kCard);
    RectOf(Icon(tab, icon, 42)).Place({0.5f, 1}, {0, -10}, Vec2(42));
    ui::Label& caption = Readout(tab, "Caption", 18);
    Caption(caption, Say("workshop." + name));
    caption.align = ui::Align::Center;
    RectOf(caption).Place({0.5f, 0}, {0, 6}, {90, 26});
    Object& column = Column(panel, 12, name + "Panel");
    Stretchy(column, 1, 1);
    MakeTab(Clickable(tab), column, shop.categorias);
    return column;
  }
  Object& AddList(const std::string& name, const char* icon) {
    return List(AddCategory(name, icon), "Parts", false, 8);
  }
  // Means the tab of the latest AddCategory call, so ask before adding the next one, and not on a
  // bench without tabs.
  Object& LastTab() const { return tabs.Child(tabs.ChildCount() - 1); }

  /// A list for each axle; the answer is their selectors.
  PartObjects AddAxleLists(const std::string& name, const char* icon, PartObjects& lists) {
    Object& column = AddCategory(name, icon);
    Object& row = Row(column, 8);
    Note(row, Say("workshop.axle"));
    PartObjects selectors;
    // All kMostAxles are built at once, whatever the vehicle has. Buttons count from 1 and lists
    // from 0: with lists empty at the start, the button "2" is selectors[1] and opens lists[1].
    for (int axle = 1; axle <= kMostAxles; ++axle) {
      ui::Button& selector =
          Stretchy(Size(TextButton(row, "axle" + std::to_string(axle), std::to_string(axle)), -1, 56));
      selector.Get<ui::Stack>()->padding = {};
      // Registered in lists, not in categorias, so choosing an axle hides the other axles of this
      // category and leaves the category open.
      MakeTab(selector, Column(column, 8, "Parts"), lists);
      selectors.emplace_back(selector.Owner());
    }
    return selectors;
  }

  void AddFinishes() {
    BuildPaintPanel(AddCategory("paint", "format-paint"), totalBar);
    BuildAccessoryPicturesPanel(scene, AddCategory("pictures", "image"));
  }

  MenuScene& scene;
  Workshop& shop;
  // Members are initialised in the order of declaration and tabs is created inside panel, so panel
  // has to stay before tabs.
  Object &panel, &tabs, &totalBar;
  ui::Button* halfPrice = nullptr;

 private:
  void BuildTill(Object& page) {
    Pin(totalBar, {1, 0}, {-Style::kMargin, Style::kMargin}, 1000);
    Object& row = Row(totalBar);
    row.Get<ui::Stack>()->padding.left = 12;
    shop.totalText.emplace_back(Stretchy(Readout(row, "totalText", 34, Style::kAccent)));
    shop.totalText.back()->bold = true;
    TextButton(row, "cancelChanges", Say("cancel"), Tone::Plain, "undo")
        .onClick.Bind(shop, &Workshop::CancelChanges);
    TextButton(row, "buyChanges", Say("workshop.buy"), Tone::Primary, "cart")
        .onClick.Bind(shop, &Workshop::PanelConfirm);

    shop.mudancaSalva = Panel(page, "mudancaSalva", 20);
    shop.mudancaSalva->SetActive(false);
    Pin(*shop.mudancaSalva, {1, 0}, {-Style::kMargin, 168});
    Paragraph(*shop.mudancaSalva, Say("workshop.saved"), Style::kTextSize, Style::kGood);

    DialogParts dialog = Dialog(scene.screen, "panelConfirm", Say("workshop.confirm"));
    dialog.root.SetSiblingIndex(shop.noMoney->SiblingIndex());  // under the refusal
    shop.panelConfirm = dialog.root;
    // The total stands both in the bar and in the dialog, so two labels go into totalText.
    shop.totalText.emplace_back(Readout(dialog.body, "totalText", 38, Style::kAccent));
    halfPrice = &TextButton(dialog.body, "halfPrice", Say("workshop.half"), Tone::Plain, "video");
    halfPrice->interactable = false;
    Object& answers = Row(dialog.body);
    ui::Button& back = Stretchy(TextButton(answers, "closeConfirm", Say("cancel")));
    ui::Button& pay = Stretchy(TextButton(answers, "confirmChanges", Say("confirm"), Tone::Primary));
    pay.onClick.Bind(shop, &Workshop::ConfirmChanges);
    // Back has no other handler: it closes the question without calling CancelChanges, which is
    // left to the bar's cancel button.
    for (ui::Button* button : {halfPrice, &back, &pay}) Hides(button->onClick, dialog.root);
    Shortcut(back, "Escape");
  }
};

/// The page may open before the showroom has built the vehicle, or just before it builds another.
void OpenWith(Object& page, Workshop& shop, const std::function<void()>& open) {
  // Runs when the page opens and then every kPeriod. It does nothing while there is a subject; if
  // open found no vehicle, Subject is still empty and the next look tries again. The function is
  // copied, because the parameter is gone by the time the handler runs.
  auto look = [&page, &shop, open] {
    if (!page.Active() || shop.Subject()) return;
    open();
    // MakeTab left each category switched off, so one must be opened here: the first one added,
    // which is accessories in both workshops.
    shop.categorias.front()->SetActive(true);
  };
  auto& shown = page.Add<ActEnable>();
  shown._OnEnable.Bind(shop, look);
  shown._OnDisable.Bind(shop, &Workshop::RemoveTruck);
  shown.Every(kPeriod, kPeriod, look);
}

ui::Button& BuildTruckWorkshop(MenuScene& scene, TruckGarage& garage) {
  Object& page = scene.AddPage("workshopPage", Say("shop.workshop"), "garagePage");
  scene.Opens(scene.trucks.btnCustomize->onClick, page.name);
  Bench bench(scene, garage, page);
  garage.contentAcc = bench.AddList("accessories", "star");
  garage.btnToggleAxis = bench.AddAxleLists("rims", "album", garage.contentWheels);
  garage.btnToogleAxisCovers = bench.AddAxleLists("hubcaps", "adjust", garage.contentCovers);
  garage.contentSuspension = bench.AddList("suspension", "swap-vertical");
  garage.btnSusp = bench.LastTab();
  garage.contentExhausts = bench.AddList("exhausts", "weather-windy");
  garage.contentTanks = bench.AddList("tanks", "gas-station");
  garage.contentSteerings = bench.AddList("steering", "steering");
  bench.AddFinishes();
  BuildSoundsPanel(scene, bench.AddCategory("sounds", "volume-high"));
  // Found by the names given to AddCategory above, so renaming a category means renaming it here.
  for (const char* tab : {"rims", "hubcaps", "tanks", "steering", "paint", "exhausts"})
    garage.noUse.emplace_back(bench.tabs.Find(tab));
  OpenWith(page, garage, [&garage] { garage.SetTruck(); });
  // The bench is only a builder and ends here; the reference is to the button, which stays in the
  // scene.
  return *bench.halfPrice;
}

ui::Button& BuildTrailerWorkshop(MenuScene& scene, TrailerManager& trailers) {
  Object& page = scene.AddPage("trailerWorkshopPage", Say("shop.workshop"), "trailersPage");
  Bench bench(scene, trailers, page);
  trailers.contentAcc = bench.AddList("accessories", "star");
  PartObjects rims = bench.AddAxleLists("rims", "album", trailers.contentWheels);
  trailers.noUse.emplace_back(bench.LastTab());
  PartObjects hubcaps = bench.AddAxleLists("hubcaps", "adjust", trailers.contentCovers);
  trailers.noUse.emplace_back(bench.LastTab());
  trailers.contentSuspension = bench.AddList("suspension", "swap-vertical");
  bench.AddFinishes();
  // The selectors are copied into the handler because these local lists end with the function. The
  // truck's garage keeps its own in btnToggleAxis and btnToogleAxisCovers.
  OpenWith(page, trailers, [&trailers, rims, hubcaps] {
    trailers.SetTrailer();
    // Read only after SetTrailer. With no customTrailer the count is 0 and all selectors are
    // hidden; with three axles the first three show and the rest go.
    size_t axles = trailers.customTrailer ? trailers.customTrailer->axisWheels.size() : 0;
    for (size_t i = 0; i < rims.size(); ++i) {
      ShowAll({rims[i], hubcaps[i]}, i < axles);
      trailers.contentCovers[i]->SetActive(i == 0);
    }
  });
  return *bench.halfPrice;
}

void BuildTrailerBrowser(MenuScene& scene, TrailerManager& trailers) {
  // Both lists are filled in the order of TrailerDesigns(), since currentTrailerIndex is also used
  // below to look up the design's name.
  for (const TrailerDesign& design : TrailerDesigns()) {
    trailers.trailers.push_back(TrailerTemplate(design));
    trailers.Ghost.push_back(TrailerTwinTemplate(design));
  }
  trailers.truckManager = scene.trucks;
  // Across the yard, where a road train has room behind it.
  trailers.pivot = scene.showroom.pivot.AddChild("trailerPivot", {0, 0, -2}, Euler(0, 90, 0));
  trailers.pivotCam = trailers.pivot->AddChild("pivotCam", {0, 4, 0});

  Object& page = scene.AddPage("trailersPage", Say("workshop.trailers"));
  ui::Button& action = scene.AddAction("trailers", Say("workshop.trailers"), "truck-delivery");
  scene.Opens(action.onClick, page.name);
  action.onClick.Bind(trailers, &TrailerManager::InitializeTrailers);
  // The trailer goes when the home page returns, not when this page closes, because the trailer's
  // workshop still works on it.
  scene.home->Add<ActEnable>()._OnEnable.Bind(trailers, &TrailerManager::DestroyTrailer);
  // A trailer needs more room in the picture than a truck.
  VehicleCameraController& rig = scene.showroom.rig;
  action.onClick.Bind(rig, [&rig] { rig.mouseOrbit.distance = rig.mouseOrbit.maxDistance; });
  // Only a distance that is still exactly the maximum is reset; a zoom the player has changed
  // since is kept.
  scene.home->Add<ActEnable>()._OnEnable.Bind(rig, [&rig] {
    if (rig.mouseOrbit.distance == rig.mouseOrbit.maxDistance) rig.ResetZoom();
  });
  trailers.onShown.Bind(trailers, [&trailers] {
    trailers.instantiatedTrailer->Find("HitchHere")->SetActive(false);  // nobody is coming to fetch it
  });

  Object& bar = Panel(page, "Browser", 16);
  Pin(bar, {0.5f, 0}, {0, Style::kMargin}, 1000);
  Object& row = Row(bar);
  trailers.btnPrevious = IconButton(row, "btnPrevious", "chevron-left");
  ui::Label& name = Stretchy(Readout(row, "trailerName", 36));
  name.bold = true;
  name.align = ui::Align::Center;
  trailers.onShown.Bind(
      name, [&name, &trailers] { name.text = TrailerDesigns()[trailers.currentTrailerIndex].name; });
  trailers.btnNext = IconButton(row, "btnNext", "chevron-right");
  ui::Button& customise = TextButton(row, "customiseTrailer", Say("shop.workshop"), Tone::Primary, "wrench");
  scene.Opens(customise.onClick, "trailerWorkshopPage");
  // Coming back from the workshop, a fresh copy drops whatever was left in preview.
  page.Add<ActEnable>()._OnEnable.Bind(trailers, [&trailers] {
    // With no trailer there is nothing to replace; a visit from home gets its trailer from
    // InitializeTrailers.
    if (trailers.instantiatedTrailer) trailers.InstantiateTrailer();
  });
}

}  // namespace

// One object carries both workshops and RAUnlockCustom, which refers to both. The workshop
// builders return the half-price buttons, so the clicks for the advertisement are bound last, next
// to the handler with which Bench closes its dialog.
void BuildWorkshopPages(MenuScene& scene) {
  Object& root = Object::Create("Workshop");
  auto& ads = root.Add<RAUnlockCustom>();
  ads.truckGarage = root.Add<TruckGarage>();
  ads.trailerGarage = root.Add<TrailerManager>();
  BuildTrailerBrowser(scene, *ads.trailerGarage);
  ads.buttonTruck = BuildTruckWorkshop(scene, *ads.truckGarage);
  ads.buttonTrailer = BuildTrailerWorkshop(scene, *ads.trailerGarage);
  ads.buttonTruck->onClick.Bind(ads, &RAUnlockCustom::ShowRewardedTruckOficina);
  ads.buttonTrailer->onClick.Bind(ads, &RAUnlockCustom::ShowRewardedTrailerOficina);
}

}  // namespace korvo
