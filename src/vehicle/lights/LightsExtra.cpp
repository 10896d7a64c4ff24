/*
 * Switches a vehicle's extra lights, made up of glowing meshes and two optional objects. The same
 * component serves truck and trailer. On a trailer, Attach finds the truck and takes over its lit
 * state, OnStep then copies the truck's blinkers across, and Dettach puts the lights out again.
 */
#include "vehicle/lights/LightsExtra.h"

#include "controls/TouchDrivingInput.h"
#include "platform/dynamics/Vehicle.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Showing.h"
#include "vehicle/FindTruck.h"

namespace korvo {

void LightsExtra::OnStart() {
  if (TouchDrivingInput::instance) _btnExtraLights = TouchDrivingInput::instance->extraLightsButton;
  if (_btnExtraLights) _btnExtraLights->onClick.Add(this, &LightsExtra::LightsToggle);
  if (isTruck) After(1, [this] { ActiveButton(); });
}

// A mesh counts only while its object is active, but luzLameiro counts even when switched off, as
// it is whenever the extra lights are out.
bool LightsExtra::HasLights() const {
  return luzLameiro || std::ranges::any_of(lightMeshes, [](const MeshRenderer* mesh) {
           return mesh && mesh->Owner().Active();
         });
}

void LightsExtra::ActiveButton() {
  if (_btnExtraLights) _btnExtraLights->Owner().SetActive(HasLights());
}

void LightsExtra::LightsToggle() {
  if (_vehicleController && _vehicleController->Enabled()) Switch(!extraLights);
}

void LightsExtra::Switch(bool on) {
  extraLights = on;
  for (MeshRenderer* mesh : lightMeshes)
    if (mesh) mesh->OwnMaterial().SetKeyword("_EMISSION", on);
  ShowIfPresent(foguinhoProjetor, on);
  ShowIfPresent(luzLameiro, on);
}

void LightsExtra::Attach() {
  if (const Object* truck = FindTruck::TruckObject) {
    lightsExtra = truck->Get<LightsExtra>();
    vcTruck = truck->Get<Vehicle>();
  }
  // Only a lit state is taken over; a truck with its lights off leaves these as they are.
  if (lightsExtra && lightsExtra->extraLights) Switch(true);
  ActiveButton();
}

void LightsExtra::Dettach() {
  // Without the truck, OnStep stops copying, so the blinkers cleared next stay off.
  vcTruck = nullptr;
  if (_vehicleController)
    _vehicleController->lights.leftBlinkerOn = _vehicleController->lights.rightBlinkerOn = false;
  if (!lightsExtra) return;
  Switch(false);
  // The button is shared with the truck, so it is hidden only if the truck has no extra lights of
  // its own.
  if (_btnExtraLights && !lightsExtra->HasLights()) _btnExtraLights->Owner().SetActive(false);
  if (!_vehicleController) return;
  _vehicleController->lights.brake.TurnOff();
  _vehicleController->lights.reverse.TurnOff();
}

void LightsExtra::OnStep() {
  if (!vcTruck || !_vehicleController) return;
  _vehicleController->lights.leftBlinkerOn = vcTruck->lights.leftBlinkerOn;
  _vehicleController->lights.rightBlinkerOn = vcTruck->lights.rightBlinkerOn;
}

void LightsExtra::OnDestroy() {
  if (!isTruck) Dettach();
}

}  // namespace korvo
