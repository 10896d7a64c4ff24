// The scene "Game" while it is being built: what its parts need of one another.
#pragma once

#include "content/screens/Widgets.h"

namespace korvo {

class Camera;
class GameOptions;
class Hud;
class InterLoadGame;
class SetPlayer;
class Sky;
class ZoneManager;

struct GameScene {
  LanguageApplier& language;
  ZoneManager& zones;
  Sky& sky;
  Camera& camera;  ///< the main one
  Hud& hud;        ///< everything that is up while driving or walking

  Ref<InterLoadGame> loadCard;  ///< the card that may come up as the game loads
  Ref<SetPlayer> door;          ///< filled by BuildDriving; its `player` is the walker

  // Filled by BuildPauseScreen.
  Ref<GameOptions> pause;
  Ref<Object> pauseScreen;     ///< the game is paused while it is active
  Ref<Object> pauseActions;    ///< its column of buttons
  Ref<Object> drivingOptions;  ///< lists of its options, for OptionsPanel::Line
  Ref<Object> worldOptions;
  Ref<ui::Button> leave;  ///< back to the menu

  /// Filled by BuildOnlineScreen: an empty row beside the chat and player buttons, for the voice's lamp,
  /// talk button and listen toggle; the cab radio's panel goes in HudLayout::kRadioPanel.
  Ref<Object> voiceControls;
};

void BuildSpawnScreen(GameScene& scene);
void BuildMusicScreen(GameScene& scene);
void BuildPauseScreen(GameScene& scene);
/// Begins with the two below.
void BuildDriving(GameScene& scene);
void BuildOnFoot(GameScene& scene);
void BuildCameras(GameScene& scene);
/// After the pause screen and the driving.
void BuildWorldOptions(GameScene& scene);
/// The room voice's controls and the cab's radio; up only while online.
void BuildVoiceScreen(GameScene& scene);

}  // namespace korvo
