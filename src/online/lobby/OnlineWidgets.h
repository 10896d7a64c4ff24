// The small pieces around the lobby and the world's online screen: the arrow selector, a room row's
// day-part icon, the room-code label, the switch between online and offline screens, the world's way back
// to the menu, and the move from the lobby into the world.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace korvo {

/// Steps through a list of options with two arrows, showing the current one in the player's language.
class SetaOption : public Component {
 public:
  SetaOption();

  Ref<ui::Label> gui;
  int current = 0;
  /// In Portuguese, in order.
  std::vector<std::string> options;
  /// Portuguese option -> (English, Spanish).
  std::map<std::string, std::pair<std::string, std::string>> translations;

  void Back();
  void Next();
  int Value() const { return current; }
  void UpdateGUI();
  /// What `option` reads as in `language`; unknown options and languages keep the Portuguese.
  std::string Translate(const std::string& option, const std::string& language) const;

 protected:
  void OnCreate() override { UpdateGUI(); }
  // The language may have been changed while the page was away.
  void OnEnable() override { UpdateGUI(); }
};

/// A room row's picture of the time of day.
class ClimaSpr : public Component {
 public:
  /// By day part: 0 morning, 1 afternoon, 2 night.
  std::vector<SpritePtr> sprites;
  Event<SpritePtr> onChange;

  void SetClima(int dayPart);
};

/// Shows the room's code in the world. The static code is also the room voice's channel.
class ViewRoomCode : public Component {
 public:
  static constexpr char kNoRoom[] = "?????";
  static inline std::string code = kNoRoom;

  Ref<ui::Label> outcode;

  static void SetupCode(const std::string& roomCode);

 protected:
  void OnStart() override;
  void OnDestroy() override { code = kNoRoom; }
};

/// Raises one of its events as it wakes, so that screens can follow the game's mode.
class GameModeEvent : public Component {
 public:
  Event<> IsOnline, IsOffline;

 protected:
  void OnCreate() override;
};

/// The world's way back to the menu, online or not.
class BackMenu : public Component {
 public:
  Ref<ui::Button> btn_back;

  void ReturnMenu();

 protected:
  void OnCreate() override;
};

/// Swaps the lobby for the world: unloads "Menu", adds "Game", makes it active and tells the server that
/// the world can take the room's objects. On a kept object; taken away when the connection ends.
class OnlineLoadGame : public Component {
 protected:
  void OnStart() override;

 private:
  Routine Enter();
};

}  // namespace korvo
