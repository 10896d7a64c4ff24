/*
 * Stores a surface's paint and finish under keys that begin with `prefsid`, and shows the paint
 * only when neither a preview nor a saved picture covers it.
 */
#include "garage/skins/SkinCustom.h"

#include "platform/storage/Store.h"

namespace korvo {
namespace {

constexpr char kRed[] = "[color-r]", kGreen[] = "[color-g]", kBlue[] = "[color-b]",
               kMetallic[] = "[metallic]";

}  // namespace

void SkinCustom::OnStart() {
  PictureSkin::OnStart();
  // Applied only if stored, as the -1 that stands for no value must not reach the view.
  if (float metallic; GetSavedMetallic(metallic)) PreviewMetallic(metallic);
}

Color SkinCustom::GetColor() const {
  return {Store::GetFloat(prefsid + kRed, DefaultColor.r), Store::GetFloat(prefsid + kGreen, DefaultColor.g),
          Store::GetFloat(prefsid + kBlue, DefaultColor.b)};
}

void SkinCustom::PreviewColor(Color value) {
  if (!preview && !Cached()) skinView->PreviewColor(value);
}

void SkinCustom::SaveColor(Color color) {
  Store::SetFloat(prefsid + kRed, color.r);
  Store::SetFloat(prefsid + kGreen, color.g);
  Store::SetFloat(prefsid + kBlue, color.b);
}

float SkinCustom::Metallic() const { return Store::GetFloat(prefsid + kMetallic, -1); }

bool SkinCustom::GetSavedMetallic(float& result) const {
  // Written even when the answer is false; the caller then gets -1.
  result = Metallic();
  return Store::Has(prefsid + kMetallic);
}

void SkinCustom::SaveMetallic(float value) { Store::SetFloat(prefsid + kMetallic, value); }

bool SkinCustom::ShowCurrentSkin() {
  if (Cached()) Wear(Cached());
  return Cached() != nullptr;
}

}  // namespace korvo
