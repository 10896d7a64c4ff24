/*
 * Reads the stored fuel level into the truck's tank at the start; from then on the tank holds the
 * true amount, and fuelAmount is a copy that frames and saves refresh. Button clicks flip the
 * states of the engine brake, the wipers and the lift axle. The frame code watches the handbrake
 * and leaves a flag that the physics step turns into extra wheel torque. Without a Vehicle on the
 * same object, the start, the frames and the saves do nothing.
 */
#include "vehicle/cab/VehicleExtras.h"

#include <algorithm>

#include "controls/TouchDrivingInput.h"
#include "platform/audio/AudioSource.h"
#include "platform/dynamics/FuelTank.h"
#include "platform/scene/Animation.h"
#include "platform/storage/Store.h"
#include "vehicle/cab/EngineBrake.h"

namespace korvo {

namespace {

constexpr double kSavePeriod = 10;     // s
constexpr float kExtraHold = 100'000;  // N m
constexpr float kSlowWipe = 0.5f;
constexpr Color kIdle{1, 1, 1, 0.5f}, kRed{1, 0, 0, 1}, kYellow = Color::Bytes(255, 235, 4);

}  // namespace

void VehicleExtras::OnStart() {
  vehicle = Get<Vehicle>();
  if (!vehicle) return;
  Load();
  // The stored level must reach the tank before the saves begin, because Save copies the tank's
  // amount over the stored one.
  vehicle->fuel->amount = fuelAmount;
  Every(0, kSavePeriod, [this] { Save(); });
  if (TouchDrivingInput::instance) BindButtons();
  PrepareAxle();
  for (Wheel* wheel : vehicle->wheels) {
    bool grouped = wheel && wheel->group >= 0 && wheel->group < std::ssize(vehicle->groups);
    if (grouped && Approximately(vehicle->groups[wheel->group].handbrakeCoefficient, coeficienteAlvo))
      rodasHandbrake.emplace_back(wheel);
  }
  vehicle->engine.lossShare = 0.15f;
}

void VehicleExtras::BindButtons() {
  const TouchDrivingInput& input = *TouchDrivingInput::instance;
  btnEngineBrake = input.enginebrakeButton;
  btnHandBrake = input.handbrakeButton;
  btnWipers = input.wipers;
  btnEngineBrake->onClick.Add(this, &VehicleExtras::EngineBrakeOnOff);
  btnWipers->onClick.Add(this, &VehicleExtras::ToggleWipers);
  if (additionalAxle && btnAxleSuspended)
    btnAxleSuspended->onClick.Add(this, &VehicleExtras::ToggleAxleSuspension);
  PaintEngineBrake();
  btnEngineBrake->Owner().SetActive(useEngineBrake);
  After(1, [this] { HandBrake(); });
}

void VehicleExtras::PrepareAxle() {
  if (!additionalAxle) {
    if (btnAxleSuspended) btnAxleSuspended->Owner().SetActive(false);
    return;
  }
  for (const Object* part : axles) {
    originalPositions.push_back(part->LocalPosition());
    targetPositions.push_back(part->LocalPosition() + kUp * suspendValue);
  }
}

void VehicleExtras::Load() {
  // A spoiled store may hold anything, but fuel beyond the capacity was paid for: only a level above what a
  // premium or an emergency fill gives is no reading at all.
  float capacity = Get<FuelTank>()->capacity;
  // A tank of 40 litres may hold 90, as twice its size is only 80; one of 400 may hold 800.
  float most = std::max(kPremiumShare * capacity, kEmergencyLitres);
  fuelAmount = Store::GetFloat(truckId, capacity / 2);
  // Written as a negation so that a NaN, which fails both comparisons, also falls back to half a
  // tank.
  if (!(fuelAmount >= 0 && fuelAmount <= most)) fuelAmount = capacity / 2;
}

void VehicleExtras::Save() {
  if (!vehicle) return;  // nothing has been loaded yet
  fuelAmount = vehicle->fuel->amount;
  Store::SetFloat(truckId, fuelAmount);
  Store::Save();
}

void VehicleExtras::HandBrake() {
  if (btnHandBrake && vehicle->brakes.handbrake < 1)
    btnHandBrake->hasBeenClicked = btnHandBrake->isPressed = true;
}

void VehicleExtras::OnFrame() {
  if (!vehicle) return;
  fuelAmount = vehicle->fuel->amount;
  if (!vehicle->Enabled()) return;
  FollowHandbrake();
  if (purchasedTurbine && vehicle->engine.Running() && vehicle->transmission.Shifting() &&
      !turbineSound->IsPlaying())
    turbineSound->Play();
  if (!isActive) return;
  bool retarding = EngineRetards(*vehicle);
  float share = std::min(Length(vehicle->body->Velocity()) / 20, 1.f);
  if (retarding) vehicle->brakes.AddTorque(2 * engineBrakeTorque * share, Brakes::Kind::Handbrake);
  KeepSounding(engineBrakeSound, isAudioPlaying, retarding);
}

void VehicleExtras::FollowHandbrake() {
  bool applied = vehicle->brakes.handbrake == 1;
  // Goes on only in a frame where the state has changed. A handbrake at 0.9 counts as released,
  // since only exactly 1 is applied.
  if (std::exchange(previousHandbrakeState, applied) == applied) return;
  freioRodasAtivo = applied;
  if (handbrakeSound) handbrakeSound->PlayOneShot(applied ? handbrakeOn : handbrakeOff);
  if (btnHandBrake) btnHandBrake->Background()->color = applied ? kRed : kIdle;
}

void VehicleExtras::OnStep() {
  if (!freioRodasAtivo) return;
  for (Wheel* wheel : rodasHandbrake) wheel->brakeTorque += kExtraHold;
}

void VehicleExtras::EngineBrakeOnOff() {
  isActive = !isActive;
  PaintEngineBrake();
  // OnFrame returns early once the brake is off and no longer reaches KeepSounding, so the sound
  // is stopped here.
  if (!isActive) KeepSounding(engineBrakeSound, isAudioPlaying, false);
}

void VehicleExtras::PaintEngineBrake() {
  if (btnEngineBrake) btnEngineBrake->Background()->color = isActive ? kYellow : kIdle;
}

void VehicleExtras::ToggleWipers() {
  bool starting = !on;
  // From off, starting is true and the speed becomes 0.5; the next click finds 0.5, stays on and
  // sets 1; the third finds 1 and switches off.
  on = starting || wiper->GetFloat("Speed") == kSlowWipe;
  wiper->SetBool("WipersOn", on);
  if (on) wiper->SetFloat("Speed", starting ? kSlowWipe : 1);
  CleanGlass.Raise(starting ? 0.4f : on ? 0.3f : 1);
}

void VehicleExtras::ToggleAxleSuspension() {
  isSuspended = !isSuspended;
  // Two moves at once would both write the parts' positions. The new one starts from wherever the
  // old one left them.
  axleMove.Stop();
  axleMove = Start(MoveAxles(isSuspended ? targetPositions : originalPositions));
  if (axleSuspendedSource) axleSuspendedSource->Play();
}

// The vector is taken by value because the routine outlives the call. A speed of 2 finishes in
// about half a second, however far the parts go.
Routine VehicleExtras::MoveAxles(std::vector<Vec3> ends) {
  std::vector<Vec3> starts;
  for (const Object* part : axles) starts.push_back(part->LocalPosition());
  for (float progress = 0; progress < 1;) {
    progress += Time::Delta() * suspensionSpeed;
    for (size_t i = 0; i < ends.size(); ++i) axles[i]->SetLocalPosition(Lerp(starts[i], ends[i], progress));
    co_await NextFrame();
  }
  for (size_t i = 0; i < ends.size(); ++i) axles[i]->SetLocalPosition(ends[i]);
}

}  // namespace korvo
