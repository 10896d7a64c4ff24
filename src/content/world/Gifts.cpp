// Where the gifts are hidden, and the hunt's counter and prize.
#include <fmt/format.h>

#include "content/map/ZoneScenes.h"
#include "content/modelling/Materials.h"
#include "content/modelling/MeshBuilder.h"
#include "content/modelling/Palette.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/MenuScene.h"
#include "content/screens/Hud.h"
#include "content/world/Figure.h"
#include "content/world/Life.h"
#include "shell/Layers.h"
#include "shell/trucks/TruckManager.h"
#include "vehicle/onfoot/SetPlayer.h"
#include "world/gifts/GiftHunt.h"
#include "world/props/Props.h"

namespace korvo {

using namespace Widgets;

namespace {

// Shared out over the zones by WireGifts, so the hunt's total changes here and nowhere else in the
// wiring.
constexpr int kGifts = 50;
// An index counted from 0, so the prize is the ninth truck in the manager's list.
constexpr int kPrizeTruck = 8;

Model Parcel(Color paper) {
  MeshBuilder kit;
  kit.Use(Materials::Glossy(), paper).Box(kUp * 0.24f, {0.56f, 0.48f, 0.56f}, 0.015f);
  // Tint colours what is added after it, so the lid keeps the paper's colour while the ribbon and
  // the bow turn gold.
  kit.Box(kUp * 0.46f, {0.6f, 0.1f, 0.6f}, 0.015f).Tint(Color::Hex(0xFFD65A));
  // The bands are 0.61 wide against the lid's 0.6 and reach 0.52 against its 0.51, so they stand
  // just clear of it and do not flicker.
  kit.Box(kUp * 0.26f, {0.61f, 0.52f, 0.1f}).Box(kUp * 0.26f, {0.1f, 0.52f, 0.61f});
  kit.Mirrored([&] { kit.Ellipsoid({0.1f, 0.57f, 0}, {0.11f, 0.06f, 0.06f}, 8); });
  return kit.Build();
}

/// More than any zone needs. A gift's key holds its place in this list, so only add at the end.
std::vector<Spot> HidingPlaces(const BuiltZone& zone) {
  std::vector<Spot> places;
  for (size_t square = 0; square < zone.squares.size(); ++square)
    places.push_back(SquareFront(zone, square).Moved(15, -19));
  for (const CompanyPlan& company : TheMap().companies)
    if (company.zone == zone.plan.index) places.push_back(company.trailer.Moved(3, -27));
  // The shares jump about so that a zone which uses only some of them still has its gifts spread
  // along the road.
  for (float share : {0.2f, 0.8f, 0.35f, 0.65f, 0.1f, 0.9f})
    places.push_back(OnLongestRoad(zone.plan.index, share).Moved(2.4f, 0));
  return places;
}

void AddSanta(const BuiltZone& zone) {
  // Takes the first square, so the zone given here must have one.
  Spot spot = SquareFront(zone, 0).Moved(-3, -12);
  Object& object = zone.root.AddChild("Santa", spot.position, spot.Rotation());
  auto& santa = object.Add<PapaiNoelLouco>();
  santa.animator = BuildFigure(object, SantaLook()).animator;
  santa.groundMask = MaskOf(Layers::kDefault, Layers::kRoad, Layers::kWall);
  santa.layerParede = MaskOf(Layers::kWall, Layers::kVehicle);
}

ui::Label& AddCount(Object& parent) {
  Object& row = Row(parent, 12);
  Icon(row, "gift", 36, Style::kAccent);
  return Size(Readout(row, "txtPresentes", 30), 120);
}

}  // namespace

void WireGifts(const BuiltZone& zone) {
  // The remainder goes to the lowest zones, one gift each, so the counts add up to kGifts. With 4
  // zones, say, 50 / 4 is 12 and 50 % 4 is 2: zones 0 and 1 get 13, the others 12.
  const int index = zone.plan.index, count = kGifts / kZoneCount + (index < kGifts % kZoneCount);
  const Model parcels[] = {Parcel(Palette::kRed), Parcel(Palette::kGreen), Parcel(Palette::kBlue)};
  std::vector<Spot> places = HidingPlaces(zone);
  for (int i = 0; i < count; ++i) {
    // Places are taken from the front of the list, by an unchecked index: HidingPlaces has to
    // return at least `count` of them.
    Object& gift =
        AddTrigger(zone.root, fmt::format("Gift_{}_{}", index, i), Volume::Standing(places[i], Vec3(1)));
    gift.tag = "Presente";
    gift.Add<Presente>();
    // The parcel's model starts at height 0, so this puts its base 0.48 below the trigger's
    // origin, 0.02 short of half the box's height.
    Object& parcel = gift.AddChild("Parcel", kUp * -0.48f);
    parcels[i % 3].AddTo(parcel).drawDistance = 120;
    parcel.Add<RotateY>().seed = 45;
  }
  if (index == 0) AddSanta(zone);
}

void BuildGiftCounter(GameScene& scene) {
  // Reads the player from the door, which is why the walker has to exist by now.
  auto& collector = scene.door->player->Add<ColetarPresente>();
  collector.contadorPresentes = Panel(*scene.hud.walking, "contadorPresentes", 14);
  Pin(*collector.contadorPresentes, {0.5f, 0}, {0, Style::kMargin});
  collector.txtPresentes = AddCount(*collector.contadorPresentes);

  DialogParts done = Dialog(*scene.hud.walking, "coletouTodos", Say("gifts.all"));
  Paragraph(done.body, Say("gifts.all.text"));
  Hides(TextButton(done.body, "closeGifts", "OK", Tone::Primary).onClick, done.root);
  collector.coletouTodos = done.root;
}

void BuildGiftReward(MenuScene& scene) {
  Object& panel = Panel(*scene.home, "painelResgatarTruck", 16);
  Pin(panel, {1, 1}, {-Style::kMargin, -kMenuHeaderHeight}, 440);
  Note(panel, Say("gifts.hunt"));
  ui::Button& claim = TextButton(panel, "btnReceberRecompensa", Say("gifts.claim"), Tone::Primary, "gift");
  claim.Owner().SetActive(false);

  // The count stands in for the button until it is complete.
  Object& root = Object::Create("Gift hunt");
  // The same component that collects for the player; here it has no dialog and serves for its
  // numbers.
  auto& count = root.Add<ColetarPresente>();
  count.txtPresentes = AddCount(panel);
  // The row around the label, not the panel, which also holds the note and the claim button.
  count.contadorPresentes = count.txtPresentes->Owner().Parent();
  // Compared in a deferred call, not during building. With a total of 50, a count of 49 keeps the
  // button hidden and 50 shows it.
  count.After(0, [&count, &claim] { claim.Owner().SetActive(count.coletados >= count.totalPresentes); });

  auto& reward = root.Add<ReceberRecompensa>();
  // The shop lists its trucks as it wakes.
  reward.After(0, [&reward] { reward.presenteCaminhao = reward.truckManager->trucks.at(kPrizeTruck); });
  // The deferred call above uses truckManager, which is set only below: it works because the call
  // runs after this function has filled in the fields.
  reward.btnReceberRecompensa = claim;
  reward.painelResgatarTruck = panel;
  reward.truckManager = scene.trucks;
}

}  // namespace korvo
