/*
 * Moves the player between the truck and the ground. OnTruckSpawn supplies the truck and its door
 * point, OnStep shows or enables the buttons, and their clicks run Entrar and Sair, which move the
 * walker, set dentro and then raise the event.
 */
#include "vehicle/onfoot/SetPlayer.h"

#include "platform/dynamics/Vehicle.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Controls.h"

namespace korvo {

namespace {
constexpr float kReach = 4;       // m from the truck's origin
constexpr float kOnItsSide = 45;  // degrees
// Far from the truck, so the distance test in OnStep hides the entry button after Entrar.
const Vec3 kParked{0, -500, 0};
}  // namespace

void SetPlayer::OnCreate() {
  entrar->onClick.Add(this, &SetPlayer::Entrar);
  sair->onClick.Add(this, &SetPlayer::Sair);
}

void SetPlayer::OnTruckSpawn(Object& spawned) {
  truck = spawned;
  _vc = spawned.Get<Vehicle>();
  // Other players' trucks have door points too.
  for (Object* point : Object::FindAllByTag("EnterExitPoint"))
    if (point->IsUnder(spawned)) exitPoint = point;
}

void SetPlayer::OnStep() {
  entrar->Owner().SetActive(truck && Distance(player->Position(), truck->Position()) < kReach);
  sair->interactable = _vc && _vc->Speed() < maxVehSpeed;
}

void SetPlayer::Entrar() {
  dentro = true;
  player->SetPosition(kParked);
  onEnter.Raise();
}

void SetPlayer::Sair() {
  Vec3 place = exitPoint->Position() + kUp * alturaExtraSaida;
  if (TruckTombado() || !Physics::OverlapSphere(place, checkSphere, {.layers = toCheckExit}).empty())
    return saidaBloqueada.Raise();
  player->SetPose(place, LookRotation(exitPoint->Forward()));
  dentro = false;
  onExit.Raise();
}

bool SetPlayer::TruckTombado() const {
  // DeltaAngle wraps, so 350 degrees counts as a tilt of 10 and 300 as one of 60.
  return truck && std::abs(DeltaAngle(0, truck->EulerAngles().z)) > kOnItsSide;
}

}  // namespace korvo
