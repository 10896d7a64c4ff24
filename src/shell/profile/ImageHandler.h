// Pictures from the image service, by their code: avatars, skins and logos.
#pragma once

#include "platform/web/Web.h"

namespace korvo {

class ImageHandler {
 public:
  enum class Selection { Take, Keep };

  /// The code is one path segment, whatever it holds. Empty, which no request accepts, for "." and ".." and
  /// while no address is set.
  static std::string MakeUri(const std::string& code);
  static Web::Request DownloadTexture(const std::string& code, const Living* owner,
                                      std::function<void(const Web::PictureReply&)> done);
  /// Fetches the player's own avatar and tells AvatarResult. Ignored while another is on its way.
  static void LoadMyAvatar(const std::string& code, Selection selection = Selection::Take);
  static TexturePtr Resize(Texture& texture, int width, int height, TextureOptions options);

 private:
  static inline Web::Request loadMyAvatar;
};

}  // namespace korvo
