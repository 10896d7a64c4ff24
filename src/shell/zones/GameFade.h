// The world's curtain: an animation for the first spawn, and a plain overlay for every zone change after it.
#pragma once

#include "platform/scene/Animation.h"
#include "platform/ui/Rect.h"

namespace korvo {

class GameFade : public Component {
 public:
  static inline Ref<GameFade> Instance;

  Ref<AnimationPlayer> fadeAnim;  ///< with the clips "SpawnFadeIN" and "SpawnFadeOUT"
  Ref<ui::Group> selectSpawn;     ///< the spawn panel
  Ref<ui::Group> group;           ///< the overlay
  Ref<Object> aviso;

  void FadeIn();
  void FadeOut() { Start(LiftSpawnCurtain()); }
  void CarregandoCenario();
  void CenarioCarregado();

  void EnableAviso() { aviso->SetActive(true); }
  void DisableAviso() { aviso->SetActive(false); }
  void EnableRaycast() { group->blocksPointer = true; }
  void DisableRaycast() { group->blocksPointer = false; }
  void SelectSpawnNOCLICK() { selectSpawn->interactable = false; }
  void SelectSpawnNOTVISIBLE() { selectSpawn->Owner().SetActive(false); }

 protected:
  void OnCreate() override { Instance = this; }

 private:
  Routine LiftSpawnCurtain();
  Routine LiftOverlay();

  bool loadedSpawnAnim = false;
  TaskHandle lifting;
};

}  // namespace korvo
