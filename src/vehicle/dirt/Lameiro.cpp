/*
 * Turns the speed of a vehicle's body into one swing angle and lays it over the rest pose of its
 * flaps. Swing is shared; the two classes differ in how they find the body and the flaps, and each
 * must have bound them before its frames do anything.
 */
#include "vehicle/dirt/Lameiro.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/physics/Body.h"

namespace korvo {

std::vector<Object*> SwingingFlaps::FlapsUnder(Object& vehicle, Search search) const {
  std::vector<Object*> flaps;
  vehicle.Walk(
      [&](Object& object) {
        if (Text::Contains(object.name, parteDoNomeDoLameiro)) flaps.push_back(&object);
        return true;
      },
      search);
  return flaps;
}

void SwingingFlaps::Swing(float returnRate) {
  float dt = Time::Delta(), speed = Length(rbCaminhao->Velocity());
  // Returns before velocidadeAnterior is replaced, so a frame without time leaves the last speed
  // as it was.
  if (dt <= 0.00001f) return;
  float acceleration = (speed - std::exchange(velocidadeAnterior, speed)) / dt;
  if (speed > 0.1f) {
    bool slowing = acceleration < 0;
    // Braking from 10 to 9.9 m/s in 0.02 s is -5 m/s^2, so -30 degrees, held at -20; a steady 10
    // m/s gives +20.
    float target = slowing ? Clamp(acceleration * multipFreio, maxInclinaFrente, 0)
                           : Clamp(speed * multipVelocidade, 0, maxInclinaAtras);
    float rate = std::max(slowing ? suavidadeFreando : suavidadeAcelerando, 0.01f);
    rotacaoAtual = SmoothDamp(rotacaoAtual, target, velocidadeRotacao, 1 / rate, dt);
  } else {
    velocidadeRotacao = 0;
    rotacaoAtual = Lerp(rotacaoAtual, 0.f, dt * returnRate);
  }
  // A NaN or infinity would otherwise stay in the smoothing for good; the sum catches it in either
  // value.
  if (!EhNumeroValido(speed + rotacaoAtual)) rotacaoAtual = velocidadeRotacao = velocidadeAnterior = 0;
}

void Lameiro::OnTruckSpawn(Object& truck) {
  ResetarReferencias();
  Object* vehicle = &truck;
  rbCaminhao = truck.GetInParents<Body>();
  if (!rbCaminhao) rbCaminhao = truck.GetInChildren<Body>();
  // When the tagged object supplies the body, the flaps are looked for under it too, not under the
  // spawned one.
  if (!rbCaminhao && (vehicle = Object::FindByTag(tagCaminhao))) rbCaminhao = vehicle->Get<Body>();
  if (!rbCaminhao) return Log::Warning("Lameiro: caminhão ou Rigidbody não encontrado.");
  std::vector<Object*> flaps = FlapsUnder(*vehicle, Search::All);
  if (flaps.empty())
    return Log::Warning("Lameiro: nenhum objeto contendo '{}' foi encontrado.", parteDoNomeDoLameiro);
  lameiroTransform = flaps.front();
  rotacaoOriginal = lameiroTransform->LocalRotation();
  // Starting from the present speed avoids a false burst of acceleration in the first frame.
  velocidadeAnterior = Length(rbCaminhao->Velocity());
}

void Lameiro::ResetarReferencias() {
  rbCaminhao = nullptr;
  lameiroTransform = nullptr;
  rotacaoAtual = velocidadeRotacao = velocidadeAnterior = 0;
}

void Lameiro::ResetarRotacao() {
  rotacaoAtual = velocidadeRotacao = 0;
  if (lameiroTransform) lameiroTransform->SetLocalRotation(rotacaoOriginal);
}

void Lameiro::OnFrame() {
  if (!rbCaminhao || !lameiroTransform) return;
  Swing(suavidadeRetorno);
  // Built from the rest rotation each frame, so the tilt does not add up.
  lameiroTransform->SetLocalRotation(rotacaoOriginal * AngleAxis(rotacaoAtual, kRight));
}

void LameiroTrailer::SetTruck() {
  // The last job's trailer may still be about, with the same tag.
  Object* vehicle = Owner().tag == tagCaminhao ? &Owner() : Object::FindByTag(tagCaminhao);
  if (!vehicle) return;
  rbCaminhao = vehicle->Get<Body>();
  // Both lists are rebuilt together, since OnFrame pairs them by index.
  lameiros.clear();
  rotacoesOriginais.clear();
  for (Object* flap : FlapsUnder(*vehicle, Search::Active)) {
    lameiros.emplace_back(flap);
    rotacoesOriginais.push_back(flap->LocalEuler());
  }
}

void LameiroTrailer::OnFrame() {
  if (!rbCaminhao) return;
  Swing(2);
  for (size_t i = 0; i < lameiros.size(); ++i)
    if (lameiros[i]) lameiros[i]->SetLocalRotation(Euler(rotacoesOriginais[i] + Vec3(rotacaoAtual, 0, 0)));
}

}  // namespace korvo
