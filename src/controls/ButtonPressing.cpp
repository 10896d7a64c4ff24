/*
 * Works a screen button for an action: AlvoAtivo picks the target, Apertar sends the press and
 * Soltar the release. One press must give one click, so the caller keeps the result of Apertar and
 * hands it to Soltar, which clicks only if Apertar has not.
 */
#include "controls/ButtonPressing.h"

#include "controls/TouchButton.h"

namespace korvo {
namespace {

void Click(Object& target) {
  ui::Button* button = target.Get<ui::Button>();
  if (button && !target.Active())
    button->onClick.Raise();  // a hidden button ignores taps, but its key must still work
  else
    ui::SendTap(target);
}

}  // namespace

bool Disponivel(const Object* button) {
  if (!button || !button->Active()) return false;
  const ui::Control* control = button->Get<ui::Control>();
  return !control || control->interactable;
}

Object* AlvoAtivo(const AcaoInput& action) {
  if (Disponivel(action.alvoUI)) return action.alvoUI;
  if (Disponivel(action.alvoUI2)) return action.alvoUI2;
  if (action.exigirAlvoAtivo) return nullptr;
  // With neither target available, the first one set is still returned, so a hidden button can be
  // worked by its key.
  return action.alvoUI ? action.alvoUI : action.alvoUI2;
}

bool Apertar(Object* button) {
  if (!button) return false;
  ui::SendDown(*button);
  if (!button->Get<TouchButton>()) return false;
  Click(*button);
  return true;
}

void Soltar(Object* button, bool cliqueJaMarcado) {
  if (!button) return;
  ui::SendUp(*button);
  if (!cliqueJaMarcado) Click(*button);
}

std::string EstadoBotao(const Object* button) {
  if (!button) return {};
  const TouchButton* touch = button->Get<TouchButton>();
  return !touch ? "  [sem isPressed]" : touch->isPressed ? "  [isPressed=True]" : "  [isPressed=False]";
}

}  // namespace korvo
