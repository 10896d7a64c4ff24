/*
 * Builds a picture's address from its code and fetches the picture. LoadMyAvatar goes through
 * DownloadTexture and MakeUri, then puts the result into GData and the store and reports it
 * through AvatarResult.
 */
#include "shell/profile/ImageHandler.h"

#include "platform/core/Text.h"
#include "platform/storage/Config.h"
#include "platform/storage/Store.h"
#include "shell/profile/Avatars.h"
#include "shell/profile/GData.h"

namespace korvo {

std::string ImageHandler::MakeUri(const std::string& code) {
  const std::string& imageBaseAddress = Config::Text("imageBaseAddress");
  // Escaping leaves dots as they are, and in a path these two codes would mean a folder instead of
  // a picture.
  if (imageBaseAddress.empty() || code == "." || code == "..") return {};
  return imageBaseAddress + Text::EscapeUri(code);
}

Web::Request ImageHandler::DownloadTexture(const std::string& code, const Living* owner,
                                           std::function<void(const Web::PictureReply&)> done) {
  return Web::GetPicture(MakeUri(code), owner, std::move(done));
}

void ImageHandler::LoadMyAvatar(const std::string& code, Selection selection) {
  if (loadMyAvatar.Running()) return;
  loadMyAvatar = DownloadTexture(code, GData::Dev, [code, selection](const Web::PictureReply& reply) {
    // A failed download returns before anything is written, so the previous avatar, code and
    // selection stay.
    if (!reply.texture) return AvatarResult::Fail.Raise();
    GData::Dev->downloadedAvatar = MakeSprite(reply.texture);
    Store::SetString(GData::kCodeKey, GData::AvatarCode = code);
    // With Keep, the sprite and its code are still replaced, but the selected avatar stays as it
    // was.
    if (selection == Selection::Take)
      Store::SetInt(GData::kAvatarKey, GData::SelectedAvatar = GData::kDownloaded);
    AvatarResult::Sucess.Raise();
  });
}

TexturePtr ImageHandler::Resize(Texture& texture, int width, int height, TextureOptions options) {
  return Texture::From(texture.Pixels().Resized(width, height), options);
}

}  // namespace korvo
