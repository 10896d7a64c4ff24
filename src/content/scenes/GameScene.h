// The scene "Game" while it is being built: what its parts need of one another.
#pragma once

#include "content/screens/Widgets.h"

namespace korvo {

class Camera;
class GameOptions;
class Hud;
class Sky;
class ZoneManager;

struct GameScene {
  LanguageApplier& language;
  ZoneManager& zones;
  Sky& sky;
  Camera& camera;  ///< the main one
  Hud& hud;        ///< everything that is up while driving or walking

  // Filled by BuildPauseScreen.
  Ref<GameOptions> pause;
  Ref<Object> pauseScreen;     ///< the game is paused while it is active
  Ref<Object> pauseActions;    ///< its column of buttons
  Ref<Object> drivingOptions;  ///< lists of its options, for OptionsPanel::Line
  Ref<Object> worldOptions;
  Ref<ui::Button> leave;  ///< back to the menu
};

void BuildSpawnScreen(GameScene& scene);
void BuildMusicScreen(GameScene& scene);
void BuildPauseScreen(GameScene& scene);
void BuildDriving(GameScene& scene);
/// After the two above.
void BuildWorldOptions(GameScene& scene);

}  // namespace korvo
