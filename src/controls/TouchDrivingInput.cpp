/*
 * Switches the driving screen between its steering modes, and pulses the handbrake through a
 * routine whose flag Handbrake() reads.
 */
#include "controls/TouchDrivingInput.h"

#include "platform/core/Log.h"

namespace korvo {
namespace {

constexpr double kPulseLength = 0.1;  ///< s

}  // namespace

void TouchDrivingInput::SetDirectionMode(int mode) {
  if (mode < kButtons || mode > kTilt) return Log::Warning("Modo de direção desconhecido: {}", mode);
  steeringInputType = mode == kButtons ? SteeringInput::Buttons
                      : mode == kWheel ? SteeringInput::Wheel
                                       : SteeringInput::Tilt;
  verticalInputType = VerticalInput::Buttons;
  steerLeftButton->Owner().SetActive(mode == kButtons);
  steerRightButton->Owner().SetActive(mode == kButtons);
  steeringWheel->Owner().SetActive(mode == kWheel);
  // Each mode has a horn button of its own: mode 1 turns on hornButton2, and mode 2 hornButton1.
  hornButton->Owner().SetActive(mode == kButtons);
  hornButton1->Owner().SetActive(mode == kTilt);
  hornButton2->Owner().SetActive(mode == kWheel);
}

void TouchDrivingInput::ActiveHandbrake() {
  if (!pulseRoutine.Running()) pulseRoutine = Start(PulsoHandbrake());
}

Routine TouchDrivingInput::PulsoHandbrake() {
  pulsoHandbrake = true;
  // Counted in real time, so slowed or stopped game time does not lengthen the pulse.
  co_await RealSeconds(kPulseLength);
  pulsoHandbrake = false;
}

}  // namespace korvo
