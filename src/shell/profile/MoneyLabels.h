// Labels that show the wallet, refreshed once a second.
#pragma once

#include "platform/ui/Label.h"

namespace korvo {

class UserStatePanel : public Component {
 public:
  std::vector<Ref<ui::Label>> money;

  void UpdatePanel();
  void SetUserIcon(const ui::Image& image);

 protected:
  void OnEnable() override { Start(Refresh()); }
  void OnDisable() override { StopRoutines(); }

 private:
  Routine Refresh();
};

/// The player's card.
class GameProfile : public Component {
 public:
  Ref<ui::Image> icone;
  Ref<ui::Label> nome, money;

  void UpdateCurrency();

 protected:
  void OnStart() override;
};

}  // namespace korvo
