/*
 * Hands a texture, a colour or a metallic value to each listed part, which writes it into one
 * material of its mesh renderer, or skips it when that property is switched off.
 */
#include "garage/skins/SkinView.h"

#include "platform/render/MeshRenderer.h"

namespace korvo {

Material* SkinParte::Slot(bool used) {
  if (!rend) rend = Get<MeshRenderer>();
  return used && rend ? &rend->OwnMaterial(index) : nullptr;
}

void SkinParte::SetTexture(TexturePtr texture) {
  if (Material* material = Slot(useTexture)) material->Set("_BaseTexture", std::move(texture));
}

void SkinParte::SetColor(Color color) {
  if (Material* material = Slot(useColor)) material->Set("_BaseColor", color);
}

void SkinParte::SetMetallic(float value) {
  Material* material = Slot(useMetallic);
  if (!material) return;
  material->Set("_Metalic", value);
  material->Set("_Smoothness", value);
}

void SkinView::ShowSkin(const TexturePtr& skin) {
  for (SkinParte* part : partes) part->SetTexture(skin);
  PreviewColor(kWhite);
}

void SkinView::ShowDefault(Color color) {
  // The colour has to come second, because ShowSkin ends by resetting the tint to white.
  ShowSkin(defaultTexture);
  PreviewColor(color);
}

void SkinView::PreviewColor(Color value) {
  for (SkinParte* part : partes) part->SetColor(value);
}

void SkinView::PreviewMetallic(float value) {
  for (SkinParte* part : partes) part->SetMetallic(value);
}

}  // namespace korvo
