#include "online/remote/PlayerTag.h"

#include "platform/render/Camera.h"
#include "platform/render/WorldGraphics.h"
#include "shell/profile/GData.h"
#include "shell/profile/ImageHandler.h"

namespace korvo {

void PlayerTag::OnCreate() {
  viewnametag = Assets::Load<BoolVariable>("Settings/nametag");
  if (Owner().ChildCount() > 2) rend = Owner().Child(2).Get<WorldSprite>();
  // The tag switches its own object, so the subscription must outlive its being switched off.
  if (viewnametag) viewnametag->Follow(this, [this](bool on) { EnableTag(on); });
}

void PlayerTag::SetupTag(const std::string& name, const std::string& code) {
  nome = name;
  avatar = code;
  outName.Raise(name);
  DownloadAvatar();
}

void PlayerTag::DownloadAvatar() {
  if (downloadAvatar.Running()) return;
  downloadAvatar = ImageHandler::DownloadTexture(
      avatar, this, [this](const Web::PictureReply& reply) { OnLoadedAvatar(reply); });
}

void PlayerTag::OnLoadedAvatar(const Web::PictureReply& reply) {
  if (!rend) return;
  if (!reply.texture) {
    const GData* profile = GData::Dev ? GData::Dev.Get() : Assets::Load<GData>("GDATA");
    if (profile && !profile->fotos.empty()) rend->sprite = profile->fotos.front();
    return;
  }
  downloaded = MakeSprite(reply.texture);
  rend->sprite = downloaded;
  rend->pixelsPerUnit = kPixelsPerUnit;
  AdjustSpriteSize();
}

void PlayerTag::AdjustSpriteSize() {
  if (!rend || !rend->sprite) return;
  Vec2 size = rend->sprite->Size() / kPixelsPerUnit;
  if (size.x <= 0 || size.y <= 0) return;
  Vec3 scale = rend->Owner().LocalScale();
  rend->Owner().SetLocalScale({desiredSize.x / size.x, desiredSize.y / size.y, scale.z});
}

Camera* PlayerTag::Cam() {
  if (!_cam || !_cam->Owner().Active()) _cam = Camera::Main();
  return _cam;
}

void PlayerTag::OnLateFrame() {
  if (Camera* camera = Cam()) Owner().SetRotation(camera->Owner().Rotation());
}

}  // namespace korvo
