// Getting out of the truck and walking, and the photo mode.
#include "content/freight/WashTools.h"
#include "content/online/OnlineVehicles.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/Walker.h"
#include "content/screens/Hud.h"
#include "content/screens/HudIcons.h"
#include "controls/FixedTouchField.h"
#include "controls/JoyStick.h"
#include "controls/MobileInput.h"
#include "controls/TouchDrivingInput.h"
#include "platform/dynamics/Vehicle.h"
#include "platform/render/Camera.h"
#include "platform/ui/Shapes.h"
#include "shell/Layers.h"
#include "shell/screenshots/Screenshots.h"
#include "shell/settings/Options.h"
#include "shell/widgets/ExpandingPanel.h"
#include "vehicle/onfoot/CharacterControl.h"
#include "vehicle/onfoot/FreeCam.h"
#include "vehicle/onfoot/SetPlayer.h"

namespace korvo {

using namespace Widgets;

namespace {

constexpr LayerMask kSolid = MaskOf(Layers::kDefault, Layers::kRoad, Layers::kWall, Layers::kTraffic);

/// A line at the top of the screen, for a few seconds.
class Notice : public Component {
 public:
  static Notice& On(Object& canvas) {
    Object& panel = Panel(canvas, "Notice", 18, Style::kGlass);
    Pin(panel, HudLayout::kNotices.anchor, HudLayout::kNotices.position);
    panel.SetActive(false);
    auto& notice = panel.Add<Notice>();
    notice.label = Paragraph(panel, {}, 26);
    notice.label->richText = false;
    return notice;
  }

  void Show(std::string text) {
    label->text = std::move(text);
    Owner().SetActive(true);
    StopTimers();
    After(4, [this] { Owner().SetActive(false); });
  }

 private:
  Ref<ui::Label> label;
};

constexpr float kLongestFlashStep = 1.f / 30;  ///< s

/// It is switched on for the very frame that is photographed, so it stays clear until that has been drawn.
class ShutterFlash : public Component {
 protected:
  void OnEnable() override { Start(Flash()); }

 private:
  Routine Flash() {
    float& alpha = Get<ui::Image>()->color.a = 0;
    co_await EndOfFrame();
    // Saving the picture holds up a frame or two, which must not use the flash up unseen.
    for (float left = 0.8f; left > 0; left -= 2 * std::min(Time::RealDelta(), kLongestFlashStep)) {
      co_await NextFrame();
      alpha = left;
    }
    alpha = 0;
  }
};

/// Gives the screen and the keys to the truck, the walker or the photo camera.
class PlayerPresence : public Component {
 public:
  Ref<Hud> hud;
  Ref<SetPlayer> door;
  Ref<FreeCam> photoCamera;

  void SetPhotoMode(bool on) {
    if (const Camera* view = on ? Camera::Main() : nullptr) {
      Vec3 angles = view->Owner().EulerAngles();
      photoCamera->Owner().Parent()->SetPosition(view->Owner().Position());
      photoCamera->rotationX = DeltaAngle(0, angles.x);
      photoCamera->rotationY = angles.y;
    }
    photoCamera->Owner().SetActive(on);
    Refresh();
  }

