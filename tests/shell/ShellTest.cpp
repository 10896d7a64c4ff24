// The shell's rules, in the real scenes, where a script cannot set their case up.
#include "content/Game.h"
#include "content/sounds/Sounds.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/ToFind.h"
#include "platform/storage/Config.h"
#include "shell/language/LanguageApplier.h"
#include "shell/language/TraducaoNomes.h"
#include "shell/menu/MenuMusicPlaylist.h"
#include "shell/profile/Avatars.h"
#include "shell/profile/CloudSave.h"
#include "shell/profile/GData.h"
#include "shell/profile/ImageHandler.h"
#include "shell/profile/UserState.h"
#include "shell/screenshots/Screenshots.h"
#include "shell/settings/AudioVolume.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/Options.h"
#include "shell/startup/DontDestroy.h"
#include "shell/trucks/TruckManager.h"
#include "shell/zones/ZoneManager.h"
#include "support/EngineTest.h"
#include "support/PictureServer.h"

namespace korvo {
namespace {

class ShellTest : public EngineTest {
 protected:
  ShellTest() {
    // The override comes before InstallGame, so that the game is installed with advertising
    // already off.
    Config::Override("adProvider", "off");
    InstallGame();
    GData::INIT();
  }

  template <class T>
  T& Open(const char* scene) {
    Scenes::Load(scene);
    // The frames let the scene's components start before one of them is looked up.
    Frames(3);
    return *Ref(Object::FindFirst<T>(Search::All));
  }
};

TEST_F(ShellTest, MoneyIsCutTowardsZeroAndSaturates) {
  UserState& wallet = *UserState::Instance();
  // The steps build on one another from a balance of 50000. An amount loses its fraction first:
  // -60000.9 takes 60000 from 50012 and leaves -9988. NAN changes nothing. 1e30 is held to
  // INT32_MAX before it is added, so INT32_MIN becomes -1 and then INT32_MAX - 1, and the last 5
  // stops at INT32_MAX.
  const std::pair<double, int> steps[] = {{-0.99, 50000},        {12.7, 50012},          {-60000.9, -9988},
                                          {NAN, -9988},          {-INFINITY, INT32_MIN}, {1e30, -1},
                                          {1e30, INT32_MAX - 1}, {5, INT32_MAX}};
  for (auto [amount, balance] : steps) {
    wallet.SetMoney(amount);
    EXPECT_EQ(wallet.money(), balance) << amount;
  }
}

TEST_F(ShellTest, ABackupRestoresTheRightTrucksPastABetaEntry) {
  // Store keys count trucks from 0 and the assets from 1, so Buyed(2) belongs to TruckData/3. The
  // beta entry comes first in that order, where skipping it carelessly would shift every later
  // truck by one.
  Assets::Load<TruckMenu>("TruckData/1")->beta = true;
  Store::SetInt(TruckKeys::Buyed(2), 1);
  Open<CloudSave>("Menu").SaveData();
  // The store now contradicts the backup: truck 2 is gone, and truck 4 is bought and selected.
  // Loading must undo both, so TruckData/5 ends up not bought.
  Store::SetInt(TruckKeys::Buyed(2), 0);
  Store::SetInt(TruckKeys::Buyed(4), 1);
  Store::SetInt(TruckKeys::Selected(0), 0);
  Store::SetInt(TruckKeys::Selected(4), 1);
  Open<CloudSave>("Menu").LoadData();
  Frames(3);
  for (const char* name : {"2", "3", "4", "5"})
    EXPECT_EQ(Assets::Load<TruckMenu>(std::string("TruckData/") + name)->buyed, *name == '3') << name;
  EXPECT_EQ(TruckManager::currentTruckIndex, 0);
}

TEST_F(ShellTest, ATruckThatADriverHoldsIsNeitherListedNorSoldNorSelected) {
  Store::SetInt(TruckKeys::Buyed(3), 1);
  auto& trucks = Open<TruckManager>("Menu");
  // The hook is set before InitializeGarage, which leaves the held truck out of the list although
  // the store has it as bought.
  TruckManager::HeldByDriver = [](int index) { return index == 3; };
  int refusals = 0;
  TruckManager::OnRefused.Add(&trucks, [&](const std::string&) { ++refusals; });
  trucks.InitializeGarage();
  EXPECT_EQ(trucks.filteredIndexes, std::vector{0});
  trucks.SelectTruckFromButton(3);
  trucks.SendTruck();
  trucks.SelectTruck();
  EXPECT_EQ(refusals, 2);
  EXPECT_EQ(Store::GetInt(TruckKeys::Buyed(3)), 1);
  EXPECT_EQ(Store::GetInt(TruckKeys::Selected(3)), 0);
}

TEST_F(ShellTest, SellingASpareTruckLeavesTheChosenOneAtTheWheel) {
  for (int index : {2, 3}) Store::SetInt(TruckKeys::Buyed(index), 1);
  Store::SetInt(TruckKeys::Selected(0), 0);
  Store::SetInt(TruckKeys::Selected(3), 1);
  auto& trucks = Open<TruckManager>("Menu");
  // The garage takes the chosen truck from the store, so the keys above have to be set first.
  trucks.InitializeGarage();
  ASSERT_EQ(TruckManager::currentTruckIndex, 3);
  trucks.SelectTruckFromButton(2);
  trucks.SendTruck();
  EXPECT_GT(UserState::Instance()->money(), 50000);
  EXPECT_EQ(Store::GetInt(TruckKeys::Selected(0)), 0);
  EXPECT_EQ(Store::GetInt(TruckKeys::Selected(3)), 1);
  // The sale of truck 2 also puts the garage back on truck 3, which is why the next SendTruck
  // sells that one without another button press.
  EXPECT_EQ(TruckManager::currentTruckIndex, 3);

  // Selling the chosen truck hands the wheel to the starter truck.
  trucks.SendTruck();
  EXPECT_EQ(Store::GetInt(TruckKeys::Selected(3)), 0);
  EXPECT_EQ(Store::GetInt(TruckKeys::Selected(0)), 1);
  EXPECT_EQ(TruckManager::currentTruckIndex, 0);
}

TEST_F(ShellTest, OldOptionsMoveIntoTheirVariablesOnce) {
  Store::SetInt("fps", 0);
  Store::SetInt("ReturnToCenter", 2);
  Store::SetFloat("RenderScale", 2);
  // Loading the menu is what moves the old keys, so they are stored beforehand. Any component will
  // do as the one looked for.
  Open<Component>("Menu");
  EXPECT_EQ(Options::Get().fps->Value(), 0);
  EXPECT_FALSE(Options::Get().retornarCentro->Value());
  EXPECT_EQ(Graphics::Settings().renderScale, 0.5f);
  // The old key must go, or the next start would put its value over a later choice.
  EXPECT_FALSE(Store::Has("fps"));
}

TEST_F(ShellTest, AnOldOptionEqualToTheDefaultIsKeptAsTheChoice) {
  Options& options = Options::Get();
  // Setting a variable to the value it already has could pass for no change and store nothing. The
  // choice must still be written under its new key.
  Store::SetInt("CurrentQuality", options.graficos->Initial());
  Store::SetInt("PXBeep", 1);
  Store::SetFloat("opacidade", options.opacidade->Initial());
  Open<Component>("Menu");
  for (const char* key : {"option.graficos", "option.pxBeep", "option.opacidade"})
    EXPECT_TRUE(Store::Has(key)) << key;
  for (const char* key : {"CurrentQuality", "PXBeep", "opacidade"}) EXPECT_FALSE(Store::Has(key)) << key;
  EXPECT_EQ(options.graficos->Value(), options.graficos->Initial());
}

TEST_F(ShellTest, AnImageCodeIsOnePathSegment) {
  Config::Override("imageBaseAddress", "http://host/i/");
  // The slash, question mark, hash and line break are escaped, so a code can neither leave the
  // folder nor start a query. Dots stay as they are within a longer name, but "." or ".." alone
  // would be resolved as a path step, so these give no address.
  const std::pair<const char*, const char*> cases[] = {{"a.png", "http://host/i/a.png"},
                                                       {"../x?y#\n", "http://host/i/..%2Fx%3Fy%23%0A"},
                                                       {"..", ""},
                                                       {".", ""}};
  for (auto [code, uri] : cases) EXPECT_EQ(ImageHandler::MakeUri(code), uri);
}

TEST_F(ShellTest, TheStartUpDownloadLeavesALaterChoiceAloneAndJoinsTheCycle) {
  PictureServer server;
  Store::SetString(GData::kCodeKey, "red.png");
  // The constructor's INIT ran before this code was stored, so it is called again with the picture
  // server already up.
  GData::INIT();
  auto& picker = Make<AvatarChange>();
  ASSERT_TRUE(RunUntil([] { return GData::Dev->downloadedAvatar != nullptr; }));
  EXPECT_EQ(GData::MyAvatar(), GData::Fotos()[0]);
  // The downloaded picture sits between the last built-in one and the first: one step back from
  // the first reaches it, and a second step reaches the last.
  picker.Back();
  EXPECT_EQ(GData::MyAvatar(), GData::Dev->downloadedAvatar);
  picker.Back();
  EXPECT_EQ(GData::MyAvatar(), GData::Fotos().back());
}

TEST_F(ShellTest, NamesFallBackToPortuguese) {
  auto& language = Open<LanguageApplier>("Loading");
  // Names are matched without the spaces around them, and the first entry for a name wins. Spanish
  // therefore shows "Jaca", from the first entry's empty column, and not "Segundo". A name not in
  // the table comes back unchanged, leading space included.
  TraducaoNomes::Atual()->Add({"Jaca ", "Jackfruit", ""});
  TraducaoNomes::Atual()->Add({"Jaca", "Second", "Segundo"});
  const char* cases[][3] = {
      {"en", " Jaca", "Jackfruit"}, {"es", "Jaca", "Jaca"}, {"fr", "Jaca", "Jaca"}, {"en", " Caju", " Caju"}};
  for (auto [code, name, shown] : cases) {
    language.ApplyLanguage(code, false);
    EXPECT_EQ(TraducaoNomes::Tr(name), shown);
  }
}

TEST_F(ShellTest, APlaylistThatDoesNotLoopStaysOnItsLastClip) {
  auto& playlist = Open<MenuMusicPlaylist>("Menu");
  playlist.loopPlaylist = false;
  RunFor(200);
  EXPECT_FALSE(playlist.audioSource->IsPlaying());
  // Off and on again: the sound must resume with the last clip and not start the list anew.
  playlist.ToggleSound();
  playlist.ToggleSound();
  EXPECT_TRUE(playlist.audioSource->IsPlaying());
  EXPECT_EQ(playlist.audioSource->clip, playlist.musicas.back());
}

TEST_F(ShellTest, OverlappingZoneRequestsEndWithOnlyTheLastLoaded) {
  Open<TruckManager>("Menu");
  auto& zones = Open<ZoneManager>("Game");
  std::vector<int> loaded;
  ZoneManager::OnLoadZone.Add(&zones, [&](int zone) { loaded.push_back(zone); });
  // No frame runs between the two requests, so the second arrives before the first can finish.
  // Both are announced in order, yet zone 3 must not remain beside zone 4.
  zones.LoadZone(3);
  zones.LoadZone(4);
  RunFor(6);
  EXPECT_EQ(loaded, (std::vector{3, 4}));
  EXPECT_FALSE(Scenes::IsLoaded("Zona_3"));
  EXPECT_TRUE(Scenes::IsLoaded("Zona_4"));
}

TEST_F(ShellTest, TheFrameCapTogglesBackToThirty) {
  auto& options = Make<GameOptions>([](GameOptions& made) {
    made.sliderRender = made.Owner().Add<ui::Slider>();
    made.txtSliderRender = made.Owner().Add<ui::Label>();
  });
  for (int cap : {30, 60, 30}) {
    options.ToggleFPS();
    EXPECT_EQ(Graphics::Settings().frameCap, cap);
  }
}

TEST_F(ShellTest, TheTruckVolumeSliderSetsTheTruckSoundsLevel) {
  AudioVolume& volume = Open<AudioVolume>("Menu");
  EXPECT_NEAR(*Sounds::VehicleGroup().Parameter("attenuation"), 4.42f, 0.01f);  // the default 0.75
  // The level follows the square root of the share: -20 + 28.2 * sqrt(share) dB. A share of 0.25
  // gives -20 + 14.1 = -5.9, and the default 0.75 gives 4.42. The store keeps the share, not the
  // decibels.
  for (auto [share, decibels] : {std::pair{0.f, -20.f}, {1.f, 8.2f}, {0.25f, -5.9f}}) {
    volume.vehicleSlider->Set(share);
    EXPECT_NEAR(*Sounds::VehicleGroup().Parameter("attenuation"), decibels, 0.01f) << share;
    EXPECT_EQ(Store::GetFloat("VehicleVolume"), share);
  }
}

TEST_F(ShellTest, TheShortcutsAreMadeOnceAndKeptThroughEveryScene) {
  Ref<ScreenshotTaker> first = Open<ScreenshotTaker>("Menu");
  // The menu comes round a second time, where a taker made on each visit would show up as two.
  for (const char* scene : {"Game", "Menu", "Loading"}) {
    Scenes::Load(scene);
    Frames(3);
    EXPECT_EQ(Object::FindAll<ScreenshotTaker>(Search::All).size(), 1u) << scene;
    EXPECT_EQ(Object::FindFirst<ScreenshotTaker>(Search::All), first.Get()) << scene;
  }
}

TEST_F(ShellTest, AKeptObjectThatIsGoneIsMadeAgainByTheNextScene) {
  auto keep = [this] { return Ref(&Make<DontDestroy>([](DontDestroy& kept) { kept.id = 200; })); };
  // Both carry the id 200, so the later one is removed within a frame and its Ref reads as empty.
  Ref<DontDestroy> first = keep(), copy = keep();
  Frames();
  EXPECT_TRUE(first);
  EXPECT_FALSE(copy);
  // Destroying the keeper must also free its id, or the next object with 200 would be taken for a
  // duplicate and removed.
  first->Owner().Destroy();
  Frames();
  Ref<DontDestroy> again = keep();
  Frames();
  EXPECT_TRUE(again);
}

TEST_F(ShellTest, DestroyingADuplicateLeavesTheFirstToBeFound) {
  Object& first = Make<ToFind>().Owner();
  // Both objects have the default id 0. The duplicate's end must not clear the entry that leads to
  // the first.
  Make<ToFind>().Owner().Destroy();
  Frames();
  EXPECT_EQ(ToFind::GetSceneObject(0), &first);
}

TEST_F(ShellTest, APhotoThatCannotBeSavedStillRestoresTheScreen) {
  // The option's 2 means a scale of 0.5, the value that must be in force again after the failed
  // photo.
  Options::Get().renderScale->Set(2);
  auto& shutter = Make<ScreenshotCapture>();
  shutter.painelScreenshot = Object::Create("Panel");
  shutter.efeitoTirarFoto = Object::Create("Flash");
  shutter._renderScale = Options::Get().renderScale;
  shutter.TakeScreenshot();
  RunFor(1.2);
  EXPECT_TRUE(TakeLog("could not be saved"));
  EXPECT_TRUE(shutter.painelScreenshot->Active());
  EXPECT_FALSE(shutter.efeitoTirarFoto->Active());
  EXPECT_EQ(Graphics::Settings().renderScale, 0.5f);
}

}  // namespace
}  // namespace korvo
