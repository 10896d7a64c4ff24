/*
 * Keeps the whole state in estadoSirene, which a press moves on by one and wraps; Apply then
 * derives the siren object, the lens mode and the button's picture from it. The start applies the
 * off state without raising onSwitched, so only a press is reported.
 */
#include "vehicle/cab/SireneController.h"

#include "controls/TouchDrivingInput.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Showing.h"

namespace korvo {

namespace {
enum State { kOff, kBeacon, kSiren, kStates };
constexpr int kLensSlot = 1;
}  // namespace

void SireneController::OnStart() {
  if (giroflex) beacon = giroflex->GetInChildren<MeshRenderer>(Search::All);
  if (TouchDrivingInput::instance) {
    TouchButton& btnSiren = *TouchDrivingInput::instance->animations;
    btnSiren.onClick.Add(this, &SireneController::ToggleSiren);
    btnSiren.Owner().SetActive(true);
    buttonImage = btnSiren.Owner().Child(0).Get<ui::Image>();
  }
  estadoSirene = kOff;
  Apply();
}

void SireneController::ToggleSiren() {
  estadoSirene = (estadoSirene + 1) % kStates;
  Apply();
  onSwitched.Raise(estadoSirene == kSiren, estadoSirene != kOff);
}

void SireneController::Apply() {
  ShowIfPresent(sirene, estadoSirene == kSiren);
  // A model whose renderer has a single material lacks the lens slot and is left alone.
  if (beacon && beacon->materials.size() > kLensSlot)
    beacon->OwnMaterial(kLensSlot).Set("_Mode", estadoSirene == kOff ? 0.f : 2.f);
  const SpritePtr& icon = estadoSirene == kBeacon ? icon2 : icon1;
  if (buttonImage && icon) buttonImage->sprite = icon;
}

}  // namespace korvo
