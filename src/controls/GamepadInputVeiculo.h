// Drives the truck from the action table: shapes steering and pedals, shifts gears and works the clutch.
#pragma once

#include "controls/GamepadInput.h"
#include "platform/dynamics/Vehicle.h"

namespace korvo {

class GamepadInputVeiculo : public VehicleInputProvider {
 public:
  Ref<Vehicle> veiculoFixo;  ///< searched for when empty
  Ref<Object> uiToque;
  bool esconderUIToque = true;  ///< hides uiToque while a controller drives
  float curva = 1.6f;           ///< exponent of the steering's response
  float reduzirAcimaDe = 90;    ///< km/h at which the steering is reduced most
  float esterMinimo = 0.4f;     ///< share of the steering that is then left
  float zmAcelerador = 0.05f, zmFreio = 0.05f, zmEmbreagem = 0.05f;
  bool usarEmbreagem = false, exigirEmbreagem = false;
  bool usarRange = true;
  int marchasPorRange = 6;
  float velMaxRe = 5;  ///< km/h

  void SetVeiculo(Vehicle* vehicle);
  float Kmh() const;
  /// A pedal's travel without the dead zone at either end.
  static float Zona(float value, float deadZone) { return InverseLerp(deadZone, 1 - deadZone, value); }

  float Throttle() override { return G() ? Zona(G()->Valor01(GamepadInput::ACELERADOR), zmAcelerador) : 0; }
  float Brakes() override { return G() ? Zona(G()->Valor01(GamepadInput::FREIO), zmFreio) : 0; }
  float Steering() override;
  float Handbrake() override { return G() && G()->Pressed(GamepadInput::FREIO_MAO); }
  float Clutch() override { return embreagemControlada ? 1 - Zona(pedalEmbreagem, zmEmbreagem) : 0; }
  bool Horn() override { return G() && G()->Pressed(GamepadInput::BUZINA); }
  bool EngineStartStop() override { return Down(GamepadInput::MOTOR); }
  bool LowBeam() override;
  bool HighBeam() override { return Down(GamepadInput::FAROL_ALTO); }
  bool HazardLights() override { return Down(GamepadInput::ALERTA); }
  bool LeftBlinker() override { return Down(GamepadInput::SETA_E); }
  bool RightBlinker() override { return Down(GamepadInput::SETA_D); }
  bool TrailerAttachDetach() override { return Down(GamepadInput::CARRETA); }

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  static GamepadInput* G() { return GamepadInput::I; }
  static bool Down(GamepadInput::Id id) { return G() && G()->Down(id); }

  void FindTruck();
  void Take(Vehicle* truck);
  void ControlClutch(bool on);
  bool ClutchAllowsShift() const;
  void SelectAutomatic() const;
  void ShiftManually();
  void ShiftInto(int gear) const;

  Ref<Vehicle> veiculo;
  Ref<CambioAuto> cambio;
  Ref<Vehicle> embreagemControlada;  ///< whose clutch the pedal works
  korvo::Clutch::Control tipoEmbreagemOriginal{};
  bool rangeAlta = false;
  float direcaoSuave = 0, pedalEmbreagem = 0;
  double proximaBusca = 0;  ///< s of real time
};

}  // namespace korvo
