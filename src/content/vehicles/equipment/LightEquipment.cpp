/*
 * Gives trucks and trailers their working lights: headlights, signal flares, glowing lenses, the
 * dashboard's beam lamp and the extra lamps. The helpers create lights and flares on points of the
 * rig and hand them to LightsController, LightsExtra or the vehicle's own light groups. Everything
 * that shines on the road or in the cab starts dark, either with no intensity or as an object
 * switched off. FlareOf supplies one shared look for each kind of lamp.
 */
#include "content/screens/HudIcons.h"
#include "content/vehicles/equipment/Equipment.h"
#include "content/vehicles/parts/Parts.h"
#include "platform/dynamics/Instruments.h"
#include "platform/dynamics/Trailer.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldGraphics.h"
#include "vehicle/lights/LightsController.h"
#include "vehicle/lights/LightsExtra.h"

namespace korvo {

namespace {

constexpr Color kLowBeamGreen = Color::Hex(0x4BE37A), kHighBeamBlue = Color::Hex(0x4FA8FF);

void AddSignalFlares(const LampRig& lamps, VehicleLights& lights) {
  // A missing lamp point is passed over, so a rig need not have every lamp and the groups hold no
  // empty entries.
  auto add = [](LightGroup& group, Object* point, LampKind kind) {
    if (!point) return;
    FitFlare(*point, FlareOf(kind));
    group.objects.emplace_back(point);
  };
  // Side 0 is left and 1 is right. Brake and reverse lamps put both sides in one group, while the
  // blinkers need one for each.
  for (int side : {0, 1}) {
    add(lights.brake, lamps.brakePoints[side], LampKind::Brake);
    add(lights.reverse, lamps.reversePoints[side], LampKind::Reverse);
    add(side ? lights.rightBlinkers : lights.leftBlinkers, lamps.blinkerPoints[side], LampKind::Blinker);
  }
}

Light& AddUnlitLamp(Object& place, Light::Kind kind, Color color) {
  auto& light = place.Add<Light>();
  light.kind = kind;
  light.color = color;
  // The light stays enabled but dark. Its working strength goes to LightsController as a separate
  // number.
  light.intensity = 0;
  return light;
}

IndicatorLamp& AddBeamIndicator(Object& fuelScreen) {
  auto& lamp = fuelScreen.Add<IndicatorLamp>();
  lamp.glow = fuelScreen.AddChild("dashLight", {0, -0.042f, -0.002f});
  auto& icon = lamp.glow->Add<WorldSprite>();
  icon.sprite = HudIcons::Icon("headlight");
  // Makes the icon 28 mm high, whatever the height of its picture.
  icon.pixelsPerUnit = icon.sprite->Size().y / 0.028f;
  icon.color = kLowBeamGreen;
  return lamp;
}

/// A glowing copy of a lamp's lens, just proud of it, switched off.
Object* LitLens(const MeshRenderer* lens, const char* name) {
  if (!lens) return nullptr;
  // The material is asked for by name, so low and high beam lenses share one and a change to it
  // shows on both.
  const MaterialPtr& glow = Parts("lamps").GetMaterial("Lit headlight", [] {
    MaterialPtr material = Material::Make(Shading::Lit, Color::Hex(0xFFF6E4));
    material->Set("_EmissionColor", Color::Hex(0xFFF1D6));
    material->SetKeyword("_EMISSION", true);
    return material;
  });
  Object& lit = lens->Owner().AddChild(name);
  // Scaled about the lens object's origin, so a point 1 m from it moves out by 6 mm. At the same
  // size the copy would flicker against the lens.
  lit.SetLocalScale(Vec3(1.006f));
  // The list needs one entry for each material of the lens, or parts of the copied mesh would be
  // left without the glow.
  lit.Add<MeshRenderer>(lens->mesh, std::vector(lens->materials.size(), glow)).castShadows = false;
  lit.SetActive(false);
  return &lit;
}

/// The extra lamps throw a wide, short pool of light ahead of the truck.
Object* AddProjector(const TruckRig& rig) {
  // The pool of light needs both the extra lamps and a headlight to hang from. As a child of the
  // headlight, it shares its place and aim.
  if (!rig.lamps.extra || !rig.headlight) return nullptr;
  Object& projector = rig.headlight->AddChild("foguinhoProjetor");
  auto& light = projector.Add<Light>();
  light.kind = Light::Kind::Spot;
  light.color = Color::Hex(0xFFE2B0);
  // Set to full strength at once, because this light is switched through its object and not
  // through its intensity.
  light.intensity = 1800;
  light.range = 45;
  light.spotAngle = 70;
  projector.SetActive(false);
  return &projector;
}

void AddHeadlights(const BuiltTruck& truck) {
  const TruckRig& rig = truck.rig;
  auto& lights = rig.root->Add<LightsController>();
  // A single spot stands for both headlights and for both beams. The high beam's numbers make it
  // stronger, longer and narrower: 160 m at 60 degrees against 70 m at 80.
  lights._headLightsReal = AddUnlitLamp(*rig.headlight, Light::Kind::Spot, Color::Hex(0xFFF1D6));
  lights._lowBeamsIntensity = 3500;
  lights._lowBeamsRange = 70;
  lights._lowBeamsSpotAngle = 80;
  lights._highBeamsIntensity = 11000;
  lights._highBeamsRange = 160;
  lights._highBeamsSpotAngle = 60;
  lights.intensidadeDia = 0.05f;
  lights._cabinLight = AddUnlitLamp(*rig.cab.cabinLamp, Light::Kind::Point, Color::Hex(0xFFD9A0));
  lights._cabinLight->range = 2.4f;
  lights._cabinLightIntensity = 2;
  lights.dashLight = AddBeamIndicator(*rig.cab.fuelScreen);
  lights.disabledColor = kWhite;
  lights.lowBeamColor = kLowBeamGreen;
  lights.highBeamColor = kHighBeamBlue;
  lights.usaBarraLimpa = truck.design.equipment.lightBar;
  lights._lensFlareHeadlights = {rig.lowBeamPoints[0], rig.lowBeamPoints[1]};
  lights._lensFlareHeadlightsHigh = {rig.highBeamPoints[0], rig.highBeamPoints[1]};
  lights.lensFlareData = FlareOf(LampKind::Headlight);
  // Called once the two lists of points and the flare look are in place; keep it after them.
  lights.AddLens();
  lights.luzBaixa = LitLens(rig.lamps.lowBeam, "luzBaixa");
  lights.luzAlta = LitLens(rig.lamps.highBeam, "luzAlta");
}

}  // namespace

FlareLook& FlareOf(LampKind lamp) {
  // The rows must keep the order of LampKind, whose value is the index: Brake is 1 and takes the
  // second row.
  static const struct {
    const char* path;
    Color color;
    float size;
  } kLooks[] = {{"Flares/Farol", Color::Hex(0xFFF1D6), 1.8f},
                {"Flares/Freio", Color::Hex(0xFF2A1A), 0.8f},
                {"Flares/Re", kWhite, 0.7f},
                {"Flares/Setas", Color::Hex(0xFFA01E), 0.8f}};
  const auto& [path, color, size] = kLooks[static_cast<int>(lamp)];
  // An asset already there is returned as it is. The colour and size in the table count just when
  // a look is first made.
  if (auto* made = Assets::Load<FlareLook>(path)) return *made;
  auto& look = Assets::Create<FlareLook>(path);
  look.color = color;
  look.size = size;
  return look;
}

void WireLights(const BuiltTruck& truck) {
  AddHeadlights(truck);
  AddSignalFlares(truck.rig.lamps, truck.vehicle.lights);
  auto& extra = truck.rig.root->Add<LightsExtra>();
  extra._vehicleController = truck.vehicle;
  extra.lightMeshes = {truck.rig.lamps.extra};
  extra.luzLameiro = truck.rig.mudFlapLamp;
  extra.foguinhoProjetor = AddProjector(truck.rig);
}

// One LightsExtra on the first unit serves the whole trailer and gathers the extra lamps of each
// unit, while flares go to each unit's own lights. The mud flap lamp comes from the last unit, at
// the tail.
void WireLights(const BuiltTrailer& trailer) {
  Vehicle& lead = *trailer.vehicles.front();
  auto& extra = lead.Owner().Add<LightsExtra>();
  extra.isTruck = false;
  extra._vehicleController = lead;
  extra.luzLameiro = trailer.rig.units.back().mudFlapLamp;
  for (size_t unit = 0; unit < trailer.vehicles.size(); ++unit) {
    const LampRig& lamps = trailer.rig.units[unit].lamps;
    AddSignalFlares(lamps, trailer.vehicles[unit]->lights);
    extra.lightMeshes.emplace_back(lamps.extra);
  }
  // Only the first unit's coupling is listened to, as that is where the component sits.
  lead.trailer->onAttach.Bind(extra, &LightsExtra::Attach);
  lead.trailer->onDetach.Bind(extra, &LightsExtra::Dettach);
}

}  // namespace korvo
