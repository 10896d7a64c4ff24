/*
 * Builds the options page with its button in the menu: the settings panel on the left, and beside
 * it the language flags and the links that the configuration names.
 */
#include "content/scenes/MenuScene.h"
#include "content/screens/OptionsPanel.h"
#include "platform/storage/Config.h"
#include "shell/menu/AboutLabels.h"

namespace korvo {

using namespace Widgets;

void BuildOptionsPage(MenuScene& scene) {
  Object& page = scene.AddPage("optionsPage", Say("options"));
  scene.Opens(scene.AddAction("options", Say("options"), "settings").onClick, page.name);
  Object& panel = Panel(page, "Options", 36);
  RectOf(panel).Place({0, 1}, {Style::kMargin, -kMenuHeaderHeight}, {1200, 860});
  OptionsPanel options(panel);

  Object& side = Panel(page, "Language", 28);
  // The panel before it is 1200 wide, so 1220 leaves a gap of 20.
  Pin(side, {0, 1}, {Style::kMargin + 1220, -kMenuHeaderHeight}, 620);
  Paragraph(side, Say("options.language")).bold = true;
  AddLanguageSwitch(side, 168, nullptr);

  // Whoever hosts a community can name its pages in the settings.
  auto& social = side.Add<Social>();
  for (std::string link : {"linkSite", "linkCommunity", "linkTerms"}) {
    // A link that is not configured gets no button.
    if (Config::Text(link).empty()) continue;
    // The name is captured by value, since the loop's copy is gone by the time of a click.
    TextButton(side, link, Say("options." + link), Tone::Plain, "web").onClick.Bind(social, [&social, link] {
      social.AbriLink(Config::Text(link));
    });
  }
}

}  // namespace korvo
