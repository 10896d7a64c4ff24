/*
 * The button flips isActive. While it is on, each frame asks EngineRetards whether to add service
 * brake torque, and KeepSounding makes the sound follow the same answer.
 */
#include "vehicle/cab/EngineBrake.h"

#include "controls/TouchDrivingInput.h"
#include "platform/audio/AudioSource.h"
#include "platform/dynamics/Vehicle.h"

namespace korvo {

bool EngineRetards(const Vehicle& vehicle) {
  constexpr float kLeastSpeed = 1.5f;  // m/s
  // Partial throttle still counts as retarding; only full throttle ends it.
  return vehicle.engine.Running() && Length(vehicle.body->Velocity()) > kLeastSpeed &&
         vehicle.input.throttle < 1;
}

void KeepSounding(AudioSource* sound, bool& playing, bool wanted) {
  // Acts only on a change, so Play is not called again each frame. The flag is updated even when
  // there is no sound.
  if (std::exchange(playing, wanted) == wanted || !sound) return;
  wanted ? sound->Play() : sound->Stop();
}

void EngineBrake::OnStart() {
  if (!TouchDrivingInput::instance) return;
  btnEngineBrake = TouchDrivingInput::instance->enginebrakeButton;
  btnEngineBrake->onClick.Add(this, &EngineBrake::EngineBrakeOnOff);
  Paint();
}

void EngineBrake::EngineBrakeOnOff() {
  isActive = !isActive;
  Paint();
  // OnFrame returns early once the brake is off, so nothing else here would silence it.
  if (!isActive) KeepSounding(engineBrakeSound, isAudioPlaying, false);
}

void EngineBrake::Paint() {
  if (btnEngineBrake) btnEngineBrake->Background()->color = isActive ? activeColor : inactiveColor;
}

void EngineBrake::OnFrame() {
  if (!isActive) return;
  bool retarding = EngineRetards(*vehicleController);
  if (retarding) vehicleController->brakes.AddTorque(engineBrakeTorque, Brakes::Kind::Service);
  KeepSounding(engineBrakeSound, isAudioPlaying, retarding);
}

}  // namespace korvo
