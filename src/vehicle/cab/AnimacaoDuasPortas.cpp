/*
 * Each change of state goes through DefinirEstado, which sets aberta and starts one Swing for both
 * doors. Turn reads aberta to choose the end pose, so the flag must be set before either runs.
 */
#include "vehicle/cab/AnimacaoDuasPortas.h"

#include "controls/TouchDrivingInput.h"

namespace korvo {

void AnimacaoDuasPortas::OnCreate() {
  aberta = iniciarAberta;
  for (Porta* door : {&porta1, &porta2}) {
    if (!door->transformPorta) continue;
    Vec3 axis = door->eixo == EixoRotacao::X ? kRight : door->eixo == EixoRotacao::Y ? kUp : kForward;
    // The authored pose counts as closed, even with iniciarAberta, so it is read before Turn moves
    // the door.
    door->rotacaoFechada = door->transformPorta->LocalRotation();
    door->rotacaoAberta = door->rotacaoFechada * AngleAxis(door->anguloAberta, axis);
    Turn(*door, {}, 1);
  }
}

void AnimacaoDuasPortas::OnStart() {
  if (!TouchDrivingInput::instance) return;
  TouchButton& btnAnim = *TouchDrivingInput::instance->animations;
  btnAnim.onClick.Add(this, &AnimacaoDuasPortas::TogglePortas);
  btnAnim.Owner().SetActive(true);
}

void AnimacaoDuasPortas::DefinirEstado(bool abrir) {
  // A repeated request is ignored only at rest; during a swing it starts a new one from the
  // current pose.
  if (std::exchange(aberta, abrir) == abrir && !animacaoAtual.Running()) return;
  // Two swings at once would both write the same doors.
  animacaoAtual.Stop();
  animacaoAtual = Start(Swing());
}

Routine AnimacaoDuasPortas::Swing() {
  auto now = [](const Porta& door) {
    return door.transformPorta ? door.transformPorta->LocalRotation() : Quat();
  };
  Quat start1 = now(porta1), start2 = now(porta2);
  // A duration of zero skips the loop, and with it the division; the lines after it still set the
  // end pose.
  for (float elapsed = 0; elapsed < duracao;) {
    elapsed += Time::Delta();
    float share = suavizacao.Evaluate(Clamp01(elapsed / duracao));
    Turn(porta1, start1, share);
    Turn(porta2, start2, share);
    co_await NextFrame();
  }
  // Share 1 sets the end pose exactly, whatever value the curve finishes on.
  Turn(porta1, start1, 1);
  Turn(porta2, start2, 1);
}

void AnimacaoDuasPortas::Turn(const Porta& door, Quat start, float share) const {
  Quat end = aberta ? door.rotacaoAberta : door.rotacaoFechada;
  if (door.transformPorta) door.transformPorta->SetLocalRotation(share < 1 ? Slerp(start, end, share) : end);
}

}  // namespace korvo
