/*
 * Turns a finished rig into the choices that the workshop offers for it. WireCustomisation puts a
 * CustomTruck or CustomTrailer on the root object, lists rims and hubcaps axle by axle, adds the
 * suspension presets, then copies in the accessories that were modelled onto the rig. The same
 * Fittings value goes on to WireOnline, so both sides refer to the same parts. StanceRise walks
 * the same table as the presets, through the same filter, so that a preset's number means one
 * suspension in both places.
 */
#include "content/garage/Customisation.h"

#include "content/garage/Fittings.h"
#include "content/garage/PartPrices.h"
#include "content/garage/WheelParts.h"
#include "content/online/OnlineVehicles.h"
#include "garage/parts/CustomTrailer.h"
#include "garage/parts/CustomTruck.h"
#include "garage/skins/AccessorySkin.h"
#include "garage/skins/SkinCustom.h"
#include "garage/sounds/CustomSounds.h"
#include "garage/wheels/VisualWheel.h"
#include "garage/wheels/WCS2.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Font.h"

namespace korvo {
namespace {

// Their prices are in the workshop's price lists; a rim's is for an axle.
struct RimOffer {
  // Serves as the label and as the key into the "rims" price list, so the two have to be renamed
  // together.
  const char* name;
  // Cast straight to Slot0 in OfferWheels, so the values of RimKind and Slot0 have to keep
  // matching.
  RimKind kind;
};
constexpr RimOffer kRims[] = {{"Roda Ferro", RimKind::Steel},
                              {"Roda Raiada", RimKind::Spoked},
                              {"Roda Alcoa", RimKind::Polished},
                              {"Roda SpeedLine", RimKind::Alloy}};

struct HubcapOffer {
  const char* name;
  Slot1 style;
};
constexpr HubcapOffer kHubcaps[] = {{"Normal", Slot1::Normal},
                                    {"Americana", Slot1::Americana},
                                    {"Argentina", Slot1::Argentina},
                                    {"Belga", Slot1::Belga}};

struct StanceOffer {
  const char *name, *icon;
  // Positive values move the wheel mounts down, which lifts the body above them.
  float frontRise, rearRise;  ///< m, on wheels of the standard size
};
constexpr StanceOffer kStances[] = {{"Médio", "minus", 0, 0},
                                    {"Rebaixado", "arrow-down-bold", -0.07f, -0.06f},
                                    {"Alucinado", "arrow-up-bold", 0.1f, 0.09f},
                                    {"Arqueado", "trending-up", -0.06f, 0.1f}};

/// A light vehicle keeps the wheels it comes with, which can only be painted.
void OfferWheels(CustomVehicle& custom, const AxleRig& axle, RimKind fitted, int number) {
  // The count of axles listed so far is this axle's index, so calls have to follow the order of
  // the rig: the third call gets index 2 and the name "Eixo3".
  int index = static_cast<int>(custom.axisWheels.size());
  // The vehicle's number is narrowed to a byte here, so it has to stay below 256.
  for (bool right : {false, true})
    AddVisualWheel(axle, right, index, fitted).vID = static_cast<uint8_t>(number);
  std::string name = "Eixo" + std::to_string(index + 1);
  // Both references point into the last elements of their vectors and hold only until the next
  // axle is added.
  auto& rims = custom.axisWheels.emplace_back(AxisWheels{name}).wheelsModels;
  auto& hubcaps = custom.axisScrewCovers.emplace_back(AxisScrewCovers{name}).coversModels;
  // Each list still gets one entry, but without a look-up in the price list.
  if (fitted == RimKind::Own) {
    rims.push_back({{}, "Original", WheelPicture(fitted, false), Slot0::F250});
    hubcaps.push_back({{}, "Normal", WheelPicture(fitted, false), Slot1::Normal});
    return;
  }
  // The fitted rim goes to the front and the others keep their order: with Polished fitted, the
  // list runs Alcoa, Ferro, Raiada, SpeedLine.
  for (const RimOffer& rim : kRims)
    rims.insert(rim.kind == fitted ? rims.begin() : rims.end(), {{.price = PartPrice("rims", rim.name)},
                                                                 rim.name,
                                                                 WheelPicture(rim.kind, axle.design.dual),
                                                                 static_cast<Slot0>(rim.kind)});
  for (const HubcapOffer& cap : kHubcaps)
    hubcaps.push_back({{.price = PartPrice("hubcaps", cap.name)},
                       cap.name,
                       WheelPicture(RimKind::Steel, false, cap.style),
                       cap.style});
}

// A trailer takes the rear rise alone, so a stance whose ends move opposite ways is left out: for
// "Arqueado" the product is -0.06 * 0.1, below zero. "Médio" gives 0 and stays.
bool Offered(const StanceOffer& stance, bool towed) {
  return !towed || stance.frontRise * stance.rearRise >= 0;
}

// Blends the two rises by how far back the axle sits, then scales by wheel radius. Under
// "Arqueado", an axle halfway to the last one with a radius of 0.52 gets 0.02 m, and one with half
// that radius gets 0.01 m. For a truck the last axle's offset must not be 0, since it is the
// divisor.
float RiseOf(const StanceOffer& stance, const std::vector<AxleRig>& axles, size_t axle, bool towed) {
  float along = towed ? 1 : axles[axle].design.offset / axles.back().design.offset;
  return Lerp(stance.frontRise, stance.rearRise, along) * axles[axle].radius / 0.52f;
}

/// A trailer's nose rests on the truck, so all its axles count as rear ones.
void OfferStances(CustomVehicle& custom, const std::vector<AxleRig>& axles, bool towed) {
  for (const StanceOffer& stance : kStances) {
    if (!Offered(stance, towed)) continue;
    PresetSuspension& preset = custom.presets.emplace_back();
    preset.namePreset = stance.name;
    preset.suspIcon = Font::Icon(stance.icon);
    preset.price = PartPrice("stances", stance.name);
    for (size_t index = 0; index < axles.size(); ++index) {
      const AxleRig& axle = axles[index];
      float rise = RiseOf(stance, axles, index, towed);
      // The left mount's present height serves both sides, so this has to run while the mounts
      // still stand where the rig put them.
      Object* left = axle.wheels[0].mount;
      preset.axis.push_back({left, axle.wheels[1].mount, left->LocalPosition().y - rise});
    }
  }
}

void AddSkin(Object& root, const std::string& id, SkinCustom::Tipo tipo, const PaintRig& paint,
             bool metallic) {
  // A rig may have nothing to paint of this kind; then neither the child object nor the skin is
  // made.
  if (paint.renderers.empty()) return;
  bool cab = tipo == SkinCustom::Tipo::Cabine;
  Object& holder = root.AddChild(cab ? "Cab skin" : "Body skin");
  SkinView& view = AddSkinView(holder, paint, metallic);
  auto& skin = holder.Add<SkinCustom>();
  skin.tipo = tipo;
  // Cab and body share the design's id, and the suffix keeps their keys apart.
  skin.prefsid = id + (cab ? "_cabine" : "_carroceria");
  skin.DefaultColor = paint.color;
  skin.skinView = view;
  skin.ModificaMetalico = metallic;
}

void WireFittings(const Fittings& fittings, CustomVehicle& custom, int number) {
  custom.accessories = fittings.accessories;
  // Counts in step with fittings.pictures, so the first spot gets 0.
  uint8_t count = 0;
  for (const PictureSpot& spot : fittings.pictures) {
    auto& skin = spot.renderer->Owner().Add<AccessorySkin>();
    skin.header = spot.header;
    skin.vehicle = static_cast<uint8_t>(number);
    skin.accessory = count++;
    skin.rend = spot.renderer;
  }
  for (const WheelExtra& extra : fittings.wheelExtras) {
    auto& toggle = extra.object->Add<WCS2>();
    toggle.tipo = extra.style;
    // The vehicle is either a truck or a trailer, so one of these two pointers is null.
    toggle.customtruck = dynamic_cast<CustomTruck*>(&custom);
    toggle.customtrailer = dynamic_cast<CustomTrailer*>(&custom);
  }
}

}  // namespace

// Counts only the offered stances, because the short-circuit keeps `number` still for a skipped
// one. On a trailer, preset 3 is "Alucinado", and 4 finds nothing and gives 0.
float StanceRise(int preset, const std::vector<AxleRig>& axles, size_t axle, bool towed) {
  int number = 0;
  for (const StanceOffer& stance : kStances)
    if (Offered(stance, towed) && ++number == preset) return RiseOf(stance, axles, axle, towed);
  return 0;
}

SkinView& AddSkinView(Object& holder, const PaintRig& paint, bool metallic) {
  auto& view = holder.Add<SkinView>();
  view.defaultTexture = paint.livery;
  for (MeshRenderer* renderer : paint.renderers) {
    view.partes.emplace_back(renderer->Owner().Add<SkinParte>());
    view.partes.back()->useMetallic = metallic;
  }
  return view;
}

void WireCustomisation(const BuiltTruck& truck) {
  const TruckDesign& design = truck.design;
  Object& root = *truck.rig.root;
  auto& custom = root.Add<CustomTruck>();
  custom.truckId = design.id;
  for (const AxleRig& axle : truck.rig.axles) OfferWheels(custom, axle, design.rims, design.index);
  OfferStances(custom, truck.rig.axles, false);
  Fittings fittings = FitTruck(design, truck.rig);
  WireFittings(fittings, custom, design.index);
  WireOnline(truck, fittings);
  custom.exhausts = fittings.exhausts;
  custom.tanks = fittings.tanks;
  custom.steers = fittings.steers;
  custom.turbine = {
      {.price = PartPrice("whistle", "Pente Na Turbina")}, "Pente Na Turbina", Font::Icon("fan")};
  // The cab is metallic on every truck, the body only on a light one.
  AddSkin(root, design.id, SkinCustom::Tipo::Cabine, truck.rig.cabPaint, true);
  AddSkin(root, design.id, SkinCustom::Tipo::Carroceria, truck.rig.bodyPaint, design.IsLight());
  root.Add<CustomSounds>();
}

void WireCustomisation(const BuiltTrailer& trailer) {
  const TrailerDesign& design = trailer.design;
  // Shares one range of numbers with the trucks, which have to stay below kFirstTrailerNumber.
  const int number = kFirstTrailerNumber + design.index;
  Object& root = *trailer.rig.units.front().root;
  auto& custom = root.Add<CustomTrailer>();
  custom.tarilerId = design.id;
  std::vector<AxleRig> axles;
  // Livery and colour come from the first unit. Its renderers are cleared because the loop adds
  // those of all units, the first included, and would list them twice.
  PaintRig paint = trailer.rig.units.front().bodyPaint;
  paint.renderers.clear();
  for (const TrailerUnitRig& unit : trailer.rig.units) {
    std::ranges::copy(unit.axles, std::back_inserter(axles));
    std::ranges::copy(unit.bodyPaint.renderers, std::back_inserter(paint.renderers));
  }
  // Axles are numbered through all units: behind a first unit with two axles, the next unit starts
  // at "Eixo3".
  for (const AxleRig& axle : axles) OfferWheels(custom, axle, design.rims, number);
  OfferStances(custom, axles, true);
  Fittings fittings = FitTrailer(design, trailer.rig);
  WireFittings(fittings, custom, number);
  WireOnline(trailer, fittings);
  AddSkin(root, design.id, SkinCustom::Tipo::Carroceria, paint, design.units.front().body == BodyKind::Tank);
}

}  // namespace korvo
