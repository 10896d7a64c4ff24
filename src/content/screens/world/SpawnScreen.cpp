// The choice of where to start, and the curtain that hides a zone while it loads.
#include "content/map/MapPlan.h"
#include "content/map/SpawnPictures.h"
#include "content/scenes/GameScene.h"
#include "content/screens/Branding.h"
#include "shell/ads/Interstitials.h"
#include "shell/widgets/ScreenEffects.h"
#include "shell/zones/GameFade.h"
#include "shell/zones/Spawning.h"
#include "shell/zones/ZoneManager.h"

namespace korvo {

using namespace Widgets;

namespace {

constexpr Vec2 kTileSize{520, 270};
constexpr double kMostCardWait = 4;  // s; the tiles open by then even if the ads service never answers

void AddTile(Object& grid, const ZonePlan& zone) {
  Object& root = Backdrop(grid, "spawn" + std::to_string(zone.spawn.id), Style::kCard);
  // A backdrop stands outside its parent's layout, but here the grid has to place and size it.
  root.Get<ui::LayoutHints>()->ignoreLayout = false;
  auto& tile = root.Add<UISelectSpawn>();
  // Two different numbers: the spawn's own id, and below it the zone's index in the map plan.
  tile.spawnID = zone.spawn.id;
  tile.zoneID = zone.index;
  tile.nome = zone.spawn.name;
  tile.icon = SpawnPicture(zone.index);
  tile.outIcon = Layer(root, "outIcon").Add<ui::Image>();
  Clickable(root).tinted = tile.outIcon.Get();
  Shade(root, 110);
  tile.outName = Readout(root, "outName", 34);
  tile.outName->bold = true;
  // The name gets 520 - 44 = 476 units of width, which leaves 22 free on either side.
  RectOf(*tile.outName).Place({0, 0}, {22, 14}, {kTileSize.x - 44, 46});

  tile.count = Row(root, 8, "count");
  tile.count->Get<ui::Stack>()->padding = {14, 14, 6, 6};
  Round(*tile.count, Style::kPanel);
  Pin(*tile.count, {1, 1}, {-14, -14});
  Icon(*tile.count, "account", 30, Style::kAccent);
  tile.outCount = Readout(*tile.count, "outCount", 26);
}

/// The card that the game's load may bring comes a moment after the tiles show; until it is up, or
/// known not to come, a click would start a zone under it.
void WaitForTheCard(Object& tiles, InterLoadGame& card) {
  auto& gate = tiles.Add<ui::Group>();
  // Open at once if the card has already settled. Otherwise the event or the time limit opens it,
  // whichever is first; the later one changes nothing, since both only set it to true.
  gate.interactable = card.Settled();
  card.onSettled.Bind(gate, [&gate] { gate.interactable = true; });
  gate.After(kMostCardWait, [&gate] { gate.interactable = true; });
}

Object& BuildTiles(GameScene& scene) {
  // One below the pause screen's order, so that the dialog can come up over the tiles.
  Object& screen = Screen("SpawnScreen", Style::kPauseOrder - 1);
  Backdrop(screen, "Backdrop", Style::kBackdrop);
  Object& header = Row(screen, 28);
  Pin(header, {0, 1}, {Style::kMargin, -Style::kMargin});
  // Raises the leave button's own click, so that everything bound to leaving, such as saving the
  // settings, also happens from here.
  IconButton(header, "back", "arrow-left", 84).onClick.Bind(*scene.leave, [&leave = *scene.leave] {
    leave.onClick.Raise();
  });
  Title(header, Say("spawn"));

  // Three tiles and two gaps of 24 each way: 3 * 520 + 48 = 1608 wide and 3 * 270 + 48 = 858 high,
  // room for nine tiles.
  Object& tiles = ui::AddRect(screen, "Tiles").Place({0.5f, 0.5f}, {0, -56}, kTileSize * 3.f + 48.f).Owner();
  auto& grid = tiles.Add<ui::Grid>();
  grid.cellSize = kTileSize;
  grid.spacing = Vec2(24);
  grid.columns = 3;
  for (const ZonePlan& zone : TheMap().zones) AddTile(tiles, zone);
  WaitForTheCard(tiles, *scene.loadCard);
  return screen;
}

Object& BuildNotice(Object& curtain, ZoneManager& zones) {
  Object& notice = Column(curtain, 18, "aviso");
  notice.SetActive(false);
  Pin(notice, {0.5f, 0.5f}, {}, 1200);
  ui::Label& place = Readout(notice, "Place", 72);
  place.bold = true;
  place.align = ui::Align::Center;
  // `zone` is an index into the plan's list, as in the tiles' zoneID, and not a spawn id.
  zones.onLoadingZone.Bind(place, [&place](int zone) { place.text = TheMap().zones[zone].name; });
  Object& wait = Row(notice);
  wait.Get<ui::Stack>()->align = ui::Align::Center;
  Spinner(wait, 40);
  Paragraph(wait, Say("loading"), Style::kTextSize, Style::kMuted);
  return notice;
}

}  // namespace

// Needs scene.leave and scene.loadCard to be set, as BuildTiles dereferences both at once.
void BuildSpawnScreen(GameScene& scene) {
  Object& curtain = Screen("Curtain", Style::kCurtainOrder);
  Backdrop(curtain, "Cloth", Style::kBackdrop);
  auto& fade = curtain.Add<GameFade>();
  // This group spans the whole screen and is separate from the one on the tiles that waits for the
  // card, so neither overwrites the other's state.
  fade.selectSpawn = BuildTiles(scene).Add<ui::Group>();
  fade.group = curtain.Add<ui::Group>();
  fade.group->alpha = 0;
  fade.group->blocksPointer = false;
  fade.aviso = BuildNotice(curtain, scene.zones);

  auto cue = [&fade](float time, void (GameFade::*action)()) {
    return AnimationClip::Cue{time, [&fade, action] { (fade.*action)(); }};
  };
  fade.fadeAnim = curtain.Add<AnimationPlayer>();
  // "IN" is the curtain coming up. The tiles stop taking clicks at time 0 but are hidden only at
  // 0.5 s, when the alpha reaches 1 and the cloth covers them.
  fade.fadeAnim->clips["SpawnFadeIN"] = {
      .length = 0.5f,
      .pose = [&fade](float time) { fade.group->alpha = Smooth(time / 0.5f); },
      .cues = {cue(0, &GameFade::SelectSpawnNOCLICK), cue(0, &GameFade::EnableRaycast),
               cue(0, &GameFade::EnableAviso), cue(0.5f, &GameFade::SelectSpawnNOTVISIBLE)}};
  // The raycast cue comes at 0.3 s of 1 s, so the curtain gives up the pointer while it is still
  // fading.
  fade.fadeAnim->clips["SpawnFadeOUT"] = {
      .length = 1,
      .pose = [&fade](float time) { fade.group->alpha = 1 - Smooth(time); },
      .cues = {cue(0, &GameFade::DisableAviso), cue(0.3f, &GameFade::DisableRaycast)}};
  scene.zones.onFade.Bind(fade, &GameFade::FadeIn);
  scene.zones.onLoadZone.Bind(fade, [&fade](int) { fade.FadeOut(); });
}

}  // namespace korvo
