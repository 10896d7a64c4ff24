// The room's chat and its list of players, in the world while online. Lines travel through the players'
// networked trucks: one's own line is sent by one's own truck and shown here at once, and the others'
// arrive through the trucks' chat event. A line that starts with "/" is a command and is never sent.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace korvo {

class TruckSync;
class UserComp1;

/// One line of the chat.
class ChatText : public Component {
 public:
  Ref<ui::Label> TM;      ///< the message
  Ref<ui::Label> TMNOME;  ///< the sender, in the others' lines

  /// Line breaks are dropped and colour codes become tags.
  static std::string Render(const std::string& text);
  void Set(const std::string& text);
  void SetNome(const std::string& text);
};

class ChatPanel : public Component {
 public:
  static constexpr int kHistory = 12;                               ///< lines
  static constexpr size_t kLongest = 200;                           ///< UTF-16 units
  static constexpr double kFirstRefresh = 1, kRefreshPeriod = 0.5;  ///< s

  static inline Ref<ChatPanel> Instance;
  /// The room owner's userID; empty outside a room.
  static inline std::string Owner;

  Ref<ui::TextField> input;
  Ref<Object> UIChat;                   ///< the chat window
  Ref<Object> novaMesagem;              ///< the new-message sign
  Ref<Object> parent;                   ///< holds the lines
  Template meuChat;                     ///< a line of one's own: the message only
  Template userChat;                    ///< another player's line: name and message
  std::vector<Ref<ChatText>> chats;     ///< oldest first
  std::vector<Ref<UserComp1>> Content;  ///< the player list's rows; row 0 is the local player

  /// The local player's networked truck, if it has been spawned.
  static TruckSync* MySelf();
  static void OnReceiveChat(TruckSync* sender, const std::string& msg);

  void SendChat();
  void AddMeuChat(const std::string& text);
  void AddUserChat(const std::string& user, const std::string& text);
  void CheckLimit();
  void RefreshList();
  void ToggleChat();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  ChatText* AddLine(const Template& recipe);
};

}  // namespace korvo
