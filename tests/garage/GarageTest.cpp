/*
 * Puts the workshop code to work on real vehicles and checks what ends up on them, in the store
 * and on the disk. Tests on GarageTest spawn the first truck design, write store keys or call the
 * truck's methods, and often spawn again to see what a fresh truck reads back. Tests on
 * MenuGarageTest load the Menu scene and work through its workshop screens instead. Frames are run
 * between steps so that destruction, loading and downloads can take effect before anything is
 * checked. Many store keys are spelled out with the prefix "tropeiro", so they match only while
 * the first design uses it.
 */
#include <sqlite3.h>

#include <filesystem>

#include "content/Game.h"
#include "content/vehicles/Designs.h"
#include "content/vehicles/Templates.h"
#include "garage/PartNames.h"
#include "garage/parts/CustomTrailer.h"
#include "garage/parts/CustomTruck.h"
#include "garage/skins/AccessorySkin.h"
#include "garage/skins/SkinCustom.h"
#include "garage/skins/SkinUI.h"
#include "garage/sounds/CustomSoundsUI.h"
#include "garage/wheels/VisualWheel.h"
#include "garage/workshop/TrailerManager.h"
#include "garage/workshop/TruckGarage.h"
#include "platform/dynamics/Vehicle.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Config.h"
#include "platform/storage/Faults.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueFile.h"
#include "platform/storage/Store.h"
#include "platform/ui/Controls.h"
#include "shell/profile/GData.h"
#include "shell/profile/UserState.h"
#include "support/EngineTest.h"
#include "support/PictureServer.h"
#include "support/SoundFiles.h"

namespace korvo {
namespace {

// Holds one truck at a time. Spawn must come before Accessory or any use of the truck member,
// which is empty until then.
class GarageTest : public EngineTest {
 protected:
  GarageTest() { InstallGame(); }

  /// The first truck, in place of the last copy.
  CustomTruck& Spawn() {
    // The old truck goes, and frames run, before the new one is made. A second Spawn therefore
    // acts like a reload: what the new truck shows comes from the store and not from the old
    // object.
    if (truck) truck->Owner().Destroy();
    Frames();
    truck = Instantiate(TruckTemplate(TruckDesigns()[0])).Get<CustomTruck>();
    RunFor(0.2);
    return *truck;
  }
  // The name must match an accessory of the current truck exactly, since the search result is
  // dereferenced as it is. The reference points into that truck's list and dies with it at the
  // next Spawn.
  Accessories& Accessory(const std::string& name) {
    return *std::ranges::find(truck->accessories, name, &Accessories::accName);
  }

