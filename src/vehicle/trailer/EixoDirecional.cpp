/*
 * Steers a trailer axle by the angle between the trailer's heading and the truck's, once per fixed
 * step. Ativar takes the truck from FindTruck, and having one is what switches OnStep from
 * straightening to following; Desativar clears it. Both cases end in TurnTowards, which limits the
 * turn rate.
 */
#include "vehicle/trailer/EixoDirecional.h"

#include "platform/physics/Body.h"
#include "vehicle/FindTruck.h"

namespace korvo {

void EixoDirecional::OnCreate() {
  if (!eixo) eixo = Owner();
}

void EixoDirecional::Ativar() {
  if (cavalo || !FindTruck::TruckObject) return;
  cavalo = FindTruck::TruckObject;
  rbCavalo = cavalo->Get<Body>();
}

void EixoDirecional::Desativar() {
  cavalo = nullptr;
  Straighten();
}

void EixoDirecional::OnStep() {
  if (!cavalo || !eixo || !carreta) return Straighten();
  float angle = Clamp(SignedAngle(carreta->Forward(), cavalo->Forward(), kUp), -maxAngulo, maxAngulo);
  // With the defaults, 45 km/h gives 45 / 30 - 1 = 0.5 and scales the angle by 0.75; 60 km/h
  // scales it by 0.5.
  if (reduzirPorVelocidade && rbCavalo)
    angle *= Lerp(1.f, reducaoMaxGiro, Length(rbCavalo->Velocity()) * kKmhPerMps / velMaxParaReducao - 1);
  // A yaw read as 350 becomes -10, so the blend does not go the long way round.
  float yaw = DeltaAngle(0, eixo->LocalEuler().y);
  TurnTowards(Lerp(yaw, angle, Time::kStep * amortecimento), velocidadeGiro);
}

void EixoDirecional::TurnTowards(float yaw, float degreesPerSecond) {
  if (!eixo) return;
  Quat now = eixo->LocalRotation(), wanted = Euler(0, yaw, 0);
  // A quaternion and its negative are the same rotation, hence the absolute value.
  bool there = std::abs(glm::dot(now, wanted)) > 0.999999f;
  eixo->SetLocalRotation(there ? wanted : RotateTowards(now, wanted, degreesPerSecond * Time::kStep));
}

}  // namespace korvo
