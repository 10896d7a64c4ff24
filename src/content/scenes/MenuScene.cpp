/*
 * Assembles the menu scene around one `MenuScene` value, which the page builders receive in turn
 * and extend. Pages are siblings of the home page, and MenuManager opens them by name; AddPage,
 * Opens and AddAction are the shared tools for that. The struct itself is a local that ends with
 * BuildMenuScene, so handlers that run later may hold on to the objects it refers to but not to
 * the struct.
 */
#include "content/scenes/MenuScene.h"

#include "content/online/Online.h"
#include "content/scenes/Scenes.h"
#include "content/screens/Branding.h"
#include "content/world/Life.h"
#include "platform/render/Light.h"
#include "platform/storage/Config.h"
#include "shell/ads/AdBanner.h"
#include "shell/ads/AdManager.h"
#include "shell/ads/Interstitials.h"
#include "shell/menu/GerenciadorAvaliacao.h"
#include "shell/menu/MenuManager.h"
#include "shell/settings/ConvertOldData.h"
#include "shell/settings/LoadSettingsMenu.h"
#include "shell/settings/Options.h"
#include "shell/trucks/TruckManager.h"
#include "shell/widgets/ScreenEffects.h"

namespace korvo {

using namespace Widgets;

namespace {

// Runs after the home page exists, because the banner and its handlers are added to `scene.home`.
void AddServices(MenuScene& scene) {
  Object& services = Object::Create("Services");
  services.Add<ConvertOldData>();
  auto& settings = services.Add<LoadSettingsMenu>();
  settings._grafico = Options::Get().graficos;
  settings._renderScale = Options::Get().renderScale;
  settings._sombras = Options::Get().sombras;
  settings.mainLight = scene.showroom.sun;
  AddKeptObjects();

  Object::Create("Review").Add<GerenciadorAvaliacao>();
  scene.menu.Add<GatilhoAvaliacaoMenu>();

  services.Add<AdManager>().disableAds = Config::Text("adProvider") == "off";
  // The banner keeps to the first page, which has room for it.
  auto& banner = scene.home->Add<AdBanner>();
  auto& shown = scene.home->Add<ActEnable>();
  // The assignment inside the call keeps `visible` in step with what ShowBanner is told.
  shown._OnEnable.Bind(banner, [&banner] { banner.ShowBanner(banner.visible = true); });
  shown._OnDisable.Bind(banner, [&banner] { banner.ShowBanner(banner.visible = false); });
  // Nobody is greeted with an ad: only a return to the menu brings one.
  if (static bool visited = false; std::exchange(visited, true)) services.Add<InterTrocaCena>();
}

}  // namespace

// Needs `home` to be set, since the new page goes under the same parent. The page starts inactive
// and is listed in `pages.menus`, where FrameMenuPages later finds it.
Object& MenuScene::AddPage(const std::string& name, const Words& title, const std::string& back) {
  Object& page = Layer(*home->Parent(), name);
  page.SetActive(false);
  pages.menus.emplace_back(page);
  Object& header = Row(page, 28, "Header");
  Pin(header, {0, 1}, {Style::kMargin, -Style::kMargin});
  ui::Button& leave = IconButton(header, "back", "arrow-left", 84, Style::kPanel);
  Opens(leave.onClick, back);
  Shortcut(leave, "Escape");
  Title(header, title).shadow = true;
  return page;
}

// Captures the manager by reference and the name by copy. Capturing `this` or the parameter would
// leave the handler with a dangling reference once building is over.
void MenuScene::Opens(Event<>& event, const std::string& page) {
  event.Bind(pages, [&pages = pages, page] { pages.OpenMenu(page); });
}

// Needs `actions`, the home page's column, to be set.
ui::Button& MenuScene::AddAction(std::string name, const Words& caption, std::string_view icon) {
  ui::Button& button = TextButton(*actions, std::move(name), caption, Tone::Plain, icon);
  button.Background()->color = Style::kCard;
  auto& row = *button.Get<ui::Stack>();
  row.align = ui::Align::Left;
  row.spacing = 22;
  return Size(button, -1, 68);
}

void BuildMenuScene() {
  LanguageApplier& language = AddLanguage();
  Object& screen = Screen("MenuScreen");
  Object& menu = Layer(screen, "Menu");
  menu.SetActive(false);
  Shade(menu, 220, true);
  MenuScene scene{language, BuildShowroom(),           screen,
                  menu,     screen.Add<MenuManager>(), Object::Create("Trucks").Add<TruckManager>()};

  BuildOnlineConnection(scene);
  BuildHomePage(scene);
  BuildLobbyPage(scene);
  BuildShopPages(scene);
  BuildWorkshopPages(scene);
  BuildDriversPanel(scene);
  BuildMenuWalk(scene);
  BuildGiftReward(scene);
  BuildOptionsPage(scene);
  BuildProfile(scene);
  BuildOnboarding(scene);
  AddServices(scene);
  // Last, because it visits the pages that the calls above have added.
  FrameMenuPages(scene);
}

}  // namespace korvo