  void Refresh() {
    bool photo = photoCamera->Owner().ActiveSelf(), inside = door->dentro;
    if (door->_vc) door->_vc->SetEnabled(inside && !photo);
    door->player->SetActive(!inside);
    door->player->Get<CharacterControl>()->canMove = !photo;
    // Otherwise the key would work it from anywhere.
    door->sair->Owner().SetActive(inside);
    hud->screens->SetActive(!photo);
    hud->walking->SetActive(!inside && !photo);
    hud->flying->SetActive(photo);
    hud->lookArea->Owner().SetActive(photo || !inside);
  }
};

SetPlayer& AddDoor(Hud& hud, Object& walker) {
  auto& door = hud.Owner().Add<SetPlayer>();
  door.dentro = true;
  door.player = walker;
  walker.SetPosition({0, -500, 0});
  door.toCheckExit = kSolid;
  door.sair = HudButton(*hud.topButtons, "sair", "walk");
  door.sair->Owner().SetSiblingIndex(0);
  door.entrar = HudButton(*hud.walking, "entrar", "truck", 110);
  RectOf(*door.entrar).Place({1, 0}, {-HudLayout::kMargin, 140}, Vec2(110));
  Notice& notice = Notice::On(*hud.always);
  door.saidaBloqueada.Bind(notice, [&notice] { notice.Show(Say("onFoot.blocked").Now()); });
  return door;
}

FreeCam& AddPhotoCamera(Hud& hud) {
  Object& object = Object::Create("PhotoMode").AddChild("FreeCam");
  object.SetActive(false);
  auto& camera = object.Add<FreeCam>();
  camera.cam = AddOtherCamera(object, 3);
  camera.joystick = hud.flyStick;
  camera.cameraLayerMask = kSolid | MaskOf(Layers::kVehicle);
  camera.movementSpeed = 6;
  camera.fastMovementSpeed = 40;
  return camera;
}

void AddShutter(Hud& hud, Object& row) {
  auto& capture = hud.Owner().Add<ScreenshotCapture>();
  capture.painelScreenshot = hud.flying;
  capture._renderScale = Options::Get().renderScale;
  capture.efeitoTirarFoto = Backdrop(HudCanvas(hud.Owner(), "Flash", Style::kPanelOrder), "Flash", kWhite);
  capture.efeitoTirarFoto->SetActive(false);
  capture.efeitoTirarFoto->Add<ShutterFlash>();
  HudButton(row, "shutter", "camera-iris", 120).onClick.Bind(capture, &ScreenshotCapture::TakeScreenshot);
  Notice& notice = Notice::On(*hud.flying);
  capture.onTaken.Bind(notice, [&notice](const std::string& path) {
    notice.Show(path.empty() ? Say("photo.failed").Now() : Say("photo.saved").Now() + path);
  });
}

/// The keys of the photo camera, behind a toggle at the top, and a "?" that fades in what the mode is for.
/// The camera's buttons come a moment after the mode first opens, once the view has settled.
void AddPhotoHelp(Hud& hud, Object& controles) {
  using HudLayout::kButton, HudLayout::kGap, HudLayout::kMargin;
  Object& corner = Row(*hud.flying, kGap, "PhotoHelp");
  Pin(corner, {1, 1}, {-(2 * kMargin + kButton), -kMargin});
  auto& help = corner.Add<UtilsUI>();
  help.controles = controles;
  controles.SetActive(false);

  Object& opener = ui::AddRect(corner, "toggle").Owner();
  Widgets::Size(opener, kButton, kButton);
  opener.Add<ui::Image>().sprite = HudIcons::Badge("keyboard");
  help.toggle = opener.Add<ui::Toggle>();
  HudHighlight(*help.toggle, ui::Circle());
  help.triggerButton = HudButton(corner, "triggerButton", "help");
  help.triggerButton->onClick.Bind(help, &UtilsUI::ActivateFade);

  Object& keys = Panel(*hud.flying, "painelOther", 18, Style::kGlass);
  // Under the line where the shutter says where the picture went, which may be long.
  const HudLayout::Slot& notices = HudLayout::kNotices;
  Pin(keys, {1, 1}, {-kMargin, notices.position.y - notices.size.y - kGap}, 460);
  for (const char* key : {"fly", "faster", "look", "leave"}) {
    Object& line = Row(keys, 16, key);
    ui::Label& name = Size(Readout(line, "Key", Style::kNoteSize, Style::kAccent), 150);
    name.bold = true;
    Caption(name, Say(std::string("photo.key.") + key));
    Stretchy(Paragraph(line, Say(std::string("photo.does.") + key), Style::kNoteSize));
  }
  help.painelOther = RectOf(keys);

  // Only the words fade, so they stand on the picture itself.
  help.hintLabel = Readout(*hud.flying, "hintLabel", 28);
  Caption(*help.hintLabel, Say("photo.hint"));
  help.hintLabel->shadow = help.hintLabel->bold = true;
  help.hintLabel->align = ui::Align::Center;
  Pin(help.hintLabel->Owner(), HudLayout::kNotices.anchor, {0, -(2 * kMargin + kButton)}, 1100);
}

void AddPhotoControls(Hud& hud, PlayerPresence& presence) {
  FreeCam& camera = *presence.photoCamera;
  Object& row = Row(*hud.flying, HudLayout::kGap, "controles");
  Pin(row, HudLayout::kOnFootButtons.anchor, HudLayout::kOnFootButtons.position);
  HudButton(row, "rollLeft", "rotate-left").onClick.Bind(camera, &FreeCam::RotateZPositive);
  HudButton(row, "rollReset", "format-vertical-align-center").onClick.Bind(camera, &FreeCam::ResetRotationZ);
  HudButton(row, "rollRight", "rotate-right").onClick.Bind(camera, &FreeCam::RotateZNegative);
  HudButton(row, "zoomOut", "magnify-minus").onClick.Bind(camera, &FreeCam::IncreaseFov);
  HudButton(row, "zoomIn", "magnify-plus").onClick.Bind(camera, &FreeCam::DecreaseFov);
  AddShutter(hud, row);

  ui::Button& open = HudButton(*hud.topButtons, "photoButton", "camera");
  open.Owner().SetSiblingIndex(0);
  open.onClick.Bind(presence, [&presence] { presence.SetPhotoMode(true); });
  ui::Button& close = HudButton(*hud.flying, "closePhoto", "close");
  RectOf(close).Place({1, 1}, Vec2(-HudLayout::kMargin), Vec2(HudLayout::kButton));
  close.onClick.Bind(presence, [&presence] { presence.SetPhotoMode(false); });
  Shortcut(close, "Escape");
  AddPhotoHelp(hud, row);
}

}  // namespace

void BuildOnFoot(GameScene& scene) {
  Hud& hud = scene.hud;
  MobileInput& input = BuildWalker(*hud.walking, *hud.walkStick, *hud.lookArea);
  AddWashTools(input.fps->Owner(), *hud.input);
  // The walker's sender asks the room for its twin on the walker's first frame, then puts it away.
  WireOnline(input.fps->Owner());
  input.fps->Owner().SetActive(true);
  auto& presence = hud.Owner().Add<PlayerPresence>();
  presence.hud = hud;
  presence.door = scene.door = AddDoor(hud, input.fps->Owner());
  presence.photoCamera = input.freeCam = AddPhotoCamera(hud);
  scene.door->onEnter.Bind(presence, &PlayerPresence::Refresh);
  scene.door->onExit.Bind(presence, &PlayerPresence::Refresh);
  AddPhotoControls(hud, presence);
}

}  // namespace korvo
