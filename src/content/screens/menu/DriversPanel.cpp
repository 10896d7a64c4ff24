#include "content/scenes/MenuScene.h"
#include "drivers/MotoristaNotificacoes.h"
#include "drivers/RAMotorista.h"
#include "drivers/panel/MotoristaUI.h"
#include "platform/ui/Shapes.h"
#include "shell/language/TraducaoNomes.h"

namespace korvo {

using namespace Widgets;

namespace {

void AddCompany() {
  // Alone on its object: on every return to the menu the new one destroys itself, object and all.
  auto& manager = Object::Create("Company").Add<MotoristaManager>();
  // A name that reads the same in another language would count as untranslated, and be asked for online.
  for (const TraducaoNomes::Entrada& name : TraducaoNomes::Atual()->Entradas())
    if (name.en == name.pt || name.es == name.pt) manager.traducoes.push_back({name.pt, name.en, name.es});

  Object& services = Object::Create("CompanyServices");
  services.Add<RAMotorista>();
  services.Add<MotoristaNotificacoes>();
}

void AddBadge(MotoristaUI& panel, Object& button) {
  Object& badge = Layer(button, "badgeMenu");
  RectOf(badge).Place({1, 0.5f}, {-16, 0}, {52, 40});
  Round(badge, Style::kAccent, 20).pointerTarget = false;
  ui::Label& count = Readout(badge, "textoBadgeMenu", Style::kNoteSize, Style::kOnAccent);
  count.bold = true;
  count.align = ui::Align::Center;
  RectOf(count).Stretch();
  badge.SetActive(false);
  panel.badgeMenu = badge;
  panel.textoBadgeMenu = count;
}

}  // namespace

void BuildDriversPanel(MenuScene& scene) {
  AddCompany();
  // Always active, because its toast also shows the shop's refusals.
  auto& panel = Object::Create("DriversScreen").Add<MotoristaUI>();
  panel.spriteArredondado = ui::RoundedRect(14);
  // In the colours of every other screen.
  panel.corFundo = panel.corPainelModal = Style::kPanel;
  panel.corCard = Style::kCard;
  panel.corNeutro = Style::kButton;
  panel.corDestaque = Style::kAccent;
  panel.corVermelho = Style::kDanger;
  panel.corTexto = Style::kText;
  panel.corTextoSec = Style::kMuted;
  panel.corEscurecerFundo = Style::kDim;
  panel.criarBotaoAbrir = false;  // the profile card has that corner
  panel.Construir();
  Shortcut(*panel.btnFechar, "Escape");
  Shortcut(*panel.btnFecharModal, "Escape");

  ui::Button& open = scene.AddAction("drivers", Say("menu.drivers"), "account-multiple");
  open.onClick.Bind(panel, &MotoristaUI::Abrir);
  AddBadge(panel, open.Owner());
}

}  // namespace korvo
