/*
 * Writes the style into slot2 of the front wheels for Tampa, or of the rear ones otherwise, and
 * refreshes each; a set trailer wins over a truck.
 */
#include "garage/wheels/WCS2.h"

#include "garage/parts/CustomTrailer.h"
#include "garage/parts/CustomTruck.h"
#include "garage/wheels/VisualWheel.h"

namespace korvo {

void WCS2::Dress(Slot2 style) {
  CustomVehicle* vehicle = customtrailer.Get();
  if (!vehicle) vehicle = customtruck.Get();
  if (!vehicle || tipo == Slot2::None) return;
  for (VisualWheel* wheel : vehicle->vwheels) {
    if (!wheel || wheel->front != (tipo == Slot2::Tampa)) continue;
    wheel->slot2 = style;
    wheel->RefreshSlot2();
  }
}

}  // namespace korvo
