/*
 * Builds the driving scene in one pass. The language, zones, sky, camera and HUD are made first,
 * because `GameScene` holds them as references and can't exist without them. The same struct then
 * goes from builder to builder, and the later ones use what the earlier ones stored in its `Ref`
 * members, so the order of the calls matters.
 */
#include "content/scenes/GameScene.h"

#include "content/freight/FreightScreens.h"
#include "content/online/Online.h"
#include "content/scenes/Scenes.h"
#include "content/screens/Hud.h"
#include "content/traffic/ZoneTraffic.h"
#include "content/world/Life.h"
#include "content/world/Weather.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/sky/Sky.h"
#include "shell/Layers.h"
#include "shell/ads/Interstitials.h"
#include "shell/zones/ZoneManager.h"

namespace korvo {
namespace {

Sky& BuildSky() {
  // The air settings are global and outlive a scene; without this reset the menu's would carry
  // over.
  Graphics::Air() = {};
  auto& sky = Object::Create("Sky").Add<Sky>();
  sky.light = Object::Create("Sun").Add<Light>();
  sky.light->kind = Light::Kind::Sun;
  return sky;
}

Camera& BuildCamera() {
  auto& camera = Object::Create("Main Camera").Add<Camera>();
  camera.cullingMask = ~MaskOf(Layers::kMap, Layers::kStudio);
  camera.farPlane = 4500;  // the far mountains must not be cut
  return camera;
}

}  // namespace

void BuildGameScene() {
  GameScene scene{AddLanguage(), Object::Create("Zones").Add<ZoneManager>(), BuildSky(), BuildCamera(),
                  Hud::Build()};
  Object& services = Object::Create("Services");
  scene.loadCard = services.Add<InterLoadGame>();
  AddKeptObjects();

  BuildFreight(scene.hud, scene.zones);
  BuildMusicScreen(scene);
  BuildPauseScreen(scene);
  BuildDriving(scene);
  BuildWorldOptions(scene);
  BuildWeather(scene);
  // Dereferences `worldOptions`, which is null until BuildPauseScreen has run.
  AddTrafficProbes(*scene.worldOptions);
  BuildGiftCounter(scene);
  BuildSpawnScreen(scene);
  BuildOnlineScreen(scene);
  BuildVoiceScreen(scene);
}

}  // namespace korvo
