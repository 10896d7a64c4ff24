#include "content/Game.h"

#include "content/Catalogue.h"
#include "content/art/Illustrations.h"
#include "content/garage/PartPrices.h"
#include "content/map/ZoneScenes.h"
#include "content/scenes/Scenes.h"
#include "content/screens/ServiceScreens.h"
#include "content/screens/Words.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/ToFind.h"
#include "shell/profile/GData.h"
#include "shell/settings/Options.h"

namespace korvo {

void InstallGame() {
  // Reading all authored data now turns a fault in it into a failure to start.
  SayAll("");
  TheMap();
  LoadPartPrices();

  Options::Get();
  InstallCatalogue();
  InstallServiceScreens();

  Scenes::Define("Splash", BuildSplashScene);
  Scenes::Define("Menu", BuildMenuScene);
  Scenes::Define("Loading", BuildLoadingScene);
  Scenes::Define("Game", BuildGameScene);
  DefineZoneScenes();
}

void StartGame() {
  Graphics::SetWindowIcon(Illustrations::EmblemPicture(128));
  GData::INIT();
  ToFind::Init();
  Scenes::Load(0);
}

}  // namespace korvo
