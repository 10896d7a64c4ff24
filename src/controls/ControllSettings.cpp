/*
 * Restores the steering mode and tilt sensitivity from the store at start, and puts each later
 * change into both the driving input and the store at once. Without a driving input, each of these
 * steps logs an error and changes nothing.
 */
#include "controls/ControllSettings.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/storage/Store.h"

namespace korvo {

void ControllSettings::OnStart() {
  if (!CheckInput()) return;
  mobileVehicleInput->SetDirectionMode(Store::GetInt(DIRECTION_MODE_PREF));
  mobileVehicleInput->tiltSensitivity = Store::GetFloat(SENSITIVITY_PREF, 1);
  // Set silently, since this value has just come from the store and needs no saving.
  sliderSensitivity->SetSilently(mobileVehicleInput->tiltSensitivity);
  ShowSensitivity();
}

void ControllSettings::SetDirectionMode(int mode) {
  if (!CheckInput()) return;
  mobileVehicleInput->SetDirectionMode(mode);
  Store::SetInt(DIRECTION_MODE_PREF, mode);
  Store::Save();
}

void ControllSettings::AdjustSensitivity() {
  if (!CheckInput()) return;
  mobileVehicleInput->tiltSensitivity = sliderSensitivity->Value();
  Store::SetFloat(SENSITIVITY_PREF, sliderSensitivity->Value());
  Store::Save();
  ShowSensitivity();
}

bool ControllSettings::CheckInput() const {
  if (!mobileVehicleInput) Log::Error("ControllSettings: the touch driving input is not set");
  return mobileVehicleInput;
}

void ControllSettings::ShowSensitivity() {
  txtSliderSensitivity->text = Text::Fixed(sliderSensitivity->Value(), 2);
}

}  // namespace korvo
