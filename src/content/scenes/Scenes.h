// The builders of the game's four main scenes.
#pragma once

namespace korvo {

void BuildSplashScene();
void BuildMenuScene();
void BuildLoadingScene();
void BuildGameScene();

/// Adds to the scene being built the objects that outlive it; only the first scene's are kept.
void AddKeptObjects();

}  // namespace korvo
