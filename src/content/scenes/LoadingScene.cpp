/*
 * Builds the screen shown while the game loads: a wallpaper with four landscapes to pick from, and
 * a strip along the bottom with a blinking lamp, a tip, the loading caption and a spinner. The
 * components on the screen object do the work; this code only hands them their widgets and texts.
 */
#include "content/art/Illustrations.h"
#include "content/scenes/Scenes.h"
#include "content/screens/Branding.h"
#include "shell/language/LanguageApplier.h"
#include "shell/startup/LoadGame.h"
#include "shell/startup/LoadingScreenPicks.h"
#include "shell/widgets/ScreenEffects.h"

namespace korvo {

using namespace Widgets;

void BuildLoadingScene() {
  LanguageApplier& language = AddLanguage();
  Object& screen = Screen("Loading");
  screen.Add<LoadGame>().WaitSeconds = 2.5f;

  auto& pictures = screen.Add<KorvoImages>();
  pictures.image = Wallpaper(screen, nullptr);
  using enum Illustrations::Mood;
  for (auto mood : {Morning, Noon, Sunset, Night}) pictures.sprites.push_back(Illustrations::Landscape(mood));
  Shade(screen, 320);

  Object& strip = Row(screen, 28);
  RectOf(strip).Place({0.5f, 0}, {0, 40}, {1760, 100});
  auto& blink = screen.Add<PiscarImage>();
  blink.image = Icon(strip, "lightbulb-outline", 56, Style::kAccent);
  blink.velocidade = 1.2f;
  auto& tips = screen.Add<KorvoTips>();
  tips.languageApplier = language;
  tips.Text = Stretchy(Paragraph(strip, {}));
  // The three lists grow together, so one index means the same tip in Portuguese, English and
  // Spanish.
  for (const Words& tip : SayAll("tip.")) {
    tips.TipsPT.push_back(tip.pt);
    tips.TipsEN.push_back(tip.en);
    tips.TipsES.push_back(tip.es);
  }
  Paragraph(strip, Say("loading"), Style::kTextSize, Style::kMuted);
  Spinner(strip, 52);
}

}  // namespace korvo
