#include "platform/dynamics/Transmission.h"

#include <algorithm>

namespace korvo {

int Transmission::ForwardGears() const { return std::max(0, static_cast<int>(ratios.size()) - 2); }

float Transmission::RatioOf(int ofGear) const {
  const int index = ofGear + 1;  // reverse is 0, neutral 1
  return index >= 0 && static_cast<size_t>(index) < ratios.size() ? ratios[index] * finalDrive : 0;
}

void Transmission::ShiftInto(int newGear, bool instant) {
  if (newGear == gear || (newGear != 0 && RatioOf(newGear) == 0)) return;
  // From neutral there is no gear to take out first.
  shiftLeft = instant ? 0 : gear == 0 ? shiftDuration / 2 : shiftDuration;
  gear = newGear;
}

}  // namespace korvo
