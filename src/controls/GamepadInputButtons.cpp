// Linking actions to the screen's buttons, pressing them, and the binding screen's hold on both.
#include "controls/AceleradorInputProvider.h"
#include "controls/ButtonPressing.h"
#include "controls/GamepadBindUI.h"
#include "controls/GamepadInput.h"
#include "controls/TouchDrivingInput.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "vehicle/onfoot/SetPlayer.h"

namespace korvo {
namespace {

using G = GamepadInput;

constexpr double kRelinkPeriod = 3;  ///< s

struct ActionButtons {
  G::Id action;
  std::vector<const Component*> buttons;  ///< in order of preference; the first two that exist are linked
};

/// Every action that has screen buttons.
constexpr G::Id CAMPOS_UI[] = {G::SOBE,        G::DESCE,       G::FREIO_MAO, G::FREIO_MOTOR, G::SETA_E,
                               G::SETA_D,      G::ALERTA,      G::BUZINA,    G::MOTOR,       G::FAROL,
                               G::PISCA_FAROL, G::BARRA_LIMPA, G::CAMERA,    G::CARRETA,     G::ENTRAR_SAIR};

// Buttons that the screen lacks may stay null here, as Link passes over them. With three horn
// buttons present, hornButton and hornButton2 are linked and hornButton1 is left out.
std::vector<ActionButtons> ButtonsOf(const TouchDrivingInput& screen) {
  return {{G::SOBE, {screen.shiftUpButton}},
          {G::DESCE, {screen.shiftDownButton}},
          {G::FREIO_MAO, {screen.handbrakeButton}},
          {G::FREIO_MOTOR, {screen.enginebrakeButton}},
          {G::SETA_E, {screen.leftBlinkerButton}},
          {G::SETA_D, {screen.rightBlinkerButton}},
          {G::ALERTA, {screen.hazardLightsButton}},
          {G::BUZINA, {screen.hornButton, screen.hornButton2, screen.hornButton1}},
          {G::MOTOR, {screen.engineStartStopButton}},
          {G::FAROL, {screen.lowBeamLightsButton}},
          {G::PISCA_FAROL, {screen.flashLightsButton}},
          {G::BARRA_LIMPA, {screen.barraLimpaButton}},
          {G::CARRETA, {screen.trailerAttachDetachButton, screen.trailerAttachDetachButton1}}};
}

std::vector<ActionButtons> ButtonsOf(const TouchSceneInput& screen) {
  return {{G::CAMERA, {screen.changeCameraButton}}};
}

std::vector<ActionButtons> ButtonsOf(const SetPlayer& door) {
  return {{G::ENTRAR_SAIR, {door.entrar, door.sair}}};
}

// Gathers rows from every instance found, so the same action can turn up several times. Link
// decides what a later row may still add.
template <class Script>
void Collect(std::vector<ActionButtons>& rows) {
  for (const Script* script : Object::FindAll<Script>(Search::All))
    for (ActionButtons& row : ButtonsOf(*script)) rows.push_back(std::move(row));
}

// Names are compared exactly and an unknown one adds nothing. The order of the list matters,
// because earlier rows get the free slots first.
std::vector<ActionButtons> FindButtons(const std::vector<std::string>& scripts) {
  std::vector<ActionButtons> rows;
  for (const std::string& script : scripts) {
    if (script == "TouchDrivingInput") Collect<TouchDrivingInput>(rows);
    if (script == "TouchSceneInput") Collect<TouchSceneInput>(rows);
    if (script == "SetPlayer") Collect<SetPlayer>(rows);
  }
  return rows;
}

/// The number of links made.
int Link(AcaoInput& action, const std::vector<const Component*>& buttons) {
  // A row with one button may only fill the first slot. Without this, a second copy of the same
  // script would put its button into alvoUI2.
  if (action.alvoUI && buttons.size() < 2) return 0;
  int count = 0;
  for (const Component* button : buttons) {
    // Passing over buttons that are already linked lets the search be repeated without the same
    // button filling both slots.
    if (!button || &button->Owner() == action.alvoUI || &button->Owner() == action.alvoUI2) continue;
    // Picked anew for each button: the first slot while it is free, then the second. If hornButton
    // is missing, hornButton2 goes into alvoUI and hornButton1 into alvoUI2, and the count is 2.
    Ref<Object>& slot = action.alvoUI ? action.alvoUI2 : action.alvoUI;
    if (slot) break;
    slot = button->Owner();
    ++count;
  }
  return count;
}

// The cast gives null for a null component or one of another type, and the call then does nothing.
template <class T>
void CallNamed(Component* component, std::string_view name,
               std::initializer_list<std::pair<std::string_view, void (T::*)()>> methods) {
  if (auto* target = dynamic_cast<T*>(component))
    for (auto [methodName, method] : methods)
      if (methodName == name) (target->*method)();
}

}  // namespace

void GamepadInput::LigarNaUI(bool silencioso) {
  int count = 0;
  for (const ActionButtons& row : FindButtons(scriptsComBotoes))
    if (AcaoInput* action = Acao(row.action)) count += Link(*action, row.buttons);
  // A silent run still logs when it has linked something; only fruitless repeats are kept out of
  // the log.
  if (count == 0 && silencioso) return;
  const std::vector<std::string> idle = ActionsWithoutDestination();
  Log::Info("[Input] {} ações ligadas em botões da UI.{}", count,
            idle.empty() ? "" : "  SEM ALVO: " + Text::Join(idle, ", "));
}

void GamepadInput::RelinkIfDue() {
  if (Time::RealNow() <= proximaLigada) return;
  // Set before the search, so a button that never turns up costs one scan of the scene per period
  // and not one per frame.
  proximaLigada = Time::RealNow() + kRelinkPeriod;
  // Actions that the table lacks do not count as unlinked, or their absence would keep the search
  // going for good.
  auto unlinked = [this](Id id) { return Acao(id) && !TemDestino(*Acao(id)); };
  if (ligarNaUIAutomatico && std::ranges::any_of(CAMPOS_UI, unlinked)) LigarNaUI(true);
}

// Axes and pedals are read as values and need no button, so they always pass. The ids tested below
// are handled in code and depend on the screen, the camera switch or the gearbox being there.
bool GamepadInput::TemDestino(const AcaoInput& action) const {
  const Id id = action.id;
  if (action.alvoUI || !SemEvento(action) || action.tipo != TipoAcao::Botao) return true;
  if (id == MENU) return scene.telaBinds;
  if (id == CAMERA || id == CAM_RESET || id == ZOOM_MAIS || id == ZOOM_MENOS) return controlarCamera;
  return (id == DRIVE || id == NEUTRO || id == RE) && scene.cambioAuto;
}

std::vector<std::string> GamepadInput::ActionsWithoutDestination() const {
  std::vector<std::string> ids;
  for (const AcaoInput& action : acoes)
    if (!TemDestino(action)) ids.push_back(action.id);
  return ids;
}

void GamepadInput::WorkButtons(AcaoInput& action) const {
  if (!action.down && !action.up) return;
  const bool shifts = action.id == SOBE || action.id == DESCE;
  // With an automatic gearbox GamepadInputVeiculo reads these two actions itself to step between
  // R, N and D, so neither the buttons nor the callbacks run here.
  if (shifts && Automatico()) return;
  if (action.down) {
    // Gears and the camera are worked directly; their buttons would do it a second time.
    bool direct = shifts || (action.id == CAMERA && controlarCamera && trocarCameraPeloBind);
    // Remembered so that the release reaches the button that was pressed, even if another one is
    // active by then. GamepadInputVeiculo::LowBeam also reads it to see who received the press.
    action.alvoUsado = direct ? nullptr : AlvoAtivo(action);
    action.cliqueMarcado = Apertar(action.alvoUsado);
    if (action.aoApertar) action.aoApertar();
  } else {
    // The exchanges forget the button and the click mark as they are handed over, so one press is
    // not released twice.
    Soltar(std::exchange(action.alvoUsado, nullptr), std::exchange(action.cliqueMarcado, false));
    if (action.aoSoltar) action.aoSoltar();
  }
}

// Leaves estado, down and up alone, so code that polls the action sees nothing of this press.
// aoApertar runs even when no button is active, and aoSoltar is not called.
void GamepadInput::Disparar(Id id) {
  const AcaoInput* action = Acao(id);
  if (!action) return;
  Object* button = AlvoAtivo(*action);
  Soltar(button, Apertar(button));
  if (action->aoApertar) action->aoApertar();
}

void GamepadInput::DispararUI(Object* button, bool apertar) {
  if (apertar)
    Apertar(button);
  else
    Soltar(button, button && button->Get<TouchButton>());
}

// The names are a fixed list, so an operation has to be added here before it can be called by
// name. The component's type decides which group is searched.
void GamepadInput::Invocar(Component* component, std::string_view metodo) {
  using Pedals = AceleradorInputProvider;
  CallNamed<TouchDrivingInput>(component, metodo, {{"ActiveHandbrake", &TouchDrivingInput::ActiveHandbrake}});
  CallNamed<Pedals>(
      component, metodo,
      {{"AtivaModoSlider", &Pedals::AtivaModoSlider}, {"AtivaModoBotao", &Pedals::AtivaModoBotao}});
  CallNamed<GamepadBindUI>(component, metodo,
                           {{"Abrir", &GamepadBindUI::Abrir},
                            {"Fechar", &GamepadBindUI::Fechar},
                            {"Alternar", &GamepadBindUI::Alternar}});
}

void GamepadInput::SetBloqueado(bool value) {
  if (std::exchange(bloqueado, value) != value) AplicarBloqueio();
}

void GamepadInput::AplicarBloqueio() {
  if (!desligarProvidersNoMenu) return;
  // Giving back the providers held so far comes first, so a lock that is applied again starts from
  // an empty list.
  for (Component* provider : std::exchange(providersDesligados, {}))
    if (provider) provider->SetEnabled(true);
  if (!bloqueado) return;
  for (TouchControl* control : Object::FindAll<TouchControl>()) {
    // The reference cast throws if it fails, so every TouchControl has to be a Component as well.
    auto& provider = dynamic_cast<Component&>(*control);
    // Only those that were enabled are noted, so a provider that was already off stays off when
    // the lock ends.
    if (provider.Enabled()) providersDesligados.emplace_back(provider);
    provider.SetEnabled(false);
  }
}

// The panel is kept once found. Until then each call searches again, first under the scene's own
// screen and then everywhere, and the result may be null.
GamepadBindUI* GamepadInput::Painel() {
  if (!bindScreen && scene.telaBinds) bindScreen = scene.telaBinds->GetInChildren<GamepadBindUI>(Search::All);
  if (!bindScreen) bindScreen = Object::FindFirst<GamepadBindUI>(Search::All);
  return bindScreen;
}

bool GamepadInput::ConfigAberta() { return Painel() && Painel()->Aberto(); }

// Without a panel the bare screen object is switched on instead. FecharConfig and AlternarConfig
// fall back in the same way, so the three agree on what open means.
void GamepadInput::AbrirConfig() {
  if (Painel())
    Painel()->Abrir();
  else if (scene.telaBinds)
    scene.telaBinds->SetActive(true);
}

void GamepadInput::FecharConfig() {
  if (Painel())
    Painel()->Fechar();
  else if (scene.telaBinds)
    scene.telaBinds->SetActive(false);
}

void GamepadInput::AlternarConfig() {
  bool open = Painel() ? ConfigAberta() : scene.telaBinds && scene.telaBinds->ActiveSelf();
  open ? FecharConfig() : AbrirConfig();
}

}  // namespace korvo
