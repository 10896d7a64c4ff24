/*
 * Models hubcaps and covers, and registers them together with the rims as named templates that
 * wheels can be dressed from. The models come by name from one shared set of parts, which the
 * templates and the shop pictures both draw on. InstallWheelParts fills the template folder and
 * then loads the wheel data. AddVisualWheel ties a wheel on an axle to its rim and starting
 * styles, while WheelPicture combines rim, hubcap and extra into one model for an icon.
 */
#include "content/garage/WheelParts.h"

#include <fmt/core.h>

#include "content/garage/PartPictures.h"
#include "content/modelling/Materials.h"
#include "content/modelling/Palette.h"
#include "content/vehicles/parts/Finishes.h"
#include "content/vehicles/parts/Parts.h"
#include "content/vehicles/parts/Wheels.h"
#include "garage/wheels/VisualWheel.h"
#include "platform/render/MeshRenderer.h"

namespace korvo {
namespace {

using namespace Finishes;

constexpr float kSeenWithin = 30;  // m, for anything smaller than a rim
const Parts kParts("wheel parts");

/// Covers for the wheel nuts, which on a spoked rim lie far out and at another depth.
void BuildHubcap(MeshBuilder& kit, Slot1 style, bool spoked) {
  // A spoked rim has its nuts on a circle of 0.246 instead of 0.148, and 5 cm further out.
  float radius = spoked ? 0.246f : 0.148f, face = spoked ? 0.05f : 0;
  kit.Use(Materials::Chrome(), kBrightwork);
  if (style == Slot1::Belga)
    LatheAcross(kit, {},
                {{radius + 0.045f, -0.03f},
                 {radius + 0.035f, face + 0.05f},
                 {radius - 0.04f, face + 0.06f},
                 {radius - 0.05f, -0.03f}},
                14);
  if (style == Slot1::Argentina)
    LatheAcross(kit.Tint(Palette::kRed), {},
                {{radius + 0.04f, -0.03f}, {radius + 0.03f, face + 0.015f}, {radius - 0.04f, face + 0.015f}},
                14);
  float length = style == Slot1::Americana ? 0.17f : style == Slot1::Normal ? 0.025f : 0.065f;
  // Sets the tint again for every style, since the Argentina ring has just left it red.
  kit.Tint(style == Slot1::Normal ? kAluminium : style == Slot1::Belga ? kPlastic : kBrightwork);
  // The wheel turns about x, so the circle's two coordinates become z and y. Each nut is a
  // four-sided spike: an Americana on a plain rim ends at 0 + 0.17 + 0.01 = 0.18.
  for (Vec2 nut : Circle({}, radius, spoked ? 6 : 10))
    LatheAcross(kit, {0, nut.y, nut.x},
                {{style == Slot1::Normal ? 0.022f : 0.028f, -0.04f}, {0, face + length + 0.01f}}, 4);
}

void BuildInflatorCaps(MeshBuilder& kit) {
  LatheAcross(kit.Use(Materials::Chrome(), kBrightwork), {},
              {{0.1f, 0.16f}, {0.1f, 0.27f}, {0.04f, 0.33f}, {0, 0.335f}}, 8);
  for (float way : {-1.f, 1.f})
    kit.Use(Materials::Glossy(), Palette::kAmber)
        .Tube({{0.3f, way * 0.04f, 0}, {0.32f, way * 0.17f, 0.04f}, {0.2f, way * 0.27f, 0.07f}}, 0.016f, 4);
}

void BuildCover(MeshBuilder& kit) {
  LatheAcross(kit.Use(Materials::Chrome(), kBrightwork), {},
              {{0.3f, -0.05f}, {0.28f, 0}, {0.2f, 0.045f}, {0.1f, 0.07f}, {0, 0.078f}}, 14);
  LatheAcross(kit.Use(Materials::Glossy(), Palette::kRed), {}, {{0.07f, 0.072f}, {0, 0.088f}}, 10);
}

const Model& HubcapModel(Slot1 style, bool spoked) {
  // The name has to hold everything that shapes the model, or two variants would be taken for one.
  return kParts.Get(fmt::format("hubcap {} {}", static_cast<int>(style), spoked),
                    [&](MeshBuilder& kit) { BuildHubcap(kit, style, spoked); });
}

const Model& ExtraModel(Slot2 style) {
  // Any style but Rodoar gets the cover, so callers must rule out None first, as WheelPicture
  // does.
  return style == Slot2::Rodoar ? kParts.Get("caps", BuildInflatorCaps) : kParts.Get("cover", BuildCover);
}

void AddTemplate(const std::string& name, const Model& model, float drawDistance = kSeenWithin) {
  auto& asset = Assets::Create<WheelTemplate>(fmt::format("{}/{}", WheelTemplate::kFolder, name));
  // The recipe keeps a reference to the model and may run much later, so the model must outlive
  // the template. The draw distance is copied.
  asset.recipe = {name, [&model, drawDistance](Object& root) {
                    MeshRenderer& renderer = model.AddTo(root);
                    renderer.castShadows = false;
                    renderer.drawDistance = drawDistance;
                  }};
}

}  // namespace

void InstallWheelParts() {
  const std::pair<std::string, Slot1> hubcaps[] = {{"Americana", Slot1::Americana},
                                                   {"Argentina", Slot1::Argentina},
                                                   {"Belga", Slot1::Belga},
                                                   {"Normal", Slot1::Normal}};
  for (const auto& [name, style] : hubcaps) {
    AddTemplate("Calota" + name, HubcapModel(style, false));
    AddTemplate("Calota" + name + "Raiada", HubcapModel(style, true));
  }
  AddTemplate("ExtraRodoar", ExtraModel(Slot2::Rodoar));
  AddTemplate("ExtraTampa", ExtraModel(Slot2::Tampa));
  // Rims pass 0 in place of the 30 m limit for small parts.
  AddTemplate("Reserva", RimModel(RimKind::Own, false), 0);
  const std::string rims[] = {"Alcoa", "Ferro", "Raiada", "Speedline"};
  // The order of the names must follow RimKind from 1 to 4: Raiada, at index 2, is built as
  // RimKind 3.
  for (int i = 0; i < 4; ++i) {
    AddTemplate("RodaDianteira" + rims[i], RimModel(RimKind(i + 1), false), 0);
    AddTemplate("RodaTraseira" + rims[i], RimModel(RimKind(i + 1), true), 0);
  }
  VisualWheel::LoadWheelData();
}

VisualWheel& AddVisualWheel(const AxleRig& axle, bool right, int axleIndex, RimKind rims) {
  // The flag doubles as an index: 0 is the left wheel, 1 the right.
  auto& wheel = axle.wheels[right].wheel->Add<VisualWheel>();
  wheel.eixo = static_cast<uint8_t>(axleIndex);
  wheel.front = !axle.design.dual;  // the front rims are those that fit a single tyre
  wheel.right = right;
  // A plain cast, so Slot0 and RimKind have to keep the same numbering.
  wheel.slot0 = static_cast<Slot0>(rims);
  wheel.slot1 = Slot1::Normal;
  wheel.wheelRender = axle.wheels[right].rim;
  return wheel;
}

SpritePtr WheelPicture(RimKind rim, bool dual, Slot1 hubcap, Slot2 extra) {
  std::string name = fmt::format("picture {} {} {} {}", static_cast<int>(rim), dual, static_cast<int>(hubcap),
                                 static_cast<int>(extra));
  const Model& model = kParts.Get(name, [&](MeshBuilder& kit) {
    // Hubcap and extra sit at the middle of the rim's face, which lies much further in on a dual
    // wheel.
    Mat4 face = Compose({dual ? -0.02f : 0.171f, 0, 0});
    // Under a hubcap the rim is darkened to 0.45 grey, so that the cap stands out in the icon.
    kit.Add(RimModel(rim, dual), Mat4(1), hubcap == Slot1::None ? kWhite : Color::Grey(0.45f));
    if (hubcap != Slot1::None) kit.Add(HubcapModel(hubcap, false), face);
    if (extra != Slot2::None) kit.Add(ExtraModel(extra), face);
  });
  return PartPicture(model, kFromTheRight);
}

}  // namespace korvo
