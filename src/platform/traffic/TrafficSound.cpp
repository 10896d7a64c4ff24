#include "platform/traffic/TrafficSound.h"

namespace korvo {

float TrafficSound::PitchAt(float kmh) const {
  int gear = std::min(static_cast<int>(kmh / gearSpan), gears - 1);
  float through = (kmh - static_cast<float>(gear) * gearSpan) / gearSpan;
  // The top gear runs on past its span rather than change again.
  float from = gear == 0 ? idlePitch : topPitch * afterChange;
  return from + (topPitch - from) * std::min(through, gear == gears - 1 ? 1.3f : 1.f);
}

void TrafficSound::OnFrame() {
  constexpr float kLoadRate = 3;  // 1/s
  // Only the cars near the camera are heard, which keeps the voices few.
  bool heard = car->detailed && !car->crashed;
  if (engine->Enabled() != heard) engine->SetEnabled(heard);
  if (!heard) return;
  load = MoveTowards(load, car->throttle, kLoadRate * Time::Delta());
  engine->pitch = PitchAt(car->Speed());
  engine->volume = loudness * (coastingShare + (1 - coastingShare) * load);
}

}  // namespace korvo
