/*
 * Restores the name and avatar choice from the Store and resolves the choice to a picture. INIT
 * has to find the asset first, because the getters read through Dev.
 */
#include "shell/profile/GData.h"

#include "platform/core/Log.h"
#include "platform/storage/Store.h"
#include "shell/profile/ImageHandler.h"

namespace korvo {
namespace {

int AmongFotos(int index) { return std::clamp(index, 0, static_cast<int>(GData::Fotos().size()) - 1); }

}  // namespace

void GData::INIT() {
  Dev = Assets::Load<GData>("GDATA");
  if (!Dev) return Log::Error("GDATA.asset não encontrado em Assets/Resources/GDATA.asset");
  MyName = Store::GetString(kNameKey, kDefaultName);
  SelectedAvatar = Store::GetInt(kAvatarKey);
  AvatarCode = Store::GetString(kCodeKey);
  // The Store gives back a code, not a picture, so the picture has to be loaded again.
  if (!AvatarCode.empty()) ImageHandler::LoadMyAvatar(AvatarCode, ImageHandler::Selection::Keep);
}

SpritePtr GData::MyAvatar() {
  // Until a download has arrived, a choice of -1 clamps to 0 and shows the first photo.
  return SelectedAvatar < 0 && Dev->downloadedAvatar ? Dev->downloadedAvatar : Fotos()[ClampAvatarLength()];
}

int GData::ClampAvatarLength() { return AmongFotos(SelectedAvatar); }

SpritePtr GData::GetPicture(int index) { return Fotos()[AmongFotos(index)]; }

}  // namespace korvo
