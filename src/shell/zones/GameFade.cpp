/*
 * Until LiftSpawnCurtain sets loadedSpawnAnim, which nothing here clears, the overlay's two calls
 * return at once and only the animation plays.
 */
#include "shell/zones/GameFade.h"

#include "shell/widgets/Fading.h"

namespace korvo {

void GameFade::FadeIn() {
  if (!loadedSpawnAnim) fadeAnim->PlayQueued("SpawnFadeIN");
}

Routine GameFade::LiftSpawnCurtain() {
  co_await Seconds(1);  // lets the truck land on its springs unseen
  if (!std::exchange(loadedSpawnAnim, true)) fadeAnim->PlayQueued("SpawnFadeOUT");
}

void GameFade::CarregandoCenario() {
  if (!loadedSpawnAnim) return;
  // A lift still waiting or fading would otherwise lower the alpha set below.
  lifting.Stop();
  EnableRaycast();
  group->alpha = 1;
  EnableAviso();
}

void GameFade::CenarioCarregado() {
  if (!loadedSpawnAnim) return;
  DisableRaycast();
  lifting = Start(LiftOverlay());
}

Routine GameFade::LiftOverlay() {
  co_await Seconds(0.6);
  co_await FadeGroup(group, group->alpha, 0, 1);
}

}  // namespace korvo
