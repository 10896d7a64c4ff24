// The player's nickname and avatar.
#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Assets.h"

namespace korvo {

class GData : public Asset {
 public:
  static constexpr char kNameKey[] = "unome";
  static constexpr char kAvatarKey[] = "avselected";
  static constexpr char kCodeKey[] = "avcode";
  static constexpr char kDefaultName[] = "Seu Nome";
  static constexpr int kDownloaded = -1;

  static inline Ref<GData> Dev;
  static inline std::string MyName;
  static inline std::string AvatarCode;
  /// Into `fotos`, or kDownloaded.
  static inline int SelectedAvatar = 0;

  /// Restores the profile, before the first scene.
  static void INIT();
  static const std::vector<SpritePtr>& Fotos() { return Dev->fotos; }
  static SpritePtr MyAvatar();
  static int ClampAvatarLength();
  static SpritePtr GetPicture(int index);

  std::vector<SpritePtr> fotos;  ///< the built-in avatars; at least one
  SpritePtr downloadedAvatar;
};

}  // namespace korvo
