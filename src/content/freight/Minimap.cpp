#include "content/freight/Minimap.h"

#include "content/modelling/Painter.h"
#include "content/screens/Hud.h"
#include "freight/route/DesenharRota.h"
#include "freight/route/MapMarkers.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldGraphics.h"
#include "platform/ui/Shapes.h"
#include "shell/Layers.h"
#include "world/time/CameraFPSLimiter.h"

namespace korvo {
namespace {

constexpr int kPixels = 288;
constexpr float kHalfHeight = 160;  // m seen
constexpr float kAhead = 62;        // m by which the truck sits below the middle
constexpr float kSlant = 58;        // degrees
constexpr float kDistance = 5000;   // m; from this far all the pins lean alike
constexpr float kDepth = 600;       // m seen before and behind the truck
constexpr float kArrowSize = 38;    // m

Ref<Object> eye;

/// Takes the marker's place and heading but not its pitch, which would rock the map on every hill.
class LevelRig : public Component {
 public:
  explicit LevelRig(Object& marker) : marker(marker) {}

 protected:
  void OnLateFrame() override {
    Owner().SetPose(marker->Position(), Euler(kSlant, marker->EulerAngles().y, 0));
  }

 private:
  Ref<Object> marker;
};

Picture PaintArrow() {
  const std::vector<Vec2> arrow = {{32, 56}, {52, 10}, {32, 21}, {12, 10}, {32, 56}};
  return Painter(64, 64, kWhite.WithAlpha(0))
      .Stroke(arrow, 11, Color::Hex(0x10151C))
      .Polygon(arrow, kWhite)
      .Stroke(arrow, 2, kWhite)
      .Finish();
}

Camera& BuildCamera(Object& root) {
  Object& marker = root.AddChild("TruckMarker");
  marker.Add<GPSFollow>();
  Object& rig = root.AddChild("Rig");
  rig.Add<LevelRig>(marker);
  // Nearer than anything on the map, so that no pin hides it.
  auto& arrow = rig.AddChild("Arrow", {0, 0, -kDepth / 2}).Add<WorldSprite>();
  arrow.sprite = MakeSprite(Texture::Lazy(64, 64, PaintArrow, {.repeat = false}));
  arrow.pixelsPerUnit = 64 / kArrowSize;

  eye = rig.AddChild("Minimap Camera", {0, kAhead, -kDistance});
  auto& camera = eye->Add<Camera>();
  camera.orthographicSize = kHalfHeight;
  camera.nearPlane = kDistance - kDepth;
  camera.farPlane = kDistance + kDepth;
  camera.cullingMask = MaskOf(Layers::kMap);
  camera.background = Color::Hex(0x2B3A31);
  camera.shadows = false;
  camera.target = Texture::Target(kPixels, kPixels);
  eye->Add<CameraFPSLimiter>().cameraComponent = camera;
  return camera;
}

DesenharRota& BuildRoute(Object& root) {
  Object& object = root.AddChild("Route");
  object.SetActive(false);
  auto& route = object.Add<DesenharRota>();
  route.laneData = Assets::Load<LaneDataa>(LaneDataa::kPath);
  route.lineRenderer = object.Add<LineRenderer>();
  route.lineRenderer->width = 12;
  route.lineRenderer->color = Color::Hex(0x1E8CFF);
  return route;
}

}  // namespace

DesenharRota& BuildMinimap(Hud& hud) {
  Object& root = Object::Create("Minimap");
  root.layer = Layers::kMap;
  Camera& camera = BuildCamera(root);

  Object& frame = HudLayout::kMinimap.In(*hud.always, "Minimap");
  HudPicture(ui::AddRect(frame, "Map").Stretch(6, 6, 6, 6), MakeSprite(camera.target));
  HudPicture(ui::AddRect(frame, "Edge").Stretch(), ui::RoundedFrame(18, 8), Color::Hex(0x14171C));
  return BuildRoute(root);
}

Object* MinimapEye() { return eye; }

}  // namespace korvo
