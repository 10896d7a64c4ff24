/*
 * Builds the first screen: a backdrop with two panels over it, one for the logo and one for
 * loading. Both panels are made fully transparent and handed to Welcome, along with the bar, the
 * text and the messages it shows. There is one list of messages for a first run and a shorter one
 * for a returning player, and "Menu" is the scene named to follow.
 */
#include "content/art/Illustrations.h"
#include "content/scenes/Scenes.h"
#include "content/screens/Branding.h"
#include "shell/startup/Welcome.h"

namespace korvo {

using namespace Widgets;

namespace {

Object& FadingPanel(Object& screen, const char* name) {
  Object& panel = Layer(screen, name);
  // Invisible but still active, so a fade only has to raise the alpha.
  panel.Add<ui::Group>().alpha = 0;
  return panel;
}

void BuildLoadingPanel(Object& panel, Welcome& welcome) {
  Wallpaper(panel, Illustrations::Landscape(Illustrations::Mood::Sunset));
  Shade(panel, 260);
  Pin(Logo(panel, 130), {0.5f, 1}, {0, -70});

  Object& track = ui::AddRect(panel, "Track").Place({0.5f, 0}, {0, 50}, {Welcome::kBarWidth, 14}).Owner();
  Round(track, kWhite.WithAlpha(0.2f), 7);
  // Starts with no width at the left end of the track, whose full length is `Welcome::kBarWidth`.
  welcome.loadBar = ui::AddRect(track, "loadBar").Place({0, 0.5f}, {}, {0, 14});
  Round(welcome.loadBar->Owner(), Style::kAccent, 7);
  welcome.loadingText = Readout(panel, "loadingText");
  RectOf(*welcome.loadingText).Place({0.5f, 0}, {0, 78}, {Welcome::kBarWidth, 44});
}

}  // namespace

void BuildSplashScene() {
  AddLanguage();
  AddKeptObjects();
  Object& screen = Screen("Splash");
  Backdrop(screen, "Backdrop", Style::kBackdrop);
  auto& welcome = screen.Add<Welcome>();
  welcome.nomeDaCena = "Menu";
  welcome.fadeDuration = 0.6f;
  welcome.logoDisplayTime = 1.2f;
  welcome.firstTimeLoadingMessages = {
      {"", 2, true}, {Say("splash.roads").Now(), 1}, {Say("splash.engine").Now(), 1}};
  welcome.returningLoadingMessages = {{Say("splash.back").Now(), 0.7f}, {Say("splash.engine").Now(), 0.7f}};

  welcome.painelLogo = FadingPanel(screen, "painelLogo");
  Pin(Logo(*welcome.painelLogo, 220), {0.5f, 0.5f}, {});
  welcome.painelLoad = FadingPanel(screen, "painelLoad");
  BuildLoadingPanel(*welcome.painelLoad, welcome);
}

}  // namespace korvo
