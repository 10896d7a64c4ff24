/*
 * Builds the three dialogs of the first run, for language, terms and nickname, and hands their
 * roots and controls to Contract, which gets the menu as well. The row of flags is shared with the
 * options page. BuildOnboarding looks up SetNome on the screen, so BuildProfile, which adds it,
 * must have run before.
 */
#include "content/art/Illustrations.h"
#include "content/scenes/MenuScene.h"
#include "content/screens/Branding.h"
#include "platform/storage/Config.h"
#include "shell/language/LanguageSwitch.h"
#include "shell/profile/SetNome.h"
#include "shell/startup/Contract.h"

namespace korvo {

using namespace Widgets;

namespace {

// The look shared by the three steps: a titled dialog whose backdrop is 30% opaque, with the logo
// in the top left corner.
DialogParts Step(Object& screen, const char* name, const char* title, float width) {
  DialogParts step = Dialog(screen, name, Say(title), width);
  step.root.Get<ui::Image>()->color.a = 0.3f;
  Pin(Logo(step.root, 96), {0, 1}, {Style::kMargin, -Style::kMargin});
  return step;
}

}  // namespace

// The panel may be null, as on the options page, where there is no first-run dialog around the
// flags.
void AddLanguageSwitch(Object& parent, float flagWidth, Object* firstRunPanel) {
  Object& row = Row(parent, 28, "Languages");
  row.Get<ui::Stack>()->align = ui::Align::Top;
  // Room for the names, which belong to the flags and hang below them.
  row.Get<ui::Stack>()->padding.bottom = 52;
  auto& languages = row.Add<LanguageSwitch>();
  languages.painelIDIOMA = firstRunPanel;
  const char* names[] = {"Português", "English", "Español"};
  // The index ties together the name, the flag and the button, so the three must keep one order:
  // Portuguese, English, Spanish.
  for (int i = 0; i < 3; ++i) {
    // Flags are 3 to 2: a width of 252 gives a height of 168.
    ui::Image& flag = Illustration(row, names[i], Illustrations::Flag(i), {flagWidth, flagWidth * 2 / 3});
    flag.pointerTarget = true;
    languages.buttons[i] = Clickable(flag.Owner());
    ui::Label& name = Paragraph(flag.Owner(), names[i], 28);
    name.align = ui::Align::Center;
    RectOf(name).Place({0.5f, 0}, {0, -50}, {flagWidth + 20, 44});
  }
}

void BuildOnboarding(MenuScene& scene) {
  auto& contract = scene.screen.Add<Contract>();
  contract.Menu = scene.menu;

  DialogParts language = Step(scene.screen, "idioma", "start.language", 920);
  contract.idioma = language.root;
  AddLanguageSwitch(language.body, 252, &language.root);
  contract.confirmarIdioma = TextButton(language.body, "confirmarIdioma", Say("continue"), Tone::Primary);

  DialogParts terms = Step(scene.screen, "painelContrato", "start.terms", 1080);
  contract.painelContrato = terms.root;
  Paragraph(Panel(terms.body, "Terms", 28, Style::kWell), Say("start.terms.text"), 26);
  // The full terms, where whoever publishes the game has put them online.
  if (std::string page = Config::Text("linkTerms"); !page.empty())
    TextButton(terms.body, "linkTerms", Say("start.terms.link"), Tone::Plain, "web")
        .onClick.Bind(contract, [&contract, page] { contract.AbriLink(page); });
  contract.aceitarTermos = Switch(terms.body, "aceitarTermos", Say("start.terms.accept"));
  contract.confirmarTermos = TextButton(terms.body, "confirmarTermos", Say("continue"), Tone::Primary);

  DialogParts nickname = Step(scene.screen, "nome", "start.nickname", 860);
  contract.nome = nickname.root;
  Note(nickname.body, Say("start.nickname.note"));
  contract.campoNome = Field(nickname.body, "campoNome", Say("profile.nickname"));
  contract.confirmarNome = TextButton(nickname.body, "confirmarNome", Say("start.go"), Tone::Primary);
  contract.confirmarNome->onClick.Bind(contract, &Contract::AbrirMenu);
  // Enter in the field skips the button, and so the button's interactable state too; the check for
  // an empty name is therefore repeated here.
  contract.campoNome->onSubmit.Bind(contract, [&contract](const std::string& text) {
    if (!text.empty()) contract.AbrirMenu();
  });
  // The field may come back filled in, after a restart on this step.
  contract.After(0.1,
                 [&contract] { contract.confirmarNome->interactable = !contract.campoNome->Text().empty(); });
  scene.screen.Get<SetNome>()->inputFieldContract = contract.campoNome;
}

}  // namespace korvo
