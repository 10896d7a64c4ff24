/*
 * Shows the cruise control's target and on/off state, and lets two buttons move the target by 5
 * km/h a click. SetTruck comes first: until it has bound a truck with a cruise control, the text
 * and the state stay as they are.
 */
#include "vehicle/gearbox/CruiseControlUI.h"

#include "controls/TouchButton.h"
#include "platform/dynamics/CruiseControl.h"
#include "platform/ui/Label.h"

namespace korvo {

namespace {
constexpr int kStep = 5, kLeast = 20;  // km/h
constexpr Color kOn = Color::Bytes(0xE2, 0x9D, 0, 0x80), kOff = Color::Bytes(0, 0, 0, 0x80);
}  // namespace

void CruiseControlUI::SetTruck(Vehicle* truck) {
  if (!truck || !truck->cruise) return;
  cruiseControlModuleWrapper = truck->cruise;
  cruiseControlModuleWrapper->Adjust(kStep);
  AdjustOnClick(cruiseControlSpeedIncrease, kStep);
  AdjustOnClick(cruiseControlSpeedDecrease, -kStep);
  UpdateText();
}

void CruiseControlUI::AdjustOnClick(TouchButton* button, int kmh) {
  if (!button) return;
  // Taking this panel's handler off first keeps a second SetTruck from stacking another one, which
  // would make one click count twice.
  button->onClick.Remove(this);
  button->onClick.Add(this, [this, kmh] {
    if (cruiseControlModuleWrapper) cruiseControlModuleWrapper->Adjust(kmh);
    UpdateText();
  });
}

void CruiseControlUI::UpdateText() {
  if (!textSpeed || !cruiseControlModuleWrapper) return;
  // Only the text has the floor of 20, not the target: 10 m/s reads 36, and 5 m/s, which is 18
  // km/h, reads 20.
  int kmh = std::max(RoundToInt(cruiseControlModuleWrapper->target * kKmhPerMps), kLeast);
  textSpeed->text = std::to_string(kmh) + "\nkm/h";
}

void CruiseControlUI::OnStep() {
  if (!cruiseControlModuleWrapper) return;
  bool on = cruiseControlModuleWrapper->active;
  textBtnOnOff->text = on ? "Ligado" : "Desligado";
  cruiseControlButton->Background()->color = on ? kOn : kOff;
}

}  // namespace korvo
