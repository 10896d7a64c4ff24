// The marker lights of a truck or trailer. Both listen to one button, each from its own state, and a hitched
// trailer also repeats the truck's blinkers.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class MeshRenderer;
class TouchButton;
class Vehicle;

class LightsExtra : public Component {
 public:
  std::vector<Ref<MeshRenderer>> lightMeshes;  ///< slot 0 of each glows
  Ref<Object> foguinhoProjetor, luzLameiro;
  Ref<Vehicle> _vehicleController;
  bool isTruck = true;
  bool extraLights = false;

  void LightsToggle();
  /// Shows the button if this vehicle has anything for it to switch.
  void ActiveButton();
  // For a trailer, as it is hitched and unhitched.
  void Attach();
  void Dettach();

 protected:
  void OnStart() override;
  void OnStep() override;
  void OnDestroy() override;

 private:
  void Switch(bool on);
  bool HasLights() const;

  Ref<TouchButton> _btnExtraLights;
  Ref<LightsExtra> lightsExtra;  ///< the truck's
  Ref<Vehicle> vcTruck;          ///< while hitched
};

}  // namespace korvo
