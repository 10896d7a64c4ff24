/*
 * Connects the option variables to the renderer, the sky, the controls and the truck. OnCreate
 * subscribes to the variables, and OnTruckSpawn remembers the new truck and gives it the stored
 * sensitivity and transmission. Until a truck exists, the methods that need one skip that part.
 * Sensitivity, transmission and steering orbit have no variable: they are read from and written to
 * GamePrefs here.
 */
#include "shell/settings/GameSettings.h"

#include "controls/GamepadInput.h"
#include "controls/TouchDrivingInput.h"
#include "platform/dynamics/Surfaces.h"
#include "platform/render/Graphics.h"
#include "platform/sky/Sky.h"
#include "shell/settings/LoadSettingsMenu.h"
#include "shell/settings/Options.h"
#include "vehicle/FindTruck.h"
#include "vehicle/cab/VehicleExtras.h"
#include "vehicle/camera/VehicleCameraController.h"
#include "vehicle/gearbox/CambioAuto.h"
#include "vehicle/gearbox/CruiseControlUI.h"

namespace korvo {
namespace {

// Also the number of modes that the touch input knows, 0 to 2, which is why SetDirectionMode can
// use it as a divisor.
constexpr int kControllerMode = 3;

}  // namespace

void GameSettings::OnCreate() {
  _sombras->Follow(this, [this](int level) { ShadowLevel(level); });
  _grafico->Follow(this, LoadSettingsMenu::QualityLevel);
  _retornoDirecao->Follow(this, [this](bool on) { SetReturnCenter(on); });
  _particulas->Follow(this, [](bool on) { SurfacePreset::Shared().emitParticles = on; });
  _fps->Follow(this, ApplyFPS);
  _cloudQuality->Follow(this, [this](int quality) { ApplyCloudQuality(quality); });
  _renderScale->Follow(this, LoadSettingsMenu::AlterarResolucao);
  _opacidade->Follow(this, [this](float alpha) { AlterarOpacidade(alpha); });
  _controle->Follow(this, [this](int mode) { SetDirectionMode(mode); });
  FindTruck::Join(SpawnTurn::Driving, &GameSettings::OnTruckSpawn);
}

void GameSettings::OnStart() {
  ApplySteeringOrbit(GamePrefs::SteeringOrbitEnabled());
  // The subtraction swaps 0 and 1; it relies on TransmissionMode being clamped to that range.
  if (btnToggleTransmission)
    btnToggleTransmission->onClick.Add(this, [this] { SetTransmission(1 - GamePrefs::TransmissionMode()); });
  UpdateTransmissionText();
}

void GameSettings::OnTruckSpawn(Object& truck) {
  _vc = truck.Get<Vehicle>();
  _cambio = truck.GetInChildren<CambioAuto>();
  cruiseControlUI->SetTruck(_vc);
  // The slider must be set first: AlterarSensibilidade reads the slider and stores what it finds,
  // so in the other order an old position would replace the saved preference.
  sliderSensibilidade->Set(GamePrefs::SensiControl());
  AlterarSensibilidade();
  SetTransmission(GamePrefs::TransmissionMode());
}

void GameSettings::ShadowLevel(int level) {
  if (level < 0 || level > 2) return;
  // Levels 0, 1 and 2 give distances of 0, 50 and 100. The cast below needs Shadows to number its
  // values in the same order as the option.
  Graphics::Settings().shadowDistance = 50.f * level;
  mainLight->shadows = static_cast<Shadows>(level);
}

void GameSettings::ApplyFPS(int choice) {
  constexpr int kCaps[] = {30, 60, 0};
  Graphics::Settings().vsync = false;
  // Choice 2 sets 0, the entry for the highest rate. A choice outside the table keeps the current
  // cap.
  if (choice >= 0 && choice < std::ssize(kCaps)) Graphics::Settings().frameCap = kCaps[choice];
}

void GameSettings::ApplyCloudQuality(int quality) {
  if (todSky) todSky->cloudQuality = quality;
}

void GameSettings::SetReturnCenter(bool on) {
  // The speed follows the sensitivity, so a slider at 20 gives 300; 0 leaves the wheel where it
  // was released. This part applies without a truck too.
  TouchSteeringWheel::returnToCenterSpeed = on ? sliderSensibilidade->Value() * 15 : 0;
  if (_vc) _vc->steering.returnToCenter = on;
}

void GameSettings::AlterarSensibilidade() {
  // Without a truck, the sensitivity is neither applied nor stored.
  if (!_vc) return;
  float sensitivity = sliderSensibilidade->Value();
  SetReturnCenter(_retornoDirecao->Value());
  _vc->steering.degreesPerSecondLimit = 1.4f * sensitivity * (_vc->steering.reducedRate ? 0.8f : 1);
  // Maps the slider's 10..30 onto 0.2..2.0; the middle, 20, gives 1.1.
  if (mobileVehicleInput) mobileVehicleInput->tiltSensitivity = (sensitivity - 10) / 20 * 1.8f + 0.2f;
  GamePrefs::SetSensiControl(sensitivity);
}

void GameSettings::SetDirectionMode(int mode) {
  if (!mobileVehicleInput) return;
  // Controller mode wraps to 0, so the touch input falls back to its first mode while the gamepad
  // takes over below.
  if (mode >= 0 && mode <= kControllerMode) mobileVehicleInput->SetDirectionMode(mode % kControllerMode);
  if (GamepadInput::I) GamepadInput::I->SetUsarGamepad(mode == kControllerMode);
  AlterarSensibilidade();
  // Needed when there is no truck: AlterarSensibilidade then returns before it reaches the wheel's
  // return speed.
  SetReturnCenter(_retornoDirecao->Value());
}

void GameSettings::SetTransmission(int gearType) {
  // Stored before the rest because UpdateTransmissionText reads the mode back from GamePrefs.
  GamePrefs::SetTransmissionMode(gearType);
  if (_cambio) _cambio->isAuto = gearType == 0;
  // The gearbox chooses the gears in either mode; the transmission itself never does.
  if (_vc) _vc->transmission.shiftType = Transmission::ShiftType::Manual;
  if (painelAuto) painelAuto->SetActive(gearType == 0);
  if (painelManual) painelManual->SetActive(gearType == 1);
  for (int type : {0, 1}) marchasToggles[type]->SetSilently(type == gearType);
  UpdateTransmissionText();
}

void GameSettings::UpdateTransmissionText() {
  auto* label = btnToggleTransmission ? btnToggleTransmission->Owner().GetInChildren<ui::Label>() : nullptr;
  if (label) label->text = GamePrefs::TransmissionMode() != 0 ? "MT" : "AT";
}

void GameSettings::ApplySteeringOrbit(bool on) {
  vehicleCamera->attachTo.steeringOrbit = on;
  Store::SetInt("SteeringOrbitEnabled", on);
  // This writes a second key, the one that SteeringOrbitEnabled reads, and saves the store, so it
  // comes after the write above.
  GamePrefs::SetSteeringOrbitEnabled(on);
  for (bool state : {false, true}) steeringOrbitToggles[state]->SetSilently(state == on);
}

void GameSettings::LigarVeiculo() {
  if (_vc) _vc->engine.Start();
}

void GameSettings::SaveGame() {
  if (auto* extras = _vc ? _vc->Get<VehicleExtras>() : nullptr) extras->Save();
}

}  // namespace korvo
