/*
 * Paints one surface in two stages. SetupSKIN previews the metallic finish and paint colour at
 * once and requests the picture; the reply stores the texture and lets ShowSKIN choose between
 * picture and plain colour. Later switches for the same user reuse that stored texture.
 */
#include "online/remote/StyleReceive.h"

#include "garage/skins/SkinView.h"
#include "shell/profile/ImageHandler.h"

namespace korvo {

void StyleReceive::OnCreate() {
  downloadSkin = Assets::Load<BoolVariable>("Settings/downloadSkin");
  ViewSKIN.Add(this, [this](const std::string& user, bool visible) { OnVisibility(user, visible); });
}

void StyleReceive::SetupSKIN() {
  if (downloaded || requested) return;  // a surface is set up once
  requested = true;
  if (IsSkinHidden && IsSkinHidden(userID)) isCustomHidden = true;
  if (skinView) {
    if (metallic > -1) skinView->PreviewMetallic(metallic);
    skinView->PreviewColor(receiveColor);
  }
  // The code is one path segment of the image service's address, whatever the owner sent.
  ImageHandler::DownloadTexture(receiveSkin, this, [this](const Web::PictureReply& reply) {
    downloaded = reply.texture;
    // The hidden flag is read when the reply arrives, so a switch made during the download still
    // counts.
    ShowSKIN(!isCustomHidden && DownloadsOn());
  });
}

void StyleReceive::OnVisibility(const std::string& user, bool visible) {
  if (user.empty() || user != userID) return;
  isCustomHidden = !visible;
  ShowSKIN(visible && DownloadsOn());
}

void StyleReceive::ShowSKIN(bool visible) {
  if (!skinView) return;
  if (visible) {
    // Without a texture, before the reply or after one that brought none, the view keeps what it
    // already shows.
    if (downloaded) skinView->ShowSkin(downloaded);
  } else {
    skinView->ShowDefault(receiveColor);
  }
}

}  // namespace korvo
