/*
 * Builds the first page of the menu: a column with the start buttons, the actions and the music, a
 * picture slider in the corner, and the version label that opens a hidden panel. BuildHomePage
 * sets scene.home before it calls AddStart and AddVersion, since both read it. AddStart also makes
 * the lobby page and leaves it in scene.lobby, where BuildLobbyPage picks it up, so this page has
 * to be built before the lobby's contents.
 */
#include "content/art/Illustrations.h"
#include "content/scenes/MenuScene.h"
#include "content/screens/Branding.h"
#include "content/sounds/Sounds.h"
#include "platform/storage/Config.h"
#include "platform/ui/Font.h"
#include "shell/language/LanguageApplier.h"
#include "shell/menu/AboutLabels.h"
#include "shell/menu/ImageSliderController.h"
#include "shell/menu/LoadMode.h"
#include "shell/menu/MenuManager.h"
#include "shell/menu/MenuMusicPlaylist.h"
#include "shell/profile/DinheiroGravadores.h"
#include "shell/trucks/TruckManager.h"
#include "shell/widgets/ScreenEffects.h"

namespace korvo {

using namespace Widgets;

namespace {

void AddStart(MenuScene& scene, Object& column) {
  auto& mode = scene.screen.Add<LoadMode>();
  Object& modes = Row(column, 10);
  mode.offline = Stretchy(Size(TextButton(modes, "offline", "Offline"), -1, 60));
  mode.online = Stretchy(Size(TextButton(modes, "online", "Online"), -1, 60));
  mode._modoTM = Readout(column, "_modoTM", Style::kNoteSize, Style::kMuted);
  mode._modoTM->align = ui::Align::Center;
  mode.iniciar = Size(TextButton(column, "iniciar", Say("menu.play"), Tone::Primary, "play"), -1, 100);
  mode.iniciar->Owner().GetInChildren<ui::Label>()->fontSize = 36;
  mode._offlineUI = scene.home;
  // One new page goes to two places: LoadMode holds it as the online side, and scene.lobby keeps
  // it for the code that fills it.
  mode._onlineUI = scene.lobby = scene.AddPage("Lobby", Say("menu.lobby"));
  scene.language.onApplied.Bind(mode, &LoadMode::UpdateText);

  auto& tabs = modes.Add<ColorButton>();
  tabs.normalText = Style::kMuted;
  tabs.selectedText = Style::kAccent;
  // Images and texts are added in the same order, so index 0 is offline and index 1 is online in
  // both lists.
  for (ui::Button* tab : {mode.offline, mode.online}) {
    tabs.imgs.emplace_back(tab->Background());
    tabs.texts.emplace_back(tab->Owner().GetInChildren<ui::Label>());
    // The tab is captured by value because the loop variable is gone by the time of a click; tabs
    // refers to the component, which lives on with the row.
    tab->onClick.Bind(tabs, [&tabs, tab] { tabs.Button(tab->Background()); });
  }
}

void AddPictureSlider(Object& page) {
  constexpr Vec2 kSize{448, 252};
  Object& frame = Backdrop(page, "Slides", Style::kBackdrop);
  RectOf(frame).Place({1, 0}, {-Style::kMargin, Style::kMargin}, kSize);
  // The slides lie side by side and run past the frame, so the mask hides those beside the current
  // one.
  frame.Add<ui::Mask>();
  auto& slider = frame.Add<ImageSliderController>();
  // Must equal the distance between slides, which are placed at multiples of kSize.x below.
  slider.imageWidth = kSize.x;
  slider.timeBetweenSlides = 5;
  slider.activeColor = Style::kAccent;
  slider.imagesContainer = ui::AddRect(frame, "imagesContainer").Place({0, 0}, {}, kSize);
  Object& bars = Row(frame, 8, "Paginator");
  Pin(bars, {0.5f, 1}, {0, -12});

  // The texts decide how many slides there are: one more key with this prefix adds a picture and a
  // bar, with no change here.
  std::vector<Words> captions = SayAll("menu.slide.");
  slider.totalImages = static_cast<int>(captions.size());
  for (int i = 0; i < slider.totalImages; ++i) {
    // Four moods are used in turn, so the fifth slide (i = 4) has mood 0 again.
    Object& slide = Illustration(slider.imagesContainer->Owner(), "Slide",
                                 Illustrations::Landscape(Illustrations::Mood(i % 4)), kSize)
                        .Owner();
    // Slide i starts i widths from the left: the third one (i = 2) at 896.
    RectOf(slide).Place({0, 0}, {kSize.x * i, 0}, kSize);
    Shade(slide, 90);
    ui::Label& caption = Readout(slide, "Caption", Style::kNoteSize);
    // Goes through Caption, not a plain assignment to the text, so that it follows the language.
    Caption(caption, captions[i]);
    RectOf(caption).Place({0, 0}, {18, 10}, {kSize.x - 36, 32});
    // One bar for each slide, in the same order, so a slide and its bar share an index.
    slider.paginatorBars.emplace_back(Size(Round(ui::AddRect(bars, "Bar").Owner(), kWhite, 3), 36, 6));
  }
}

void AddMusic(MenuScene& scene, Object& row) {
  Object& player = Object::Create("MenuMusic");
  auto& playlist = player.Add<MenuMusicPlaylist>();
  playlist.audioSource = player.Add<AudioSource>();
  playlist.audioSource->volume = 0.6f;
  playlist.musicas = Sounds::MenuMusic();
  playlist.soundOnSprite = Font::Icon("volume-high");
  playlist.soundOffSprite = Font::Icon("volume-off");

  // Makes an icon in the row into a button. The object takes the given name in place of the icon's
  // own, and the image is made a pointer target so that it can receive the click.
  auto key = [&](const char* name, const char* icon) -> ui::Button& {
    ui::Image& image = Icon(row, icon, 44);
    image.Owner().name = name;
    image.pointerTarget = true;
    return Clickable(image.Owner());
  };
  playlist.toggleButton = key("toggleButton", "volume-high");
  key("previousMusic", "skip-previous").onClick.Bind(playlist, &MenuMusicPlaylist::Anterior);
  key("nextMusic", "skip-next").onClick.Bind(playlist, &MenuMusicPlaylist::Proxima);
  ui::Label& title = Stretchy(Readout(row, "nomeMusica", Style::kNoteSize, Style::kMuted));
  playlist.nomeMusica.Bind(title, [&title](const std::string& name) { title.text = name; });

  ui::Button& quit = IconButton(row, "quit", "power", 60, Style::kCard);
  quit.onClick.Bind(scene.pages, &MenuManager::Sair);
}

/// The version label is the hidden panel's trigger.
void AddVersion(MenuScene& scene) {
  ui::Label& version = Readout(*scene.home, "Versao", Style::kNoteSize);
  version.shadow = version.pointerTarget = true;
  RectOf(version).Place({0, 0}, {520, Style::kMargin}, {140, 36});
  version.Owner().Add<DisplayVersion>().Versao = version;
  auto& trigger = version.Owner().Add<ui::Button>();
  // Left out of navigation and stripped of its tints, so the label does not look or act like a
  // button until it is clicked.
  trigger.navigable = false;
  trigger.tints.reset();

  auto& money = scene.screen.Add<DinheiroGravadores>();
  DialogParts panel = Dialog(scene.screen, "painelMoney", Say("menu.code"));
  money.painelMoney = panel.root;
  money.Key = Config::Text("moneyPanelKey");
  money.Valor = 500000;
  money.Field = Field(panel.body, "Field", Say("menu.code"));
  trigger.onClick.Bind(money, &DinheiroGravadores::Click);
  Object& buttons = Row(panel.body);
  ui::Button& close = Stretchy(TextButton(buttons, "closeMoney", Say("close")));
  Hides(close.onClick, panel.root);
  // Escape presses the close button, so it takes the same path as a click and hides the panel.
  Shortcut(close, "Escape");
  Stretchy(TextButton(buttons, "confirmMoney", Say("confirm"), Tone::Primary))
      .onClick.Bind(money, &DinheiroGravadores::MoneyDev);
}

}  // namespace

void BuildHomePage(MenuScene& scene) {
  Object& page = Layer(Layer(scene.menu, "Pages"), "Home");
  scene.home = page;
  scene.pages.menus.emplace_back(page);
  // The start page is chosen by name; taking it from the page itself keeps the two equal if the
  // page is renamed.
  scene.pages.startMenu = page.name;
  Pin(Logo(page, 96), {0, 1}, {Style::kMargin, -Style::kMargin});

  Object& column = Panel(page, "Main", 24);
  column.Get<ui::Stack>()->spacing = 12;
  Pin(column, {0, 0}, Vec2(Style::kMargin), 450);
  // The column stacks its children in the order they are made, so these three calls also fix the
  // order on screen: start, actions, music.
  AddStart(scene, column);
  scene.actions = Column(column, 10, "Actions");
  AddMusic(scene, Row(column, 12, "Music"));
  AddPictureSlider(page);
  AddVersion(scene);

  // Browsing moves the truck that the world would spawn, so every way back here puts it right.
  page.Add<ActEnable>()._OnEnable.Bind(scene.trucks, &TruckManager::InstantiateSelectedTruck);
}

}  // namespace korvo
