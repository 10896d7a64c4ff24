// What the customised vehicle of the scene wears, read from its objects rather than from the store.
#include "garage/parts/CustomVehicle.h"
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

const PlayProbe probes[] = {
    {"accessories", AccessoriesShown},
    {"firstRim", [] { return static_cast<int>(InScene<CustomVehicle>().vwheels.front()->slot0); }},
    {"mountHeight", [] { return InScene<CustomVehicle>().presets[0].axis[0].wheel1->LocalPosition().y; }},
    {"cabPicture", CabWearsPicture},
    {"hornSeconds", [] { return InScene<CustomSounds>().ClipIn(CustomSounds::kHorn)->Length(); }}};

}  // namespace

}  // namespace korvo
