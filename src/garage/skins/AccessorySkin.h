// Signs, flags and window stickers that wear a picture: the player's own, and those of other players.
#pragma once

#include "garage/skins/PictureSkin.h"
#include "platform/core/HashMap.h"
#include "platform/storage/Variable.h"

namespace korvo {

class MeshRenderer;

/// Where an accessory's picture goes.
struct AccessorySurface {
  uint8_t vehicle = 0, accessory = 0;
  Ref<MeshRenderer> rend;
  uint8_t material = 0;
  TexturePtr defaultTexture;

  uint16_t keyID() const { return vehicle * 256 + accessory; }
  /// Null for its own picture.
  void SetTexture(const TexturePtr& tex);

 protected:
  void KeepOwnPicture();
};

class AccessorySkin : public PictureSkin, public AccessorySurface {
 public:
  static inline HashMap<uint16_t, TexturePtr> Downloaded;  ///< by `keyID`
  /// After every preview's download, with whether a picture came.
  static inline Event<bool> SucessPreview;

  std::string header;  ///< its name, in Portuguese

  std::string PREFS() const { return "AccessorySkin[" + std::to_string(keyID()) + "]"; }
  std::optional<std::string> CODE() const { return SavedCode(); }

 protected:
  void OnCreate() override { KeepOwnPicture(); }
  std::string Key() const override { return PREFS(); }
  TexturePtr& Cached() const override { return Downloaded[keyID()]; }
  void Wear(const TexturePtr& picture) override { SetTexture(picture); }
  void AnnouncePreview(bool arrived) override { SucessPreview.Raise(arrived); }
};

class GhostAccessorySkin : public Component, public AccessorySurface {
 public:
  /// The player hid or showed the skins of the user with this id.
  static inline Event<const std::string&, bool> ViewSKIN;
  /// Answers whether the player has hidden a user's skins; unset, nobody's are.
  static inline std::function<bool(const std::string& userID)> IsSkinHidden;

  Ref<BoolVariable> downloadSkin;
  std::string userID, receiveSkin;  ///< its owner, and the picture's code
  TexturePtr downloaded;
  bool isCustomHidden = false;

  /// To be called once `userID` and `receiveSkin` are set.
  void SyncComponent();
  void OnVisibility(const std::string& targetUserID, bool value);
  void ShowSKIN(bool value);

 protected:
  void OnCreate() override;

 private:
  bool Allowed() const { return !isCustomHidden && (!downloadSkin || downloadSkin->Value()); }
};

}  // namespace korvo
