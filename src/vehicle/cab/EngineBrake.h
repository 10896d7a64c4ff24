// An engine brake of its own, which brakes by a fixed torque. It shares the button of the cab's.
#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace korvo {

class AudioSource;
class TouchButton;
class Vehicle;

/// Whether an engine brake that is switched on acts now; it does at any throttle short of full.
bool EngineRetards(const Vehicle& vehicle);
/// Starts or stops a sound, which may be absent, when `playing` differs from the wish.
void KeepSounding(AudioSource* sound, bool& playing, bool wanted);

class EngineBrake : public Component {
 public:
  Ref<Vehicle> vehicleController;
  Ref<AudioSource> engineBrakeSound;
  float engineBrakeTorque = 10;  ///< N m a wheel
  Color activeColor{0, 1, 0, 1}, inactiveColor{1, 0, 0, 1};
  bool isActive = false, isAudioPlaying = false;

  void EngineBrakeOnOff();

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void Paint();

  Ref<TouchButton> btnEngineBrake;
};

}  // namespace korvo
