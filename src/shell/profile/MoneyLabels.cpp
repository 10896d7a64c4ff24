/*
 * Polls the wallet and writes its amount into labels: UserStatePanel from a routine, GameProfile
 * from a repeating timer, both through Balance.
 */
#include "shell/profile/MoneyLabels.h"

#include "platform/core/Text.h"
#include "shell/profile/GData.h"
#include "shell/profile/UserState.h"

namespace korvo {
namespace {

std::string Balance() { return Text::Currency(UserState::Instance()->money()); }

}  // namespace

// Has no end of its own: OnDisable stops it, and OnEnable starts a new one that updates before its
// first wait.
Routine UserStatePanel::Refresh() {
  for (;;) {
    UpdatePanel();
    co_await Seconds(1);
  }
}

void UserStatePanel::UpdatePanel() {
  for (const auto& label : money) label->text = Balance();
}

void UserStatePanel::SetUserIcon(const ui::Image& image) {
  UserState::Instance()->SetUserIcon(image.sprite);
  UpdatePanel();
}

void GameProfile::OnStart() {
  icone->sprite = GData::MyAvatar();
  nome->text = GData::MyName;
  UpdateCurrency();
  Every(1, 1, [this] { UpdateCurrency(); });
}

void GameProfile::UpdateCurrency() { money->text = Balance(); }

}  // namespace korvo
