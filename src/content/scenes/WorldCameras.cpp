// The cameras that follow the truck, the panel that chooses among them, and the cab view's editor.
#include "content/scenes/GameScene.h"
#include "content/scenes/Walker.h"
#include "content/screens/HudLayout.h"
#include "content/screens/HudParts.h"
#include "controls/GamepadInput.h"
#include "controls/TouchDrivingInput.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/ToFind.h"
#include "shell/Layers.h"
#include "shell/SceneIds.h"
#include "shell/widgets/ScreenEffects.h"
#include "vehicle/FindTruck.h"
#include "vehicle/camera/CinematicCarCamera.h"
#include "vehicle/camera/CinematicOrbitCamera.h"
#include "vehicle/camera/ControladorDeMovimentoUI.h"
#include "vehicle/camera/FollowCameraHeight.h"
#include "vehicle/camera/OrbitTouchArea.h"
#include "vehicle/camera/VehicleCameraController.h"
#include "vehicle/onfoot/SetPlayer.h"

#include <optional>

namespace korvo {

using namespace Widgets;

namespace {

using Editor = ControladorDeMovimentoUI;

constexpr float kSensor = 8;     // mm; the cab's usual 5.5 mm lens then sees 72 degrees
constexpr float kOrbitLens = 8;  // mm
constexpr float kPanelWidth = 540;
constexpr float kOrbitShift = -0.1f;  // lifts the truck clear of the instruments
constexpr float kCabShift = -0.28f;

/// The cab's view looks lower in the picture than the others, so that the dashboard and the on-board
/// computer stand clear of the driving screen's controls along the bottom; the minimap, the balance and the
/// online bar make way for its left mirror, unless a side panel or the chat needs that room.
class Framing : public Component {
 public:
  Ref<VehicleCameraController> rig;
  Ref<Camera> camera;
  Ref<Object> minimap, balance, sidePanels;

 protected:
  void OnLateFrame() override {
    bool cab = rig->Enabled() && rig->mode == VehicleCameraController::Mode::AttachTo &&
               Camera::Main() == camera.Get();
    camera->lensShift.y = cab ? kCabShift : kOrbitShift;
    if (!chat) chat = Object::FindByName("UIChat");  // built after the cameras, and only online
    if (!onlineBar && (onlineBar = Object::FindByName("OnlineBar"))) laidOutForCab.reset();
    cab = cab && !(chat && chat->Active()) &&
          !(sidePanels && std::ranges::any_of(sidePanels->Children(), &Object::ActiveSelf));
    if (cab == std::exchange(laidOutForCab, cab) || !minimap || !balance) return;
    (cab ? HudLayout::kCabMinimap : HudLayout::kMinimap).Apply(*minimap);
    (cab ? HudLayout::kCabMoneyAndClock : HudLayout::kMoneyAndClock).Apply(*balance);
    if (onlineBar) (cab ? HudLayout::kCabOnlineBar : HudLayout::kOnlineBar).Apply(*onlineBar);
  }

 private:
  Ref<Object> chat, onlineBar;
  std::optional<bool> laidOutForCab = false;
};

/// The overhead view looks straight down from high above; under a roof, such as a toll plaza's, it starts
/// just beneath it, which would otherwise fill the picture.
class UnderTheRoof : public Component {
 public:
  Ref<FollowCameraHeight> view;
  Ref<Camera> camera;
  float nearPlane = 0;  ///< m, in the open

 protected:
  void OnLateFrame() override {
    constexpr float kFromGround = 1, kBeneath = 0.3f;  // m
    camera->nearPlane = nearPlane;
    if (!view->target) return;
    const Vec3 eye = Owner().Position(), truck = view->target->Position() + kUp * kFromGround;
    if (auto roof = Physics::Raycast(truck, kUp, eye.y - truck.y, {.triggers = true, .sceneryOnly = true}))
      camera->nearPlane = std::max(nearPlane, eye.y - roof->point.y + kBeneath);
  }
};

/// The three views that take over from the rig, one at a time.
class SpecialViews : public Component {
 public:
  Ref<VehicleCameraController> rig;
  Ref<FollowCameraHeight> overhead;
  Ref<CinematicOrbitCamera> front;
  Ref<CinematicCarCamera> circling;

  void Leave() {
    overhead->Owner().SetActive(false);
    front->SetEnabled(false);
    circling->Owner().SetActive(false);
  }
  void ToggleOverhead() {
    if (!Toggle(overhead->Owner())) return;
    overhead->offset.z = -TrailerLength() / 2;
    overhead->extraHeight = TrailerLength();
  }
  void ToggleCircling() {
    if (!FindTruck::TruckObject || !Toggle(circling->Owner())) return;
    circling->distance = rig->mouseOrbit.minDistance + 4 + 0.75f * TrailerLength();
    circling->Init(*FindTruck::TruckObject);
  }
  void ToggleFront() {
    if (front->Enabled()) return front->HandoffToGameplay();
    Leave();
    front->distance = rig->mouseOrbit.minDistance + 5;
    front->SetEnabled(true);
  }

