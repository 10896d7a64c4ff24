// The core's life, its device, and reading actions.
#include "controls/GamepadInput.h"

#include "controls/ButtonPressing.h"
#include "platform/core/Log.h"
#include "platform/input/Controller.h"
#include "platform/input/Input.h"

namespace korvo {
namespace {

using Source = Binding::Source;

/// How far an axis must move to count as pressed.
constexpr float kAxisPress = 0.5f;

/// A gamepad before any joystick, and the one in use before the others.
Controller* PreferredDevice() {
  Controller* current = Controller::Current();
  // A gamepad in use is kept. A joystick in use gives way to the first gamepad connected, and
  // without one the first device in the list is taken.
  if (!current || current->isGamepad) return current;
  const std::vector<Controller*> all = Controller::All();
  auto gamepad = std::ranges::find_if(all, &Controller::isGamepad);
  return gamepad == all.end() ? all.front() : *gamepad;
}

}  // namespace

void GamepadInput::OnCreate() {
  // One core serves the whole game. A copy that arrives with a new scene hands its scene
  // references to the first, then switches itself off before it is destroyed.
  if (I && I != this) {
    I->TakeOver(*this);
    SetEnabled(false);
    return Owner().Destroy();
  }
  I = this;
  if (manterEntreCenas && !Owner().Parent()) Owner().KeepAcrossScenes();
  // The default actions must exist before Indexar, since Acao finds them through the index.
  if (criarPadraoSeVazio && acoes.empty()) CriarPadrao();
  Indexar();
  Carregar();
  CarregarAjustes();
}

void GamepadInput::TakeOver(const GamepadInput& copy) {
  scene = copy.scene;
  bindScreen = nullptr;
  proximaLigada = 0;
  ResetarEstado();
}

void GamepadInput::ResetarEstado() {
  for (AcaoInput& action : acoes) {
    // The target is cleared as it is released, so it gets one release. cliqueMarcado is reset only
    // afterwards, because Soltar needs it to avoid a second click.
    if (action.alvoUsado) Soltar(std::exchange(action.alvoUsado, nullptr), action.cliqueMarcado);
    action.cliqueMarcado = action.toque = action.estado = action.down = action.up = false;
  }
  mandandoAndar = mandandoOlhar = true;  // so that the rest position is written
  ForwardWalk({});
  ForwardLook({});
  CancelarCaptura();
  SetBloqueado(false);
  AtualizarDispositivo();
  AplicarUIToque();
}

void GamepadInput::OnFrame() {
  AtualizarDispositivo();
  RelinkIfDue();
  ShowDebug();
  // During a capture the actions and the camera are not updated, so the key being bound does not
  // also work the truck.
  if (Capturando()) return Capture();
  UpdateActions();
  if (Down(MENU)) AlternarConfig();
  ControlCamera();
}

void GamepadInput::AtualizarDispositivo() {
  Controller* candidate = PreferredDevice();
  // Without a device this does not return early, so the old pointer and lists are dropped as soon
  // as the device is gone.
  if (candidate && candidate == dev) return;
  dev = candidate;
  listaEixos.clear();
  listaBotoes.clear();
  nomeDispositivo = dev ? dev->name : "-";
  if (!dev) return;
  for (const Controller::Control& control : dev->controls) {
    // A control can be both, and then stands in both lists.
    if (control.isAxis) listaEixos.push_back(control.path);
    if (control.isButton) listaBotoes.push_back(control.path);
  }
  if (logDeDispositivo)
    Log::Info("[Input] {} | eixos {} | botoes {}", nomeDispositivo, listaEixos.size(), listaBotoes.size());
}

void GamepadInput::UpdateActions() {
  const bool readable = GateOpen();
  for (AcaoInput& action : acoes) {
    // The menu works even with the gate closed, or the player could not get back. Other actions
    // then count as released: one that was held gets `up` in that frame, so its button is let go
    // as well.
    bool held = (readable || action.id == MENU) && Press(action);
    action.down = held && !action.estado;
    action.up = !held && action.estado;
    action.estado = held;
    WorkButtons(action);
  }
}

bool GamepadInput::Conectado() const { return dev; }

bool GamepadInput::Liberado() const {
  return usarGamepad && std::ranges::none_of(scene.bloquearSeAtivo, [](const Object* blocker) {
           return blocker && blocker->Active();
         });
}

const AcaoInput* GamepadInput::Acao(Id id) const {
  auto found = mapaAcao.find(id);
  // The map holds positions in acoes, not pointers, so it must be rebuilt when actions are added,
  // removed or moved.
  return found == mapaAcao.end() ? nullptr : &acoes.at(found->second);
}

AcaoInput* GamepadInput::Acao(Id id) { return const_cast<AcaoInput*>(std::as_const(*this).Acao(id)); }

bool GamepadInput::Flag(Id id, bool AcaoInput::*flag) const {
  const AcaoInput* action = Acao(id);
  return action && action->*flag;
}

void GamepadInput::ToqueDown(Id id) {
  if (AcaoInput* action = Acao(id)) action->toque = true;
}

void GamepadInput::ToqueUp(Id id) {
  if (AcaoInput* action = Acao(id)) action->toque = false;
}

float GamepadInput::Eixo(Id id) const {
  const AcaoInput* action = Acao(id);
  if (!action || !GateOpen()) return 0;
  // An axis in bind1 decides alone. Otherwise the two binds are opposite directions: bind1 gives
  // 1, bind2 gives -1, and both together give 0.
  float value = EhEixo(action->bind1)
                    ? Axis(action->bind1)
                    : (action->toque || PressBind(action->bind1)) - PressBind(action->bind2);
  return Clamp(action->inverter ? -value : value, -1, 1);
}

float GamepadInput::Valor01(Id id) const {
  const AcaoInput* action = Acao(id);
  if (!action || !GateOpen()) return 0;
  // A key or button has no travel, so it gives 0 or 1.
  if (!EhEixo(action->bind1)) return Press(*action);
  float travel = std::abs(Axis(action->bind1));
  // Inverted, a pedal at rest reads 1, and a travel of 0.25 reads 0.75.
  return Clamp01(action->inverter ? 1 - travel : travel);
}

Vec2 GamepadInput::EixoDuplo(Id id) const {
  const AcaoInput* action = Acao(id);
  if (!action || !GateOpen()) return {};
  Vec2 value(Eixo(id), 0);
  const Binding binding(action->bind1);
  // The second direction comes from the axis paired with bind1, and a bind to the negative side
  // turns it round as well. With keys, or without a pair, y stays 0.
  if (auto sibling = EhEixo(action->bind1) ? EixoIrmao(binding.path) : std::nullopt)
    value.y = binding.source == Source::NegativeAxis ? -AxisPath(*sibling) : AxisPath(*sibling);
  return action->inverter ? -value : value;
}

bool GamepadInput::Press(const AcaoInput& action) const {
  if (action.toque) return true;
  // Either direction counts, so the magnitude is compared.
  if (action.tipo == TipoAcao::Eixo) return std::abs(Eixo(action.id)) > kAxisPress;
  return PressBind(action.bind1) || PressBind(action.bind2);
}

bool GamepadInput::PressBind(std::string_view bind) const {
  const Binding binding(bind);
  if (binding.source == Source::Key) return Input::KeyHeld(binding.path);
  if (binding.source == Source::Button) return BotaoPath(binding.path);
  // A half axis counts in its own direction: at -0.8 the negative bind reads 0.8 and is pressed,
  // the positive one is not. The EhEixo test also keeps this and Axis, which falls back to
  // PressBind, from calling each other without end.
  return EhEixo(bind) && Axis(bind) > kAxisPress;
}

float GamepadInput::Axis(std::string_view bind) const {
  const Binding binding(bind);
  if (binding.source == Source::Axis) return AxisPath(binding.path);
  if (binding.source == Source::NegativeAxis) return -AxisPath(binding.path);
  return PressBind(bind);
}

float GamepadInput::AxisPath(std::string_view path) const {
  // No device, an unknown path and a control that is no axis all read as 0, the rest position.
  const Controller::Control* control = dev ? dev->Find(path) : nullptr;
  return control && control->isAxis ? control->value : 0;
}

bool GamepadInput::BotaoPath(std::string_view path) const {
  // Find is dereferenced only for a path that the device reports as held.
  return dev && dev->Held(path) && dev->Find(path)->isButton;
}

}  // namespace korvo
