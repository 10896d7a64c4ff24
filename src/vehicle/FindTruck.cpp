#include "vehicle/FindTruck.h"

#include "platform/dynamics/Dashboard.h"
#include "platform/dynamics/Hitch.h"
#include "platform/physics/Body.h"
#include "vehicle/FindCarga.h"
#include "vehicle/camera/CinematicCarCamera.h"
#include "vehicle/camera/ControladorDeMovimentoUI.h"
#include "vehicle/camera/FollowCameraHeight.h"
#include "vehicle/camera/VehicleCameraController.h"
#include "vehicle/dirt/Lameiro.h"
#include "vehicle/onfoot/SetPlayer.h"

namespace korvo {

namespace {

std::map<FindTruck::Multiplier, float> EqualMultipliers() {
  std::map<FindTruck::Multiplier, float> factors;
  for (int model = 0; model <= static_cast<int>(FindTruck::Multiplier::vD60); ++model)
    factors[static_cast<FindTruck::Multiplier>(model)] = 1;
  return factors;
}

float SpeedAddend(ReboqueEnum trailer) {
  using enum ReboqueEnum;
  switch (trailer) {
    case Bau:
    case Granel:
    case Prancha:
    case Combustivel:
    case Granel3:
      return -0.48f;
    case RodoTrem:
      return 0.34f;
    default:
      return 0;
  }
}

}  // namespace

FindTruck::FindTruck() : Multipliers(EqualMultipliers()) {}

void FindTruck::OnCreate() {
  Truck = this;
  TruckObject = Owner();
  for (Body* body : Owner().GetAllInChildren<Body>()) allrb.emplace_back(body);
}

void FindTruck::OnStart() {
  // The receivers of this folder join here, each time, which costs nothing; those of other folders join
  // when they are made.
  Join(SpawnTurn::Camera, &VehicleCameraController::OnTruckSpawn);
  Join(SpawnTurn::Walker, &SetPlayer::OnTruckSpawn);
  Join(SpawnTurn::Mud, &Lameiro::OnTruckSpawn);
  Join(SpawnTurn::SeatEditor, &ControladorDeMovimentoUI::OnTruckSpawn);
  Join(SpawnTurn::Circling, &CinematicCarCamera::Init);
  Join(SpawnTurn::Overhead, &FollowCameraHeight::Init);

  Object& truck = Owner();
  // The dashboard is the vehicle's own display: it always hears first, and acts only if it has registered.
  Dashboard::OnTruckSpawn(truck);
  for (const Turn& turn : turns) {
    turn.bindings.Raise(truck);
    if (turn.receiver) Guarded([&] { turn.receiver(truck); });
  }
}

float FindTruck::Speed() const { return Length(allrb.at(0)->Velocity()); }

void FindTruck::SaveSpeed() {
  if (Truck) Truck->SavedSpeed = Truck->Speed();
}

void FindTruck::SetPosRot(Vec3 position, Quat rotation) { TruckObject->SetPose(position, rotation); }

void FindTruck::SetAllKinematic(bool on) {
  if (!Truck) return;
  for (Body* body : TruckObject->GetAllInChildren<Body>()) body->SetKinematic(on);
}

Vec3 FindTruck::UpdateVelocity(Vec3 direction) {
  if (!Truck) return {};
  float factor = Truck->Multipliers.at(Truck->Tiggo);
  if (FindCarga::Current) factor += SpeedAddend(FindCarga::Current->Tiggo);
  Vec3 velocity = Length(direction) > 1e-5f ? Normalized(direction) * (factor * Truck->SavedSpeed) : Vec3();
  // The driver's head is a body too, and would be left behind for a moment.
  for (Body* body : Truck->allrb)
    if (body) body->SetVelocity(velocity);
  return velocity;
}

Hitch* FindTruck::Modulo() { return Vehicle::Current() ? Vehicle::Current()->hitch.Get() : nullptr; }

bool FindTruck::Engatado() { return Modulo() && Modulo()->Attached(); }

}  // namespace korvo
