/*
 * Puts a picture on one material of an accessory and can go back to the texture it had at first,
 * which has to be kept before another replaces it.
 */
#include "garage/skins/AccessorySkin.h"

#include "platform/render/MeshRenderer.h"
#include "shell/profile/ImageHandler.h"

namespace korvo {

void AccessorySurface::KeepOwnPicture() {
  if (rend) defaultTexture = rend->materials.at(material)->GetTexture("_BaseMap");
}

void AccessorySurface::SetTexture(const TexturePtr& tex) {
  if (rend) rend->OwnMaterial(material).Set("_BaseMap", tex ? tex : defaultTexture);
}

void GhostAccessorySkin::OnCreate() {
  downloadSkin = Assets::Load<BoolVariable>("Settings/downloadSkin");
  ViewSKIN.Add(this, &GhostAccessorySkin::OnVisibility);
  KeepOwnPicture();
}

void GhostAccessorySkin::SyncComponent() {
  // Asked before the download starts, because the reply uses Allowed() to decide what to show.
  if (IsSkinHidden && IsSkinHidden(userID)) isCustomHidden = true;
  ImageHandler::DownloadTexture(receiveSkin, this, [this](const Web::PictureReply& reply) {
    downloaded = reply.texture;
    ShowSKIN(Allowed());
  });
}

void GhostAccessorySkin::OnVisibility(const std::string& targetUserID, bool value) {
  if (targetUserID.empty() || targetUserID != userID) return;
  isCustomHidden = !value;
  ShowSKIN(Allowed());
}

void GhostAccessorySkin::ShowSKIN(bool value) {
  if (!defaultTexture) KeepOwnPicture();  // an accessory that was never shown has not been created
  // Hiding needs no picture, as null brings back the default. Showing waits until one has arrived,
  // and until then the surface stays as it is.
  if (!value || downloaded) SetTexture(value ? downloaded : nullptr);
}

}  // namespace korvo
