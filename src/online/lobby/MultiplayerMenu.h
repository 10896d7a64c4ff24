// The lobby: lists the open rooms, creates a room with the chosen settings and joins a listed room or one
// by its code. Rooms are found through the room directory; the lobby sets the room clock, connects to the
// room server the directory names and sends the create or join message until the server answers. The
// answer and the move into the world are KorvoOnline's.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "online/lobby/Directory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/web/Web.h"

namespace korvo {

class MultiplayerMenu;
class SetaOption;

/// What a room row shows: the code, the mode, the players, the room's hour and its day part.
struct SalaTexts {
  std::string code, modo, users, horario;
  int clima = 0;
};

/// 0 morning for hours 6 to 11, 2 night for 20 to 23, 1 otherwise (the small hours look like the
/// afternoon).
int DayPart(int hour);
/// The mode's name in "pt", "en" or "es"; any other language reads Portuguese.
const std::string& ModeName(int mode, const std::string& language);
SalaTexts DescribeSala(const RoomDirectory::Room& room, DateTime utcNow, const std::string& language);

/// One row of the room list.
class Sala : public Component {
 public:
  static const std::array<std::array<std::string, 3>, 6> modos;

  std::string code, address;
  uint16_t port = 0;
  Ref<MultiplayerMenu> menu;
  int starttime = 0;
  int mode = 0;
  bool lockedtime = false;
  DateTime createdat;
  Event<const std::string&> outCode, outModo, outUsers, outHorario;
  Event<int> outClima;

  void SetSala(MultiplayerMenu& lobby, const RoomDirectory::Room& room);
  /// The row's join button.
  void Entrar();
  void Active(bool shown);

 protected:
  // The language may have been changed while the lobby was away.
  void OnEnable() override;
};

class MultiplayerMenu : public Component {
 public:
  static inline std::set<std::string> KickedRooms;
  static constexpr char KickedRoomsPrefKey[] = "KICKED_ROOMS";
  static void AddKickedRoom(const std::string& code);
  static void LoadKickedRooms();
  static void SaveKickedRooms();

  uint16_t build = 99;
  std::array<int32_t, 4> maxusers = {4, 6, 8, 12};
  std::string apiaddress;
  Ref<ui::Button> criar_Criar;
  Ref<SetaOption> criar_Categoria, criar_Publica, criar_Horario, criar_Maximo;
  Ref<ui::Toggle> criar_SempreFixo;
  Ref<ui::Button> refreshsalas;
  std::vector<Ref<Sala>> salas;
  Ref<ui::TextField> join_field;
  Ref<ui::Button> join_btn;
  bool criandosala = false, refreshingrooms = false, connecting = false;
  /// The last room list asked for could not be fetched or read, so its rows say nothing of the rooms now.
  bool listFailed = false;

  void ConnectClient(const std::string& address, uint16_t port);
  void ConnectRoom(Sala& row);
  void SetupSalas(const std::vector<RoomDirectory::Room>& rooms);

 protected:
  void OnCreate() override;

 private:
  using Answer = std::shared_ptr<std::optional<Web::Reply>>;
  Routine Fetch(std::string url, Answer answer);
  Routine AwaitConnection();
  /// Runs `flow` with `flag` set, and clears it on every way out, a failure too.
  Routine Raised(bool MultiplayerMenu::*flag, Routine flow);
  Routine IECriarSala();
  Routine CreateRoom();
  Routine IEConnectWithCode();
  Routine JoinByCode(std::string typed);
  Routine IEConnectRoom(Ref<Sala> row);
  /// Connects to the room's server and asks to join.
  Routine Join(std::string code, std::string address, uint16_t port);
  Routine IERefreshSala();
  Routine RefreshList();
};

}  // namespace korvo