 protected:
  void OnFrame() override {
    if (GamepadInput::I && GamepadInput::I->Down(GamepadInput::CAMERA)) Leave();
  }

 private:
  bool Toggle(Object& view) {
    bool on = !view.ActiveSelf();
    Leave();
    view.SetActive(on);
    return on;
  }
  float TrailerLength() const {
    return rig->mouseOrbit.isTrailerAttached ? 0.75f * rig->mouseOrbit.trailerMinDistance : 0;
  }
};

VehicleCameraController& AddRig(GameScene& scene) {
  auto& area = Backdrop(HudCanvas(*scene.hud.screens, "Orbit", 1), "orbitArea", kClear).Add<OrbitTouchArea>();
  auto& rig = scene.camera.Owner().Add<VehicleCameraController>();
  rig.Owner().Add<ToFind>().id = SceneIds::kWorldCamera;
  rig.attachTo.orbitArea = rig.mouseOrbit.orbitArea = area;
  // With the head out of the window the driver looks back along the truck: looking straight out sideways,
  // a lens as narrow as the cab's would show nothing of it.
  rig.attachTo.sideLookYawExtra = -90;
  rig.mouseOrbit.collisionLayers = MaskOf(Layers::kDefault, Layers::kRoad, Layers::kWall);
  rig.mouseOrbit.initialY = 8;
  rig.mouseOrbit.focalLength = kOrbitLens;
  rig.mouseOrbit.nearClip = 0.5f;
  scene.camera.sensorHeight = kSensor;
  auto& framing = rig.Owner().Add<Framing>();
  framing.rig = rig;
  framing.camera = scene.camera;
  framing.minimap = scene.hud.always->Find("Minimap");
  framing.balance = scene.hud.always->Find("Balance");
  scene.hud.sceneInput->changeCameraButton->onClick.Bind(rig, &VehicleCameraController::NextCameraMode);
  return rig;
}

SpecialViews& AddSpecialViews(GameScene& scene, VehicleCameraController& rig) {
  auto& views = rig.Owner().Add<SpecialViews>();
  views.rig = rig;
  // Active, so that the spawn finds it, which also switches it off.
  Camera& overhead = AddOtherCamera(Object::Create("Overhead"), 1);
  views.overhead = overhead.Owner().Add<FollowCameraHeight>();
  views.overhead->offset = {0, 26, 0};
  auto& roof = overhead.Owner().Add<UnderTheRoof>();
  roof.view = views.overhead;
  roof.camera = overhead;
  roof.nearPlane = overhead.nearPlane;
  // Inactive, or it would take the view at the spawn.
  views.circling = AddOtherCamera(Object::Create("Circling"), 1).Owner().Add<CinematicCarCamera>();
  views.circling->Owner().SetActive(false);
  views.circling->vehicleCamera = rig;
  views.circling->height = 2.5f;

  views.front = rig.Owner().Add<CinematicOrbitCamera>();
  views.front->SetEnabled(false);
  views.front->touchArea = rig.mouseOrbit.orbitArea;
  views.front->lookOffset = {};
  views.front->basePitch = 3;
  views.front->minPitch = -6;  // stays above the road
  views.front->startYaw = 205;
  views.front->focalLength = 7;
  views.front->gameplayFocalLength = kOrbitLens;
  views.front->gameplayNearClip = rig.mouseOrbit.nearClip;
  scene.hud.sceneInput->changeCameraButton->onClick.Bind(views, &SpecialViews::Leave);
  return views;
}

Object& WidePanel(Hud& hud, const char* name, ui::Button& opener) {
  Object& panel = AddSidePanel(hud, name, opener);
  RectOf(panel).size.x = kPanelWidth;
  return panel;
}

Object& ButtonRow(Object& panel, float spacing) {
  Object& row = Row(panel, spacing);
  row.Get<ui::Stack>()->align = ui::Align::Center;
  return row;
}

void AddEditor(Hud& hud, VehicleCameraController& rig, ui::Button& opener) {
  // On the rig, because the spawn must find it while its panel is closed.
  auto& editor = rig.Owner().Add<Editor>();
  editor.vehicleCamera = rig;
  editor.velocidade = 0.02f;
  editor.limitePositivoX = editor.limitePositivoZ = 0.3f;
  editor.limitePositivoY = 0.14f;
  editor.limiteNegativoX = editor.limiteNegativoY = editor.limiteNegativoZ = -0.2f;

  Object& panel = WidePanel(hud, "SeatPanel", opener);
  panel.Add<ActEnable>()._OnDisable.Bind(editor, &Editor::ExitEditMode);
  HudCaption(ui::AddRect(panel, "Title"), "camera.seatTitle", 22).color = Color::Grey(0.75f);
  auto arrow = [&](Object& row, const char* name, const char* icon, void (Editor::*move)(float), float way) {
    HudButton(row, name, icon, 68).onClick.Bind(editor, [&editor, move, way] { (editor.*move)(way); });
  };
  Object& moves = ButtonRow(panel, 14);
  arrow(moves, "seatLeft", "arrow-left", &Editor::MoverLocalX, -1);
  arrow(moves, "seatRight", "arrow-right", &Editor::MoverLocalX, 1);
  arrow(moves, "seatUp", "arrow-up", &Editor::MoverLocalY, 1);
  arrow(moves, "seatDown", "arrow-down", &Editor::MoverLocalY, -1);
  arrow(moves, "seatForward", "chevron-double-up", &Editor::MoverLocalZ, 1);
  arrow(moves, "seatBack", "chevron-double-down", &Editor::MoverLocalZ, -1);

  Object& lens = ButtonRow(panel, 14);
  arrow(lens, "tiltUp", "arrow-top-right", &Editor::RotacionarX, -1);
  arrow(lens, "tiltDown", "arrow-bottom-right", &Editor::RotacionarX, 1);
  Icon(lens, "magnify");
  editor.sliderFov = Stretchy(SliderBar(lens, "sliderFov", 4, 10));
  editor.sliderFov->onChanged.Bind(editor, [&editor](float) { editor.Slider(); });

  Object& actions = ButtonRow(panel, 14);
  Stretchy(Size(TextButton(actions, "seatReset", Say("camera.restore")), -1, 60))
      .onClick.Bind(editor, &Editor::ResetPosition);
  ui::Button& save =
      Stretchy(Size(TextButton(actions, "seatSave", Say("camera.save"), Tone::Primary), -1, 60));
  save.onClick.Bind(editor, &Editor::SalvarPosicao);
  Hides(save.onClick, panel);
}

void AddViewPanel(Hud& hud, SpecialViews& views, ui::Button& opener) {
  using Mode = VehicleCameraController::Mode;
  VehicleCameraController& rig = *views.rig;
  Object& grid = ui::AddRect(WidePanel(hud, "ViewPanel", opener), "Views").Owner();
  auto& cells = grid.Add<ui::Grid>();
  cells.cellSize = Vec2(HudLayout::kButton);
  cells.spacing = {54, 36};
  cells.padding.bottom = 30;
  cells.columns = 4;
  cells.align = ui::Align::Top;

  auto choice = [&](const std::string& name, const char* icon) -> TouchButton& {
    return CaptionedHudButton(grid, name + "View", icon, "camera." + name);
  };
  auto ofRig = [&](const char* name, const char* icon, std::function<void()> action) -> TouchButton& {
    TouchButton& button = choice(name, icon);
    button.onClick.Bind(views, &SpecialViews::Leave);
    button.onClick.Bind(rig, std::move(action));
    return button;
  };
  ofRig("chase", "truck", [&rig] {
    if (FindTruck::TruckObject)
      rig.target = FindTruck::TruckObject->Find("CameraPos/2");  // the whole-truck view moved it
    rig.ResetCamera();
    rig.ResetZoom();
    rig.mouseOrbit.distance =
        std::max(rig.mouseOrbit.distance, 2 * rig.mouseOrbit.minDistance + 3);  // a long truck needs more
    rig.mouseOrbit.m_orbitX = rig.mouseOrbit.initialX;
    rig.mouseOrbit.m_orbitY = rig.mouseOrbit.initialY;
  });
  ofRig("cab", "steering", [&rig] {
    if (rig.mode == Mode::LookAt) rig.ResetCamera();
    rig.ModoCameraInterna();
  });
  ofRig("truck", "image-filter-center-focus", [&rig] { rig.SetCamera(); });
  ofRig("roadside", "road-variant", [&rig] { rig.ModeCamera(static_cast<int>(Mode::LookAt)); });
  choice("overhead", "format-vertical-align-bottom").onClick.Bind(views, &SpecialViews::ToggleOverhead);
  choice("front", "movie").onClick.Bind(views, &SpecialViews::ToggleFront);
  choice("circling", "rotate-3d").onClick.Bind(views, &SpecialViews::ToggleCircling);
  AddEditor(hud, rig, ofRig("seat", "seat-recline-normal", [&rig] { rig.mode = Mode::AttachTo; }));
}

}  // namespace

void BuildCameras(GameScene& scene) {
  VehicleCameraController& rig = AddRig(scene);
  SpecialViews& views = AddSpecialViews(scene, rig);
  ui::Button& opener = HudButton(*scene.hud.topButtons, "viewsButton", "eye");
  opener.Owner().SetSiblingIndex(0);
  AddViewPanel(scene.hud, views, opener);
  rig.Get<Framing>()->sidePanels = scene.hud.buttons->Find("SidePanels");

  SetPlayer& door = *scene.door;
  door.onExit.Bind(views, [&views, &rig] {
    views.Leave();
    rig.attachTo.ExitMode(rig.Owner(), rig.target, {});  // the cab's sound and mirrors must not wait
    rig.SetEnabled(false);
  });
  door.onEnter.Bind(rig, [&rig] { rig.SetEnabled(true); });
  for (Object* button : {&opener.Owner(), &scene.hud.sceneInput->changeCameraButton->Owner()}) {
    Hides(door.onExit, *button);
    Shows(door.onEnter, *button);
  }
}

}  // namespace korvo
