// The menu's camera, which orbits the showroom's truck, and the walk round it.
#include "content/scenes/MenuScene.h"
#include "content/scenes/Walker.h"
#include "content/screens/HudWidgets.h"
#include "controls/FixedTouchField.h"
#include "controls/MobileInput.h"
#include "platform/render/Camera.h"
#include "shell/Layers.h"
#include "shell/menu/MenuManager.h"
#include "shell/menu/WalkModeMenu.h"
#include "shell/widgets/ScreenEffects.h"
#include "vehicle/camera/CameraMenu.h"
#include "vehicle/camera/OrbitTouchArea.h"
#include "vehicle/camera/VehicleCameraController.h"
#include "vehicle/onfoot/CharacterControl.h"

namespace korvo {

using namespace Widgets;

// Two objects share the work: the outer one carries the controller and the pose, and its child
// carries the lens. BuildShowroom later finds that camera by searching the rig's children, so it
// must stay below this object.
VehicleCameraController& BuildMenuRig() {
  Object& object = Object::Create("cameraMenu");
  object.SetPose({8.5f, 3, 9.8f}, Euler(-3, 221, 0));
  Object& lens = object.AddChild("Camera");
  AddOtherCamera(lens, 0).sensorHeight = 8;
  lens.Add<Rotac>().sensibilidade = 0.015f;

  auto& rig = object.Add<VehicleCameraController>();
  CameraMouseOrbit& orbit = rig.mouseOrbit;
  // Both camera modes read the same touch area. Its canvas is one step below the HUD's order, so
  // HUD controls keep their own touches.
  rig.attachTo.orbitArea = orbit.orbitArea =
      Backdrop(Screen("Orbit", Style::kHudOrder - 1), "orbitArea", kClear).Add<OrbitTouchArea>();
  rig.attachTo.fov = 5.5f;
  orbit.cameraMenu = true;
  // Only the floor is on this layer; the depot is on kWall, so its walls don't push the camera in.
  orbit.collisionLayers = MaskOf(Layers::kRoad);
  // The same yaw as the pose above, so the orbit starts where the camera already stands.
  orbit.initialX = 221;
  orbit.initialY = -4;
  orbit.minVerticalAngleInitial = -13;
  orbit.maxDistance = 21;  // inside the depot's buildings
  orbit.focalLength = 12;
  orbit.nearClip = 0.5f;
  return rig;
}

// Walks the list of pages once and hooks a handler to each, so a page added afterwards would keep
// whatever shift was set last.
void FrameMenuPages(MenuScene& scene) {
  enum Framing { kBesideTheColumn, kAboveTheList };
  auto& framing = scene.showroom.rig.Owner().Add<CameraMenu>();
  framing.cameraMenu = scene.showroom.camera;
  // In the order of `Framing`: index 0 for the home page, 1 for the others.
  framing.lensShifts = {{-0.07f, -0.2f}, {-0.1f, -0.3f}};
  framing.cameraMenu->lensShift = framing.lensShifts[kBesideTheColumn];
  for (Object* page : scene.pages.menus) {
    int index = page == scene.home ? kBesideTheColumn : kAboveTheList;
    page->Add<ActEnable>()._OnEnable.Bind(framing, [&framing, index] { framing.SetShiftByIndex(index); });
  }
}

void BuildMenuWalk(MenuScene& scene) {
  Object& root = Object::Create("Walk");
  auto& mode = root.Add<WalkModeMenu>();
  Object& canvas = HudCanvas(root, "playerUi", Style::kPanelOrder);
  FixedTouchField& lookArea = HudLookArea(canvas);
  // BuildWalker returns the input component, so the walker's object is reached through its `fps`.
  mode.player = BuildWalker(canvas, HudJoystick(canvas, "joyStick"), lookArea).fps->Owner();
  canvas.SetActive(false);
  mode.playerUi = canvas;
  mode.menuUi = scene.menu;
  mode.cameraMenu = scene.showroom.rig.Owner();
  mode.spawn = scene.showroom.walkSpawn;

  ui::Button& walk = scene.AddAction("walk", Say("menu.walk"), "walk");
  // Exit and Enter are meant from the menu's side: the walk button calls Exit, the back button
  // Enter.
  walk.onClick.Bind(mode, &WalkModeMenu::Exit);
  ui::Button& back = IconButton(canvas, "leaveWalk", "arrow-left", 84, Style::kPanel);
  RectOf(back).Place({0, 1}, {Style::kMargin, -Style::kMargin}, Vec2(84));
  back.onClick.Bind(mode, &WalkModeMenu::Enter);
  Shortcut(back, "Escape");
}

}  // namespace korvo
