// One painted surface of another player's vehicle, the cab or the body: the owner's picture, paint colour
// and metallic finish, hidden again when the player hides that owner's skins or does not download skins.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Color.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/storage/Variable.h"

namespace korvo {

class SkinView;

/// Which surface a StyleReceive paints.
enum class NComp { TunningTruck = 0, TunningCarga = 1, StyleTruck = 2, StyleCarga = 3 };

class StyleReceive : public Component {
 public:
  /// The player panel's show-skins switch: the user's id, and whether that user's skins show.
  static inline Event<const std::string&, bool> ViewSKIN;
  /// Answers whether the player has hidden a user's skins; unset, nobody's are.
  static inline std::function<bool(const std::string& userID)> IsSkinHidden;

  NComp Modo = NComp::StyleTruck;
  Ref<SkinView> skinView;
  std::string userID, receiveSkin;
  Color receiveColor;
  TexturePtr downloaded;
  float metallic = -1;  ///< -1 for none
  Ref<BoolVariable> downloadSkin;
  bool isCustomHidden = false;

  void SetupSKIN();
  void OnVisibility(const std::string& user, bool visible);
  void ShowSKIN(bool visible);

 protected:
  void OnCreate() override;

 private:
  bool DownloadsOn() const { return !downloadSkin || downloadSkin->Value(); }
  bool requested = false;
};

}  // namespace korvo
