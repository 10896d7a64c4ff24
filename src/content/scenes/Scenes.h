// The builders of the game's four main scenes.
#pragma once

namespace korvo {

void BuildSplashScene();
void BuildMenuScene();
void BuildLoadingScene();
void BuildGameScene();

}  // namespace korvo
