// What the binding screen does; how it is built is in GamepadBindUILayout.cpp.
#include "controls/GamepadBindUI.h"

#include <utility>

#include "platform/core/DataFile.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/Device.h"
#include "platform/storage/Store.h"
#include "platform/ui/Shortcut.h"
#include "shell/language/LanguageApplier.h"

namespace korvo {
namespace {

constexpr double kCheckPeriod = 0.3;  ///< s
/// A second click sooner than this is a double click, not a wish to clear the slot.
constexpr double kClearDelay = 0.35;  ///< s
constexpr std::string_view GERADOS[] = {"Janela", "Titulo", "Rodape", "ToggleGamepad", "Scroll", "ScrollBar"};

// Hidden at once, whenever the destruction itself takes effect.
void Discard(Object& object) {
  object.SetActive(false);
  object.Destroy();
}

}  // namespace

// The running LanguageApplier comes first, then the stored choice, then the device's language.
// Only the start of the code counts: "pt-BR" gives "pt", and "fr" falls back to "en".
std::string GamepadBindUI::Idioma() {
  std::string language = LanguageApplier::Instance ? LanguageApplier::Current() : "";
  if (language.empty()) language = Store::GetString(LanguageApplier::PlayerPrefKey, Device::Language());
  language = Text::Lower(language);
  return language.starts_with("pt") ? "pt" : language.starts_with("es") ? "es" : "en";
}

std::string GamepadBindUI::T(const char* pt, const char* en, const char* es) {
  const std::string language = Idioma();
  return language == "pt" ? pt : language == "es" ? es : en;
}

std::string GamepadBindUI::NomeAcao(const AcaoInput& action) {
  // Read once, on the first call. A name found here wins over the action's own, and the id is the
  // last resort.
  static const DataNode NOMES = DataNode::Load("actions.json");
  if (NOMES.Has(action.id)) return NOMES[action.id][Idioma()].Text();
  return action.nome.empty() ? action.id : action.nome;
}

GamepadInput* GamepadBindUI::GI() {
  return GamepadInput::I ? GamepadInput::I.Get() : Object::FindFirst<GamepadInput>();
}

void GamepadBindUI::Abrir() {
  Garantir();
  SetOpen(true);
}

void GamepadBindUI::Fechar() { SetOpen(false); }

void GamepadBindUI::AlternarGamepad() {
  if (GI()) GI()->AlternarGamepad();
  Atualizar();
}

void GamepadBindUI::AutoConfigurar() {
  if (GI()) GI()->AutoConfigurar();
}

void GamepadBindUI::LimparTudo() {
  if (GI()) GI()->LimparTudo();
}

void GamepadBindUI::OnStart() {
  // Content that is already set is thrown away with its generated surroundings and built afresh.
  conteudo ? RemontarInterno(true) : Garantir();
  SetOpen(!comecarFechado);
}

void GamepadBindUI::OnFrame() {
  // A panel switched off elsewhere still gets through here once, because estadoAnterior is still
  // true; SetOpen then gives the input back to the truck.
  if ((!Aberto() && !estadoAnterior) || !GI()) return;
  if (Aberto() != estadoAnterior) return SetOpen(Aberto());  // something else switched the panel
  // Escape clears the slot of a capture, so it closes the screen only when no capture ran in this frame
  // or the last.
  bool capturando = GI()->Capturando();
  bool capturava = std::exchange(capturavaAntes, capturando);
  if (capturando) return Atualizar();
  if (const auto* janela = painel->Get<ui::Rect>();
      !capturava && janela && ui::TakeShortcut("Escape", *janela))
    return Fechar();
  if (Time::RealNow() <= proximaChecagem) return;
  proximaChecagem = Time::RealNow() + kCheckPeriod;
  // A new language also changes the header and footer, so the whole window is rebuilt; a change of
  // mode replaces just the rows.
  if (Idioma() != idiomaAtual) return Remontar();
  if (GI()->Automatico() != modoAuto) Montar();
  Atualizar();
}

void GamepadBindUI::SetOpen(bool open) {
  if (painel) painel->SetActive(open);
  if (painelBackground) painelBackground->SetActive(open);
  if (open) {
    montado&& Idioma() != idiomaAtual ? Remontar() : Montar();
    Atualizar();
  }
  // Comes last and records the new state, which OnFrame compares with the panel to notice a switch
  // made elsewhere.
  Bloquear(open);
}

void GamepadBindUI::Bloquear(bool block) {
  GamepadInput* core = GI();
  if (!core) return;
  // Removed before it is added, so that opening twice leaves one subscription.
  core->AoMudarBind.Remove(this);
  if (block) core->AoMudarBind.Add(this, &GamepadBindUI::Atualizar);
  // A capture must not outlive the screen, or the next key pressed while driving would be bound.
  if (!block && core->Capturando()) core->CancelarCaptura();
  core->SetBloqueado(block);
  estadoAnterior = block;
}

void GamepadBindUI::Garantir() {
  if (!montado && GI()) Montar();
}

// Builds the rows, and the screen around them if there is none yet. It can be repeated at will,
// since it first discards the rows of the last run.
void GamepadBindUI::Montar() {
  const GamepadInput* core = GI();
  if (!core) return Log::Warning("[BindUI] GamepadInput não encontrado na cena.");
  if (!conteudo) conteudo = GerarTela();
  PrepararContainer(*conteudo);
  Object& container = conteudo->Owner();
  // Applies to content set from outside; GerarTela has already set the root for its own.
  if (!painel) painel = container.Parent() ? container.Parent() : &container;
  for (Object* row : container.Children())
    if (row->name.starts_with("Linha_")) Discard(*row);
  linhas.clear();
  if (mostrarAjustes) CriarAjustes();
  for (const AcaoInput& action : core->acoes)
    if (!action.id.empty() && std::ranges::count(idsOcultos, action.id) == 0 && core->MostrarNaTela(action))
      linhas.push_back(CriarLinha(action));
  montado = true;
  modoAuto = core->Automatico();
  idiomaAtual = Idioma();
}

// Discards what was generated and builds it again. With `tudo` false the root stays and gets a new
// window; with true the generated canvas and root go too.
void GamepadBindUI::RemontarInterno(bool tudo) {
  if (conteudo)
    for (Object* row : conteudo->Owner().Children()) Discard(*row);
  if (painel)
    for (Object* child : painel->Children())
      if (std::ranges::count(GERADOS, child->name) > 0) Discard(*child);
  if (tudo) {
    if (Object* canvas = Owner().Find("CanvasBinds")) Discard(*canvas);
    if (painel && painel->name == "PainelBinds") Discard(*painel);
    painel = nullptr;
  }
  // Cleared so that Montar calls GerarTela again.
  conteudo = nullptr;
  toggleTexto = nullptr;
  Montar();
  Atualizar();
}

void GamepadBindUI::Atualizar() {
  const GamepadInput* core = GI();
  if (!core) return;
  if (toggleTexto) {
    std::string device = core->Conectado() ? core->NomeDispositivo()
                                           : T("nenhum conectado", "none connected", "ninguno conectado");
    toggleTexto->text =
        T("Usar Controle", "Use Gamepad", "Usar Mando") + ":  " +
        (core->usarGamepad ? T("LIGADO", "ON", "ACTIVADO") + "   (" + ui::Literal(device) + ")"
                           : T("DESLIGADO", "OFF", "DESACTIVADO"));
  }
  for (const Linha& row : linhas) {
    // Rows without labels are skipped.
    for (int slot = 0; slot < 2 && row.textos[0]; ++slot) {
      bool capturing = IsCapturing(row.id, slot);
      row.textos[slot]->text =
          capturing ? T("Aperte... (toque = limpar)", "Press... (tap = clear)", "Pulsa... (toca = borrar)")
                    : core->BindTexto(row.id, slot);
      row.fundos[slot]->color = capturing ? corCapturando : corBotao;
    }
  }
}

// Needs a core: callers check GI() first.
bool GamepadBindUI::IsCapturing(const std::string& id, int slot) const {
  return GI()->CapturaId() == id && GI()->CapturaSlot() == slot;
}

// The first click starts a capture. A second one on the same slot clears it if the capture has run
// longer than kClearDelay: after 1 s the slot is emptied, after 0.2 s the capture just starts
// again.
void GamepadBindUI::Clique(const std::string& id, int slot) {
  GamepadInput* core = GI();
  if (!core) return;
  if (IsCapturing(id, slot) && core->TempoCapturando() > kClearDelay) {
    core->CancelarCaptura();
    core->Limpar(id, slot);
  } else {
    core->IniciarCaptura(id, slot);
    // Without focus on the clicked slot, the key pressed for binding does not also work that
    // button.
    ui::Focus::Set(nullptr);
  }
  Atualizar();
}

}  // namespace korvo
