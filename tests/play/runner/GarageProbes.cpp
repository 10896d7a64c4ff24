// What the customised vehicle of the scene wears, read from its objects rather than from the store.
#include "garage/parts/CustomVehicle.h"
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

}  // namespace

}  // namespace korvo
