// Applies the player's options to the world and follows their changes, and hands them to each truck that
// spawns.
#pragma once

#include <array>

#include "platform/storage/Variable.h"
#include "platform/ui/Controls.h"

namespace korvo {

class CambioAuto;
class CruiseControlUI;
class Light;
class Sky;
class TouchDrivingInput;
class Vehicle;
class VehicleCameraController;

class GameSettings : public Component {
 public:
  Ref<IntVariable> _grafico, _sombras, _fps, _cloudQuality, _controle;
  Ref<FloatVariable> _renderScale, _opacidade;
  Ref<BoolVariable> _particulas, _retornoDirecao;

  std::array<Ref<ui::Toggle>, 2> marchasToggles;        ///< automatic, manual
  std::array<Ref<ui::Toggle>, 2> steeringOrbitToggles;  ///< off, on
  Ref<ui::Slider> sliderSensibilidade;                  ///< 10..30
  Ref<ui::Group> controlesGroup;
  Ref<Light> mainLight;
  Ref<VehicleCameraController> vehicleCamera;
  Ref<CruiseControlUI> cruiseControlUI;
  // Optional.
  Ref<Object> painelAuto, painelManual;
  Ref<Sky> todSky;
  Ref<TouchDrivingInput> mobileVehicleInput;
  Ref<ui::Button> btnToggleTransmission;

  void OnTruckSpawn(Object& truck);
  /// 0 automatic, 1 manual.
  void SetTransmission(int gearType);
  void AlterarTipoMarcha(int gearType) { SetTransmission(gearType); }
  void ApplySteeringOrbit(bool on);
  void ToggleSteeringOrbit(bool on) { ApplySteeringOrbit(on); }
  /// Applies the slider's value.
  void AlterarSensibilidade();
  void LigarVeiculo();
  /// Stores the truck's fuel.
  void SaveGame();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void ShadowLevel(int level);
  static void ApplyFPS(int choice);
  void ApplyCloudQuality(int quality);
  void AlterarOpacidade(float alpha) { controlesGroup->alpha = alpha; }
  void SetReturnCenter(bool on);
  void SetDirectionMode(int mode);
  void UpdateTransmissionText();

  Ref<Vehicle> _vc;
  Ref<CambioAuto> _cambio;
};

}  // namespace korvo
