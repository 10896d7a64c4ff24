// Lets the player leave the menu's camera and walk round the showroom.
#pragma once

#include "platform/scene/Component.h"

namespace korvo {

class WalkModeMenu : public Component {
 public:
  Ref<Object> player, playerUi, menuUi, cameraMenu, spawn;

  /// Leaves the menu, on foot.
  void Exit() {
    player->SetPose(spawn->Position(), spawn->Rotation());
    SetWalking(true);
  }
  /// Returns to the menu.
  void Enter() { SetWalking(false); }

 private:
  void SetWalking(bool walking) {
    player->SetActive(walking);
    playerUi->SetActive(walking);
    menuUi->SetActive(!walking);
    cameraMenu->SetActive(!walking);
  }
};

}  // namespace korvo
