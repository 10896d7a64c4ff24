// The player's wallet. Every price, fee and reward passes through it; the amount itself lives in the store.
#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Assets.h"

namespace korvo {

class UserState : public Asset {
 public:
  static constexpr char moneyKEY[] = "MoneyNovo";
  static constexpr int defaultMoney = 50000;

  /// Null while the asset is missing.
  static UserState* Instance();

  std::string dUserName;
  SpritePtr dUserIcon;
  std::vector<SpritePtr> userIcons;  ///< at least one

  /// Whole reais; may be negative.
  int money() const;
  /// Adds a signed amount, cut to whole reais. It becomes durable with the store's next save.
  void SetMoney(double value);
  /// Replaces the amount.
  void CloudMoney(int value);

  std::string userName() const;
  void SetUserName(const std::string& value);
  SpritePtr userIcon() const;
  void SetUserIcon(const SpritePtr& value);
  /// For authors: drops the amount that older versions kept.
  void EditorDeleteMoney();
};

}  // namespace korvo
