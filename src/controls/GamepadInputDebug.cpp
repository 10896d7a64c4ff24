// The overlay and the log entry that show what the core sees, for working out a controller's mapping.
#include "controls/ButtonPressing.h"
#include "controls/GamepadInput.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/ui/Label.h"

namespace korvo {
namespace {

// Readings at or below these are left out, so a stick resting at 0.08 does not clutter the list
// while one at 0.13 shows.
constexpr float kAxisNoise = 0.12f, kActionNoise = 0.05f;
// A line in tiny type that serves as a narrow space between the blocks of text.
constexpr const char* kGap = "<size=5>\u00A0</size>\n";

const char* YesNo(bool value) { return value ? "True" : "False"; }

// Builds the canvas, the box and the text, one inside the other. ShowDebug counts on the label's
// parent being the box.
ui::Label& BuildOverlay(Object& parent) {
  Object& root = parent.AddChild("InputDebug");
  auto& canvas = root.Add<ui::Canvas>();
  canvas.sortOrder = 1000;
  canvas.referenceSize = {1280, 720};
  ui::Rect& box = ui::AddRect(root, "Box").Place({0, 0}, {10, 10}, {460, -20});
  box.anchorMax.y = 1;
  auto& background = box.Owner().Add<ui::Image>();
  background.color = kBlack.WithAlpha(0.6f);
  // Keeps the box from taking touches meant for the controls beneath it.
  background.pointerTarget = false;
  auto& label = ui::AddRect(box.Owner(), "Text").Stretch(8, 8, 8, 8).Owner().Add<ui::Label>();
  label.fontSize = 14;
  label.align = ui::Align::TopLeft;
  return label;
}

}  // namespace

// The overlay is built the first time it is wanted and after that only hidden or shown. The text
// is put together only while it is visible.
void GamepadInput::ShowDebug() {
  if (mostrarDebug && !debugLabel) debugLabel = BuildOverlay(Owner());
  if (!debugLabel) return;
  debugLabel->Owner().Parent()->SetActive(mostrarDebug);
  if (mostrarDebug) debugLabel->text = DebugText();
}

std::string GamepadInput::DebugText() const {
  std::string text =
      fmt::format("Backend: {}\nControle: {}\nEixos: {}   Botões: {}\nBloqueado: {}   Capturando: {}\n{}",
                  Backend(), Conectado() ? ui::Literal(nomeDispositivo) : "NENHUM DETECTADO",
                  listaEixos.size(), listaBotoes.size(), YesNo(bloqueado), YesNo(Capturando()), kGap);
  for (const std::string& path : listaEixos)
    if (std::abs(AxisPath(path)) > kAxisNoise)
      text += fmt::format("eixo  {} = {}\n", path, Text::Fixed(AxisPath(path), 2));
  for (const std::string& path : listaBotoes)
    if (BotaoPath(path)) text += fmt::format("botão  {}\n", path);
  text += kGap;
  for (const AcaoInput& action : acoes) {
    if (action.tipo != TipoAcao::Botao) {
      // Axes are shown from -1 to 1 and pedals by their 0 to 1 value, so this is what the driving
      // code gets, whereas the list above shows the controller's own axes.
      float value = action.tipo == TipoAcao::Eixo ? Eixo(action.id) : Valor01(action.id);
      if (std::abs(value) > kActionNoise)
        text += fmt::format("AÇÃO  {} = {}\n", action.id, Text::Fixed(value, 2));
    } else if (action.estado) {
      // Names the linked button if there is one, then tells an action handled in code from one
      // that leads nowhere.
      text += fmt::format("AÇÃO  {}  {}\n", action.id,
                          action.alvoUI        ? "-> " + action.alvoUI->name + EstadoBotao(action.alvoUI)
                          : TemDestino(action) ? "-> interno/evento"
                                               : "SEM DESTINO (não faz nada)");
    }
  }
  if (auto idle = ActionsWithoutDestination(); !idle.empty())
    text += fmt::format("{}*** sem destino: {} ***", kGap, Text::Join(idle, ", "));
  return text;
}

// Unlike the overlay, it lists every axis path and every action with both of its bindings, whether
// or not they are in use at the moment.
void GamepadInput::Diagnostico() const {
  std::string text = fmt::format(
      "[Input] backend: {}\ndispositivo: {}\neixos vistos: {} -> {}\nbotoes vistos: {}\nacoes: {}\n",
      Backend(), Conectado() ? nomeDispositivo : "NENHUM", listaEixos.size(), Text::Join(listaEixos, ", "),
      listaBotoes.size(), acoes.size());
  for (const AcaoInput& action : acoes)
    text += fmt::format("  {} = [{}] [{}]{}\n", action.id, Amigavel(action.bind1), Amigavel(action.bind2),
                        action.alvoUI ? " -> " + action.alvoUI->name : "");
  Log::Info("{}", text);
}

}  // namespace korvo