  Ref<CustomTruck> truck;
};

/// Every key and value that the settings file holds.
std::map<std::string, std::string> SettingsOnDisk() {
  sqlite3* database = nullptr;
  // A connection of its own sees only what has been committed to the file, not what Store still
  // holds in memory. The atomicity test for bills depends on that difference.
  sqlite3_open((Files::DataFolder() + "/settings.db").c_str(), &database);
  sqlite3_stmt* rows = nullptr;
  sqlite3_prepare_v2(database, "SELECT key, value FROM settings", -1, &rows, nullptr);
  std::map<std::string, std::string> settings;
  // SQLite owns the column text and may free it at the next step, so both columns are copied into
  // strings before the loop goes on.
  while (sqlite3_step(rows) == SQLITE_ROW)
    settings[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
        reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
  // The statement is finalized first, because sqlite3_close refuses to close a connection that
  // still has one open.
  sqlite3_finalize(rows);
  sqlite3_close(database);
  return settings;
}

/// The menu, with its workshops.
class MenuGarageTest : public EngineTest {
 protected:
  MenuGarageTest() {
    Config::Override("adProvider", "off");
    InstallGame();
    GData::INIT();
    Scenes::Load("Menu");
    // The workshops need a truck to work on, and it appears only some frames after the scene is
    // asked for. ASSERT cannot be used here, because it returns a value-less return from a
    // constructor's caller's view of void functions only; EXPECT records the failure and goes on.
    EXPECT_TRUE(RunUntil([] { return Object::FindFirst<CustomTruck>() != nullptr; }));
  }

  template <class T>
  T& Find() {
    return *Ref(Object::FindFirst<T>(Search::All));
  }
};

// The second axle's rim is stored as bought and installed before the truck exists. Filling in the
// first axle's default must then write only Eixo1 keys, and the rear wheel must still wear the
// stored rim.
TEST_F(GarageTest, AnAxlesDefaultLeavesLaterAxlesPurchasesAloneAndIsFree) {
  Store::SetInt("tropeiro_Eixo2_Roda Alcoa_purchased", 1);
  Store::SetInt("tropeiro_Eixo2_Roda Alcoa_installed", 1);
  Spawn();
  EXPECT_EQ(Store::GetInt("tropeiro_Eixo2_Roda Alcoa_installed"), 1);
  EXPECT_EQ(Store::GetInt("tropeiro_Eixo1_Roda Ferro_installed"), 1);
  // The first rim of an axle is asked for at no cost once it is the default, although the price
  // list puts a price on every truck rim.
  EXPECT_EQ(truck->axisWheels[0].wheelsModels[0].price, 0);
  EXPECT_EQ(truck->vwheels.back()->slots[0]->name, "RodaTraseiraAlcoa");
}

TEST_F(GarageTest, WheelsWearTheRightTemplatesAndSurviveUnknownStyles) {
  VisualWheel &left = *Spawn().vwheels.front(), &rear = *truck->vwheels.back();
  // The styles are only assigned here; the Refresh calls below turn them into objects in the
  // slots.
  left.slot0 = Slot0::Alcoa;
  rear.slot0 = Slot0::Raiada;
  rear.slot1 = Slot1::Belga;
  left.Refresh();
  rear.Refresh();
  EXPECT_EQ(left.slots[0]->name, "RodaDianteiraAlcoa");
  // The rim on this side is mirrored by a scale of -1 along x, so both sides can share one
  // template.
  EXPECT_EQ(left.slots[0]->LocalScale().x, -1);
  EXPECT_EQ(left.slots[1]->name, "CalotaNormal");
  EXPECT_FLOAT_EQ(left.slots[1]->LocalPosition().x, -0.188f);
  // The hubcap's template depends on the rim beneath it as well: Belga over Raiada gives
  // "CalotaBelgaRaiada". Its offset differs too, 0.028 here against -0.188 on the front wheel.
  EXPECT_EQ(rear.slots[1]->name, "CalotaBelgaRaiada");
  EXPECT_FLOAT_EQ(rear.slots[1]->LocalPosition().x, 0.028f);

  // Slot 1 holds a hubcap from the first half, so it is emptied first. The value 9 stands for a
  // style with no template, and Refresh must leave the slot empty instead of failing.
  left.DestroySlot(1);
  left.slot1 = Slot1(9);
  left.slot2 = Slot2(9);
  left.Refresh();
  EXPECT_FALSE(left.slots[1] || left.slots[2]);
}

// The cover is bought, so it is in the store, while the rim is only tried on. Trying it on empties
// slot 2 of the wheel; LoadParts goes back to what is stored, which drops the rim and restores the
// cover.
TEST_F(GarageTest, CancellingASpokedRimBringsTheCoverBack) {
  Spawn().SetAccessory(Accessory("Tampas Rodas"));
  truck->BuyAccessory();
  truck->SetWheels(truck->axisWheels[0].wheelsModels[1], 0);
  EXPECT_FALSE(truck->vwheels[0]->slots[2]);
  truck->LoadParts();
  EXPECT_TRUE(truck->vwheels[0]->slots[2]);
}

// SetAccessory works as a switch. The first call puts the cut mudflap on and hides the factory
// one; the second takes it off, so the factory part returns and the preview total goes from 380
// back to 0.
TEST_F(GarageTest, AGroupFallsBackOnItsFactoryPart) {
  Spawn().SetAccessory(Accessory("Lameiro Cortado"));
  EXPECT_FALSE(Accessory("Lameiro Dianteiro").Visible());
  truck->SetAccessory(Accessory("Lameiro Cortado"));
  EXPECT_TRUE(Accessory("Lameiro Dianteiro").Visible());
  EXPECT_EQ(truck->totalPreviewPrice, 0);
}

TEST_F(GarageTest, WhatIsBoughtIsMarkedAsChosen) {
  Spawn().SetTurbine();
  truck->ApplySuspension(&truck->presets[2]);
  truck->BuyTurbine();
  truck->BuySuspension();
  truck->BuySuspension();  // a second purchase must not take it off
  EXPECT_EQ(Store::GetInt("tropeiro_Pente Na Turbina__installed"), 1);
  // Spawn replaces the truck, so this line and the next read choices that went through the store.
  // The suspension number counts from one: presets[2] is reported as 3.
  EXPECT_TRUE(Spawn().turbine.selected);
  EXPECT_EQ(truck->CurrentSuspension(), 3);
}

// A colour is taken whole or not at all. "0,256,0" has one part beyond a byte and gives white, not
// a clamped green; too few parts and letters do the same. The truck is not spawned again between
// cases, so GetWheelColor has to read the store at each call.
TEST_F(GarageTest, AnUnreadableWheelColourIsWhite) {
  Spawn();
  const std::pair<const char*, Color> cases[] = {
      {"0,128,255", Color::Bytes(0, 128, 255)}, {"0,256,0", kWhite}, {"1,2", kWhite}, {"a,b,c", kWhite}};
  for (auto [text, color] : cases) {
    Store::SetString("tropeiroWheelColorAxis1", text);
    EXPECT_EQ(truck->GetWheelColor(1), color) << text;
  }
}

// One set collects the keys of all designs, trucks and trailers alike. Inserting a key that is
// already there returns false in second, which is how a clash shows, whether between two vehicles
// or within one.
TEST_F(GarageTest, NoTwoVehiclesShareAKey) {
  std::set<std::string> keys;
  auto check = [&](const Template& recipe) {
    Object& root = Instantiate(recipe);
    for (auto* skin : root.GetAllInChildren<AccessorySkin>(Search::All))
      EXPECT_TRUE(keys.insert(skin->PREFS()).second) << recipe.name;
    for (auto* skin : root.GetAllInChildren<SkinCustom>()) EXPECT_TRUE(keys.insert(skin->prefsid).second);
    EXPECT_TRUE(keys.insert(root.Get<CustomVehicle>()->WheelColorKey(0)).second);
    root.Destroy();
    Frames();
  };
  for (const TruckDesign& design : TruckDesigns()) check(TruckTemplate(design));
  for (const TrailerDesign& design : TrailerDesigns()) check(TrailerTemplate(design));
}

// A code from another player must be a bare picture name. Path parts, a query, a fragment, a line
// break and ".." are all refused, and nothing is downloaded for them.
TEST_F(GarageTest, APeersCodeIsOnePictureName) {
  PictureServer server;
  const std::pair<const char*, bool> cases[] = {{"red.png", true},    {"../images/red.png", false},
                                                {"red.png?x", false}, {"red.png#x", false},
                                                {"red.png\n", false}, {"..", false}};
  for (auto [code, arrives] : cases) {
    auto& ghost = Make<GhostAccessorySkin>([](auto& made) {
      made.rend = made.Owner().template Add<MeshRenderer>(nullptr, std::vector{Material::Make(Shading::Lit)});
    });
    ghost.userID = "ana";
    ghost.receiveSkin = code;
    ghost.SyncComponent();
    // The result is not asserted, because a refused code is expected to run out the full 2
    // seconds. The next line decides.
    RunUntil([&] { return ghost.downloaded != nullptr; }, 2);
    EXPECT_EQ(ghost.downloaded != nullptr, arrives) << code;
    ghost.Owner().Destroy();
  }
}

// ByPiece takes the first row whose text is contained in the name, whatever the case of the
// letters. "Cano 10" contains "Cano 1" and so becomes "Exhaust 1", and "Bandeira Externa Gato" is
// named after the flag, not the cat. In "pt" the name comes back as it is.
TEST(PartNames, TheFirstRowContainedDecides) {
  const char* cases[][4] = {{"truck", "Cano 10", "en", "Exhaust 1"},
                            {"truck", "CACHORRINHO", "es", "Perro"},
                            {"truck", "Bandeira Externa Gato", "en", "External Flag"},
                            {"truck", "Cano 3", "pt", "Cano 3"},
                            {"trailer", "Lameiro Normal", "en", "Standard Mudflap"}};
  for (auto [table, name, language, shown] : cases)
    EXPECT_EQ(PartNames(table).ByPiece(name, language), shown);
  EXPECT_EQ(PartNames("pictures").ByWhole("vidros frontal", "en"), "Front Windows");
}

TEST_F(GarageTest, OnlyAMissingPictureCostsItsSavedCode) {
  PictureServer server;
  for (auto [code, kept] : {std::pair{"broken", true}, {"garbage", false}, {"nothing", false}}) {
    // Stored before Spawn, so that the new truck's skin finds the code as it starts. Each round
    // also overwrites what the last one left.
    Store::SetString("tropeiro_cabine", code);
    auto& skin = *Spawn().Owner().GetInChildren<SkinCustom>();
    // Whether the code is kept is settled by the outcome of the download, so reading it earlier
    // could pass for the wrong reason.
    ASSERT_TRUE(RunUntil([&] { return !skin.Downloading(); }));
    EXPECT_EQ(skin.skinCODE().has_value(), kept) << code;
  }
}

TEST_F(GarageTest, DroppedAndCancelledPreviewsLeaveNoTrace) {
  PictureServer server;
  auto& skin = *Spawn().Owner().GetInChildren<SkinCustom>();
  skin.Preview("red.png");
  // Asked for while the first picture is still on its way, this request is dropped, and the save
  // below stores "red.png".
  skin.Preview("stripes.png");
  ASSERT_TRUE(RunUntil([&] { return skin.preview != nullptr; }));
  skin.SalvarPreview();
  EXPECT_EQ(skin.skinCODE(), "red.png");
  skin.Preview("stripes.png");
  skin.Cancelar();
  // Waits 3 seconds for a picture that must not come. It also shows that saving had cleared the
  // earlier preview, or this would be true at once.
  EXPECT_FALSE(RunUntil([&] { return skin.preview != nullptr; }, 3));
}

TEST_F(GarageTest, AHiddenPlayersPictureWaitsUntilTheyAreShown) {
  PictureServer server;
  GhostAccessorySkin::IsSkinHidden = [](const std::string&) { return true; };
  auto& ghost = Make<GhostAccessorySkin>([](auto& made) {
    made.rend = made.Owner().template Add<MeshRenderer>(nullptr, std::vector{Material::Make(Shading::Lit)});
  });
  ghost.userID = "ana";
  ghost.receiveSkin = "red.png";
  ghost.SyncComponent();
  ASSERT_TRUE(RunUntil([&] { return ghost.downloaded != nullptr; }));
  // The picture has arrived but is not on the material yet. News about another player must not put
  // it there; only the event carrying this ghost's own userID does.
  GhostAccessorySkin::ViewSKIN.Raise("bia", true);
  EXPECT_EQ(ghost.rend->materials[0]->GetTexture("_BaseMap"), nullptr);
  GhostAccessorySkin::ViewSKIN.Raise("ana", true);
  EXPECT_EQ(ghost.rend->materials[0]->GetTexture("_BaseMap"), ghost.downloaded);
}

TEST_F(GarageTest, ARefusedSoundLeavesTheEarlierChoice) {
  auto& sounds = *Spawn().Get<CustomSounds>();
  // Writes an Ogg tone whatever the extension says. A given size then pads the file with zeros or
  // cuts it short, so size limits can be tested without long recordings.
  auto file = [&](const char* name, int seconds, std::optional<size_t> size = {}) {
    std::string path = WriteOggTone(profile.Path() + "/" + name, seconds);
    if (size) std::filesystem::resize_file(path, *size);
    return path;
  };
  std::string notice, good = file("good.OGG", 15);
  sounds.OnAudioError.Add(&sounds, [&](const std::string& text) { notice = text; });
  sounds.OnFilePicked("file://" + good, CustomSounds::kHorn);
  ASSERT_TRUE(RunUntil([&] { return Store::Has("tropeiro_hornSoundPath"); }));

  const std::pair<std::string, const char*> cases[] = {
      {profile.Path() + "/none.ogg", "Arquivo não encontrado"},
      {file("big.ogg", 1, (5 << 20) + 1), "Áudio muito grande!\nMáx: 5MB"},
      {file("big.wav", 1, (2 << 20) + 1), "WAV muito pesado!\nUse OGG (recomendado)"},
      {file("other.m4a", 1), "Formato não suportado"},
      {file("cut.ogg", 1, 200), "Erro ao carregar áudio"},
      {file("long.ogg", 16), "Áudio muito longo!\nMáx: 15s"}};
  for (const auto& [path, expected] : cases) {
    // Cleared so that the wait ends on this case's own message and not on the previous one.
    notice.clear();
    sounds.OnFilePicked(path, CustomSounds::kHorn);
    RunUntil([&] { return !notice.empty(); });
    EXPECT_EQ(notice, expected);
    EXPECT_EQ(Store::GetString("tropeiro_hornSoundPath"), good);
    // The refused files last 1 or 16 seconds, so a clip that slipped through would show by its
    // length.
    EXPECT_EQ(sounds.ClipIn(CustomSounds::kHorn)->Length(), 15);
  }

  sounds.OnFilePicked(good, CustomSounds::kHorn);
  // Called while the picked file may still be loading. A load that finishes late must not replace
  // the restored horn.
  sounds.RestoreOriginal(CustomSounds::kHorn);
  EXPECT_FALSE(RunUntil([&] { return sounds.ClipIn(CustomSounds::kHorn)->Length() == 15; }, 2));
}

TEST_F(GarageTest, ClosingTheSoundsPanelEndsItsTests) {
  auto& sounds = *Spawn().Get<CustomSounds>();
  Object& panel = Object::Create("Panel");
  // Kept inactive until the container and the row template are set, so the screen finds them when
  // it is switched on.
  panel.SetActive(false);
  auto& screen = panel.Add<CustomSoundsUI>();
  screen.container = panel;
  screen.buttonPrefab = {"row", [](Object& row) {
                           row.AddChild("Name").Add<ui::Label>();
                           for (const char* name : {"Carregar", "Remove", "Teste"})
                             row.AddChild(name).Add<ui::Button>();
                         }};
  panel.SetActive(true);
  for (int slot : {CustomSounds::kEngine, CustomSounds::kTurbo, CustomSounds::kHorn}) screen.StartTest(slot);
  // Checked while the test runs, so that the false below proves the closing panel stopped it.
  EXPECT_TRUE(sounds.UsualSource(CustomSounds::kTurbo)->loop);
  panel.SetActive(false);
  EXPECT_FALSE(sounds.UsualSource(CustomSounds::kTurbo)->loop);
  EXPECT_FALSE(sounds.vc->input.horn);
  EXPECT_EQ(sounds.vc->input.throttle, 0);
}

TEST_F(MenuGarageTest, WithTheVehicleGoneNothingIsBoughtOrCharged) {
  auto& trailers = Find<TrailerManager>();
  trailers.InitializeTrailers();
  Frames(2);
  trailers.SetTrailer();
  ASSERT_TRUE(trailers.customTrailer);
  trailers.customTrailer->SetAccessory(trailers.customTrailer->accessories.back());
  trailers.UpdateText();
  // Without a bill above zero the calls below would have nothing to charge, and the test would
  // prove nothing.
  ASSERT_GT(trailers.priceTotal, 0);
  trailers.DestroyTrailer();
  Frames();
  int money = UserState::Instance()->money();
  // Each handler is called on a workshop whose trailer is already destroyed. Besides leaving the
  // money alone, none may open the confirmation or the no-money panel.
  for (void (Workshop::*buy)() : {&Workshop::PanelConfirm, &Workshop::ConfirmChanges,
                                  &Workshop::ConfirmChangesAds, &Workshop::CancelChanges})
    (trailers.*buy)();
  EXPECT_EQ(UserState::Instance()->money(), money);
  EXPECT_FALSE(trailers.panelConfirm->ActiveSelf() || trailers.noMoney->ActiveSelf());

  auto& paint = Find<SkinUI>();
  paint.Customizer = nullptr;
  paint.ProximoEixo(true);
  EXPECT_EQ(paint.currentAxisColor, 0);
  auto& sounds = Find<CustomSoundsUI>();
  sounds.target = nullptr;
  // There is no check inside the loop: starting and stopping each slot from 0 to 6 without a
  // target just has to return.
  for (int slot = 0; slot < 7; ++slot) {
    sounds.StartTest(slot);
    sounds.StopTest(slot);
  }
}

TEST_F(MenuGarageTest, AWorkshopBillIsStoredWithAllItsPartsOrNotAtAll) {
  auto& garage = Find<TruckGarage>();
  garage.SetTruck();
  Frames(2);
  CustomTruck& truck = *garage.customTruck;
  auto accessory = std::ranges::find_if(truck.accessories, [](const Accessories& part) {
    return !part.purchased && part.price > 0 && !part.active.empty();
  });
  ASSERT_NE(accessory, truck.accessories.end());
  WheelsModels& rim = truck.axisWheels.at(0).wheelsModels.at(1);
  ASSERT_FALSE(rim.purchased);
  // Enough money that the bill cannot be turned down, saved before the first snapshot so that the
  // deposit is not taken for part of the bill.
  UserState::Instance()->CloudMoney(1'000'000);
  Store::Save();
  std::map<std::string, std::string> before = SettingsOnDisk();

  // Parts of a bill are saved one family at a time; the disk fills up after the first save.
  truck.SetAccessory(*accessory);
  truck.SetWheels(rim, 0);
  garage.UpdateText();
  ASSERT_GT(garage.priceTotal, 0);
  StorageFaults::FillAfter(1);
  garage.ConfirmChanges();
  StorageFaults::FillAfter({});

  // Read before the next Save, which writes out whatever the failed saves left in memory. The
  // three snapshots are thus the state before the bill, the state the full disk left behind, and
  // the complete bill.
  std::map<std::string, std::string> stored = SettingsOnDisk();
  Store::Save();
  std::map<std::string, std::string> paid = SettingsOnDisk();
  // If the purchase had changed nothing, the check below would hold without testing anything.
  EXPECT_NE(paid, before);
  EXPECT_TRUE(stored == before || stored == paid) << "a bill was stored in part";
}

TEST_F(MenuGarageTest, LeavingTheWorkshopTakesEveryListAway) {
  auto& garage = Find<TruckGarage>();
  garage.SetTruck();
  // The lists must have been filled first, or finding them empty later would mean nothing.
  ASSERT_FALSE(garage.tnkItens.empty() || garage.stwItens.empty());
  garage.RemoveTruck();
  Frames();
  for (Object* container :
       {garage.contentAcc, garage.contentExhausts, garage.contentTanks, garage.contentSteerings})
    EXPECT_EQ(container->ChildCount(), 0) << container->name;
  for (Object* container : garage.contentWheels) EXPECT_EQ(container->ChildCount(), 0);
}

}  // namespace
}  // namespace korvo
