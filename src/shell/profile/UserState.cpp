/*
 * Keeps the player's money, name and icon as entries of the store, while the loaded asset supplies
 * the default name and icon and the list of icons.
 */
#include "shell/profile/UserState.h"

#include "platform/storage/Store.h"

namespace korvo {
namespace {

constexpr char kNameKey[] = "UserState-UserName";
constexpr char kIconKey[] = "UserState-UserIcon";

}  // namespace

UserState* UserState::Instance() {
  static Ref<UserState> instance;
  // A failed load leaves the reference null, so the next call tries again.
  if (!instance) instance = Assets::Load<UserState>("TruckData/UserState");
  return instance;
}

int UserState::money() const { return Store::GetInt(moneyKEY, defaultMoney); }

void UserState::SetMoney(double value) {
  // The value is cut before it is added: 99.9 on top of 50000 gives 50099. Adding as double keeps
  // the sum itself from overflowing an int.
  Store::SetInt(moneyKEY, TruncateToInt(static_cast<double>(money()) + TruncateToInt(value)));
}

void UserState::CloudMoney(int value) { Store::SetInt(moneyKEY, value); }

std::string UserState::userName() const { return Store::GetString(kNameKey, dUserName); }

void UserState::SetUserName(const std::string& value) { Store::SetString(kNameKey, value); }

SpritePtr UserState::userIcon() const {
  std::string chosen = Store::GetString(kIconKey, dUserIcon ? dUserIcon->name : "");
  // Icons are stored by name, so a name that is no longer in the list falls back to the first
  // icon.
  auto found = std::ranges::find(userIcons, chosen, &Sprite::name);
  return found != userIcons.end() ? *found : userIcons.at(0);
}

void UserState::SetUserIcon(const SpritePtr& value) { Store::SetString(kIconKey, value->name); }

void UserState::EditorDeleteMoney() { Store::Delete("UserState-Din"); }

}  // namespace korvo
