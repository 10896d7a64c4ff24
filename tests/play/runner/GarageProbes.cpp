// What the customised vehicle of the scene wears, read from its objects rather than from the store.
#include <map>

#include "garage/parts/CustomTruck.h"
#include "garage/skins/AccessorySkin.h"
#include "garage/skins/SkinCustom.h"
#include "garage/sounds/CustomSounds.h"
#include "garage/wheels/VisualWheel.h"
#include "platform/render/MeshRenderer.h"
#include "play/runner/InScene.h"

namespace korvo {

namespace {

double AccessoriesShown() {
  return std::ranges::count_if(InScene<CustomVehicle>().accessories, &Accessories::Visible);
}

double CabWearsPicture() {
  const SkinView& view = *InScene<SkinCustom>().skinView;
  return view.partes.front()->rend->OwnMaterial(0).GetTexture("_BaseTexture") != view.defaultTexture;
}

/// The skin of that surface, in the scene.
const SkinView& Surface(SkinCustom::Tipo tipo) {
  for (SkinCustom* skin : Object::FindAll<SkinCustom>())
    if (skin->tipo == tipo) return *skin->skinView;
  throw PlayFailure("the scene has no such surface");
}

const Material& FirstPart(const SkinView& view) { return view.partes.front()->rend->OwnMaterial(0); }

double StickersWearingPictures() {
  return std::ranges::count_if(Object::FindAll<AccessorySkin>(), [](AccessorySkin* skin) {
    return skin->rend->OwnMaterial(skin->material).GetTexture("_BaseMap") != skin->defaultTexture;
  });
}

const PlayProbe probes[] = {
    {"accessories", AccessoriesShown},
    {"firstRim", [] { return static_cast<int>(InScene<CustomVehicle>().vwheels.front()->slot0); }},
    {"mountHeight", [] { return InScene<CustomVehicle>().presets[0].axis[0].wheel1->LocalPosition().y; }},
    {"firstCap", [] { return static_cast<int>(InScene<CustomVehicle>().vwheels.front()->slot1); }},
    {"cabPicture", CabWearsPicture},
    {"stickers", StickersWearingPictures},
    {"bodyRed", [] { return FirstPart(Surface(SkinCustom::Tipo::Carroceria)).GetColor("_BaseColor").r; }},
    {"cabShine", [] { return FirstPart(Surface(SkinCustom::Tipo::Cabine)).GetFloat("_Metalic"); }},
    {"hornSeconds", [] { return InScene<CustomSounds>().ClipIn(CustomSounds::kHorn)->Length(); }}};

/// Previews every accessory at once, the last of each group, and on a truck its other parts too: "fit N"
/// takes the Nth exhaust, counted from 1, and the last without it.
PlayCommand fit("fit", [](Player&, const std::string& exhaust) {
  CustomVehicle& vehicle = InScene<CustomVehicle>();
  std::map<std::string, Accessories*> lastOfGroup;
  for (Accessories& accessory : vehicle.accessories)
    if (!accessory.id.empty()) lastOfGroup[accessory.id] = &accessory;
  for (Accessories& accessory : vehicle.accessories) {
    bool wanted = accessory.id.empty() || lastOfGroup[accessory.id] == &accessory;
    if (wanted && !accessory.Visible()) vehicle.SetAccessory(accessory);
  }
  auto* truck = dynamic_cast<CustomTruck*>(&vehicle);
  if (!truck) return;
  if (!truck->exhausts.empty()) {
    size_t chosen = exhaust.empty() ? truck->exhausts.size() : static_cast<size_t>(NumberIn(exhaust));
    if (chosen < 1 || chosen > truck->exhausts.size()) throw PlayFailure("there is no such exhaust");
    truck->SetExhaust(truck->exhausts[chosen - 1]);
  }
  if (!truck->tanks.empty()) truck->SetTank(truck->tanks.back());
  if (!truck->steers.empty()) truck->SetSteeringWheels(truck->steers.back());
});

}  // namespace

}  // namespace korvo
