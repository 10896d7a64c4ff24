/*
 * Puts the spot on the ground when it is created, then on each frame scores the target's distance
 * and yaw and times how long it stays parked. Inicializar supplies the target and the callback;
 * while there is no target, OnFrame returns at once. After completion OnFrame does nothing more.
 */
#include "freight/jobs/VagaFrete.h"

#include "platform/core/Log.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"

namespace korvo {

void VagaFrete::Inicializar(Object* target, std::function<void()> done) {
  alvo = target;
  aoConcluir = std::move(done);
  porcentagemAtual = 0;
  if (target) alvoRigidbody = target->GetInParents<Body>();
}

void VagaFrete::PosicionarNoChao() {
  Vec3 position = Owner().Position();
  auto ground = Physics::Raycast(position + kUp * alturaDoRaycast, -kUp, alturaDoRaycast + alcanceDoRaycast,
                                 {.layers = camadaDoChao, .ignore = &Owner()});
  if (!ground) return Log::Warning("A vaga {} nao encontrou o chao abaixo dela.", Owner().name);
  Owner().SetPosition({position.x, ground->point.y + alturaDoChao, position.z});
}

void VagaFrete::OnFrame() {
  if (!alvo || concluido) return;
  distanciaAtual = Length(Flat(alvo->Position() - Owner().Position()));
  float angle = std::abs(DeltaAngle(alvo->EulerAngles().y, Owner().EulerAngles().y));
  float speed = alvoRigidbody ? Length(alvoRigidbody->Velocity()) : 0;
  AtualizarPorcentagem(distanciaAtual, angle);
  bool parked = distanciaAtual <= distanciaMaxima && angle <= anguloMaximo && speed <= velocidadeMaxima;
  tempoEstacionado = parked ? tempoEstacionado + Time::Delta() : 0;
  if (tempoEstacionado < tempoNecessario) return;
  porcentagemAtual = 100;
  // Set before the callback runs, so a later frame cannot call it again.
  concluido = true;
  if (aoConcluir) aoConcluir();
}

void VagaFrete::AtualizarPorcentagem(float distance, float angle) {
  // At 3.75 m with a limit of 2.5, tooFar is 0.5; with the yaw inside its limit the score is 0.7 *
  // 0.5 + 0.3 = 0.65, stored as 65.
  float tooFar = Clamp01((distance - distanciaMaxima) / std::max(distanciaMaxima, 0.1f));
  float askew = Clamp01((angle - anguloMaximo) / std::max(anguloMaximo, 1.f));
  porcentagemAtual = RoundToInt((0.7f * (1 - tooFar) + 0.3f * (1 - askew)) * 1000) / 10.f;
}

}  // namespace korvo
