/*
 * The touch button runs Teleport, which moves the truck and trailer, freezes their bodies and
 * starts two independent routines. One removes the panel after four seconds; the other unfreezes
 * the bodies after one, charges the fee and calls the hand brake.
 */
#include "vehicle/Guincho.h"

#include "controls/TouchDrivingInput.h"
#include "platform/core/Log.h"
#include "platform/physics/Body.h"
#include "shell/profile/UserState.h"
#include "vehicle/FindCarga.h"
#include "vehicle/FindTruck.h"
#include "vehicle/cab/VehicleExtras.h"

namespace korvo {

namespace {

constexpr double kFrozenTime = 1, kPanelTime = 4;  // s

void Freeze(bool on) {
  FindTruck::SetAllKinematic(on);
  FindCarga::SetAllKinematic(on);
}

}  // namespace

void Guincho::OnStart() {
  if (!TouchDrivingInput::instance) return;
  TouchButton& guinchoButton = *TouchDrivingInput::instance->btnGuincho;
  // Leaves this component as the button's only listener from here on, so one press asks for one
  // tow.
  guinchoButton.onClick.ClearListeners();
  guinchoButton.onClick.Add(this, &Guincho::Teleport);
}

const Object* Guincho::GetNearestCity() const {
  // Reads TruckObject unchecked when there are points, so a truck must exist; Teleport makes sure
  // of that first.
  auto nearest = std::ranges::min_element(localcidades, {}, [](const Ref<Object>& point) {
    return Distance(point->Position(), FindTruck::TruckObject->Position());
  });
  return nearest == localcidades.end() ? nullptr : nearest->Get();
}

void Guincho::Teleport() {
  const Object* truck = FindTruck::TruckObject;
  if (!truck) return;
  const Object* point = GetNearestCity();
  if (!point) return Log::Error("There is no tow point to take the truck to");
  // Taken in the truck's space before it moves, and turned back into world space after. A trailer
  // at local z -8 thus ends 8 m behind the truck at the tow point too.
  Vec3 offset =
      FindCarga::Current ? truck->ToLocalPoint(FindCarga::Current->Main->Owner().Position()) : Vec3();
  FindTruck::SetPosRot(point->Position(), point->Rotation());
  FindCarga::SetPosRot(truck->ToWorldPoint(offset), point->Rotation());
  FindCarga::InvokeResetTrailer();
  Freeze(true);
  Start(Teleporting());
  Start(TeleportRoutine());
}

Routine Guincho::Teleporting() {
  Ref<Object> instantiatedPanel = Instantiate(panelTeleportingPrefab);
  co_await Seconds(kPanelTime);
  if (instantiatedPanel) instantiatedPanel->Destroy();
}

Routine Guincho::TeleportRoutine() {
  co_await Seconds(kFrozenTime);
  Freeze(false);
  UserState::Instance()->SetMoney(-kFee);
  // The truck may have been destroyed during the wait, so it is looked up again.
  if (auto* cab = FindTruck::Truck ? FindTruck::Truck->Get<VehicleExtras>() : nullptr) cab->HandBrake();
}

}  // namespace korvo
