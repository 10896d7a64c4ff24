// Reading the truck's equipment and the cameras, and setting the hour.
#include "platform/dynamics/Vehicle.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Animation.h"
#include "platform/sky/Sky.h"
#include "platform/ui/Rect.h"
#include "play/runner/InScene.h"
#include "vehicle/FindTruck.h"
#include "vehicle/cab/CabDisplays.h"
#include "vehicle/cab/VehicleExtras.h"
#include "vehicle/cab/VehicleMirrors.h"
#include "vehicle/camera/VehicleCameraController.h"
#include "vehicle/lights/LightsController.h"
#include "vehicle/lights/LightsExtra.h"
#include "vehicle/onfoot/SetPlayer.h"

namespace korvo {

namespace {

// Found anew on each call through FindTruck; the probes take the truck's other components from
// this object.
Object& Truck() { return InScene<FindTruck>().Owner(); }

// The main camera's position in the truck's own axes, x to the right, y up and z ahead, so a
// reading does not depend on where the truck stands or which way it faces.
Vec3 ViewFromTruck() { return Truck().ToLocalPoint(Camera::Main()->Owner().Position()); }

// An unset reference counts as not shown, so a truck without that part reads 0 instead of failing.
bool Shown(const Ref<Object>& object) { return object && object->Active(); }

/// 1 for the lit low-beam lenses, 2 for the high-beam ones.
double LitLenses() {
  // The two add up, so both pairs lit read 3.
  const LightsController& lights = InScene<LightsController>();
  return Shown(lights.luzBaixa) + 2 * Shown(lights.luzAlta);
}

// How many of the seven dashboard icons are lit, 0 to 7. It does not tell which, so a script has
// to know what else is on.
double WarningLamps() {
  const DashLights& dash = *Truck().Get<DashLights>();
  int shown = 0;
  for (const Ref<Object>* icon : {&dash.iconLight, &dash.IconBrakeAir, &dash.iconHandBrake, &dash.iconBatery,
                                  &dash.iconTemperature, &dash.iconOil, &dash.iconCheckEngine})
    shown += Shown(*icon);
  return shown;
}

// The animator can keep its last Speed after the wipers go off, so WipersOn decides first and a
// stopped wiper reads 0.
double WiperSpeed() {
  const Animator& wipers = *InScene<VehicleExtras>().wiper;
  return wipers.GetBool("WipersOn") ? wipers.GetFloat("Speed") : 0;
}

/// The window's area, in pixels from its lower left corner, that a screen object or the left mirror's glass
/// covers.
struct Area {
  // Starts inside out, so the first point included sets both corners, and an area without points
  // overlaps nothing.
  Vec2 min{1e30f}, max{-1e30f};
  void Include(Vec2 point) { min = glm::min(min, point), max = glm::max(max, point); }
  // The comparisons are strict, so areas that only share an edge do not overlap: one ending at x =
  // 100 leaves one starting at 100 clear.
  bool Overlaps(const Area& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};

Area AreaOf(const ui::Rect& rect) {
  Area area;
  // Corners are taken relative to the pivot. With a pivot of (0.5, 0.5) and a size of 200 by 100
  // they are (-100, -50) and (100, 50) before ToScreen. Two opposite corners are enough for a rect
  // that is not rotated.
  for (Vec2 corner : {Vec2(0), Vec2(1)}) area.Include(rect.ToScreen((corner - rect.pivot) * rect.Size()));
  return area;
}

/// Whether the minimap, the balance or the online bar hides any of the left mirror from the driving camera.
double MirrorCovered() {
  // The mirror is recognised by its renderer holding this very material in its first slot, so the
  // search needs no object name but does depend on that slot.
  const MaterialPtr& glass = Truck().Get<VehicleMirrors>()->LeftMat;
  const MeshRenderer* mirror = nullptr;
  Truck().Walk([&](Object& part) {
    if (const auto* renderer = part.Get<MeshRenderer>();
        renderer && !renderer->materials.empty() && renderer->materials[0] == glass)
      mirror = renderer;
    return !mirror;
  });
  // Without this a truck lacking the mirror would have no area to test; failing keeps that from
  // reading as "not covered".
  if (!mirror) throw PlayFailure("the truck has no left mirror");
  const Bounds bounds = mirror->WorldBounds();
  const Camera& camera = *Camera::Main();
  const Vec2 window = Graphics::ScreenSize();
  Area seen;
  // The three bits of `corner` choose max or min on x, y and z: 5, binary 101, is max x, min y,
  // max z. All eight are needed, since after projection any of them may be the outermost.
  for (int corner = 0; corner < 8; ++corner) {
    Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
               corner & 4 ? bounds.max.z : bounds.min.z);
    Vec3 view = camera.WorldToViewport(point);
    // Scales the viewport's fractions to the pixels that AreaOf uses: (0.25, 0.5) in a 1920 by
    // 1080 window becomes (480, 540).
    seen.Include(Vec2(view) * window);
  }
  // `seen` encloses the projected box, not the outline of the glass, so an overlap near its edge
  // can count although the glass itself is still clear.
  return std::ranges::any_of(Object::FindAll<ui::Rect>(), [&](const ui::Rect* rect) {
    const std::string& name = rect->Owner().name;
    // The names must match exactly; an object that is renamed drops out of the check without any
    // failure.
    return (name == "Minimap" || name == "Balance" || name == "OnlineBar") && rect->Owner().Active() &&
           AreaOf(*rect).Overlaps(seen);
  });
}

// Runs a frame after the change, so that the scene has had one update at the new hour before the
// script goes on.
PlayCommand hour("hour", [](Player& player, const std::string& hour) {
  InScene<Sky>().SetHour(static_cast<float>(NumberIn(hour)));
  player.Frame();
});

// Each reading looks its objects up when it is asked for, so the table holds no pointers into a
// scene that may since have been unloaded.
const PlayProbe probes[] = {
    {"headlight", [] { return InScene<LightsController>()._headLightsReal->intensity; }},
    {"cabinLight", [] { return InScene<LightsController>()._cabinLight->intensity; }},
    {"lightBar", [] { return InScene<LightsController>().flashRunning; }},
    {"extraLights", [] { return Truck().Get<LightsExtra>()->extraLights; }},
    {"litLenses", LitLenses},
    {"projector", [] { return Shown(Truck().Get<LightsExtra>()->foguinhoProjetor); }},
    {"warningLamps", WarningLamps},
    {"viewOnTruck", [] { return InScene<VehicleCameraController>().target.Get() == &Truck(); }},
    {"mirrors", [] { return InScene<VehicleMirrors>().LeftMat->GetTexture("_BaseMap") != nullptr; }},
    {"clockShown", [] { return InScene<OnBoardComputer>().main->Active(); }},
    {"wipers", WiperSpeed},
    {"bumper",
     [] {
       // World height of a point 4 ahead of the truck's origin, so it follows pitch as well as
       // ride height: 3 degrees nose down lowers it by 4 * sin(3°), about 0.21.
       return Truck().ToWorldPoint({0, 0, 4}).y;
     }},
    {"lastAxleDown", [] { return Truck().Get<Vehicle>()->wheels.back()->Grounded(); }},
    {"flap", [] { return DeltaAngle(0, Object::FindByName("Lameiro_Nivel")->LocalEuler().x); }},
    {"inTruck", [] { return InScene<SetPlayer>().dentro; }},
    {"viewRight", [] { return ViewFromTruck().x; }},
    {"viewUp", [] { return ViewFromTruck().y; }},
    {"viewAhead", [] { return ViewFromTruck().z; }},
    {"viewAngle", [] { return Camera::Main()->fieldOfView; }},
    {"viewNear", [] { return Camera::Main()->nearPlane; }},
    {"mirrorCovered", MirrorCovered}};

}  // namespace

}  // namespace korvo
