// The rows of the room's player list, and the panel that a row opens for another player: mute their
// voice, hide their custom skins, and, for the room's owner, kick them.
#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace korvo {

class TruckSync;
class UserPanel;

class UserComp1 : public Component {
 public:
  Ref<Object> user;  ///< the plain icon
  Ref<Object> boss;  ///< the owner's crown
  Ref<ui::Label> nome;
  Ref<UserPanel> kickPanel;
  Ref<TruckSync> player;  ///< none for the local player's row

  void SetUser(bool isOwner, const std::string& nick);
  void Enable(bool shown);
  void SetPlayer(TruckSync* truck);
  /// Opens the panel for the row's player; the local row opens nothing.
  void Click();
};

class UserPanel : public Component {
 public:
  /// The players whose custom skins this player hid, for the whole run.
  static inline std::set<std::string> hiddenSkins;
  static bool IsSkinHidden(const std::string& userID);

  /// The room voice's local mutes, by userID; the voice fills them in.
  static inline std::function<bool(const std::string&)> IsPlayerMuted;
  static inline std::function<void(const std::string&, bool)> MutePlayer;

  Ref<ui::Button> kickBTN;
  Ref<ui::Button> btnmutar;
  Ref<ui::Label> btnmutartext;
  std::array<std::string, 2> mutartext = {"Mutar", "Desmutar"};
  /// On while the player's skins are shown.
  Ref<ui::Toggle> toggleSkin;
  Ref<TruckSync> player;

  void SetupPanel(TruckSync* truck);
  void Mutar();
  void Expulsar();
  void HablitarSkin(bool value);
  void Voltar();
  void CheckMuted();

 protected:
  void OnCreate() override;
};

}  // namespace korvo
