#include "online/lobby/MultiplayerMenu.h"

#include <fmt/format.h>

#include "online/KorvoOnline.h"
#include "online/lobby/OnlineWidgets.h"
#include "online/wire/RoomMessages.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/net/Net.h"
#include "platform/storage/Store.h"
#include "shell/language/LanguageApplier.h"
#include "world/time/ApplyTime.h"

namespace korvo {
namespace {

constexpr double kConnectionWait = 5;  ///< s
constexpr double kAskAgain = 0.25;     ///< s between the repeats of a create or join
/// s at most of repeating it; the server ends a connection that has not asked within 10 s.
constexpr double kLongestAsking = 15;
constexpr char kKickedWarning[] = "Voce foi expulso desta sala e nao pode entrar novamente.";

/// The directory's answer read by `read`, or none: a failed request ends the flow silently, and "null"
/// means that the directory has nothing to offer.
template <class T>
std::optional<T> Answered(const Web::Reply& reply, std::optional<T> (*read)(std::string_view),
                          const char* what) {
  if (!reply.Ok()) return std::nullopt;
  if (reply.body == RoomDirectory::kNone) {
    Log::Info("Servidor Indisponivel");
    return std::nullopt;
  }
  Log::Info("{}", reply.body);
  std::optional<T> value = read(reply.body);
  if (!value) Log::Warning("The directory's answer to {} was not understood", what);
  return value;
}

void TimedOut() {
  Log::Error("Falha ao conectar ao servidor: Timeout de 5s.");
  NetClient::Disconnect();
}

/// Sends a create or join, and says it again until the server answers with the room's code or the
/// connection ends. What a client says before the server has finished taking in its connection is thrown
/// away there, and the transport resends a lost message ever more slowly (waiting 0.5, 1, 2, 4 s), so over a
/// poor link the copies it sends could all miss the time the server waits for a request. The repeats go
/// unreliably: a second reliable copy would only wait at the server behind the first.
template <class M>
Routine AskForRoom(M message) {
  NetWriter body;
  message.Write(body);
  NetClient::Send(M::kId, body);
  for (double until = Time::RealNow() + kLongestAsking; Time::RealNow() < until;) {
    co_await RealSeconds(kAskAgain);
    if (!NetClient::IsConnected() || !KorvoOnline::CurrentRoomCode.empty()) co_return;
    NetClient::Send(M::kId, body, NetProtocol::kUnreliable);
  }
}

}  // namespace

const std::array<std::array<std::string, 3>, 6> Sala::modos = {{
    {"Comboio", "Convoy", "Convoy"},
    {"Simulação", "Simulation", "Simulación"},
    {"Diversão", "Fun", "Diversión"},
    {"Gravação", "Recording", "Grabación"},
    {"Live", "Live", "En vivo"},
    {"Carreira", "Career", "Carrera"},
}};

int DayPart(int hour) {
  if (hour >= 6 && hour <= 11) return 0;
  if (hour >= 20 && hour <= 23) return 2;
  return 1;
}

const std::string& ModeName(int mode, const std::string& language) {
  const auto& names = Sala::modos.at(mode);
  return language == "en" ? names[1] : language == "es" ? names[2] : names[0];
}

SalaTexts DescribeSala(const RoomDirectory::Room& room, DateTime utcNow, const std::string& language) {
  double elapsed = std::max(0.0, std::floor(utcNow.SecondsSince(room.createdat)));
  DateTime time = ApplyTime::GetTime(room.lockedtime, elapsed, room.starttime);
  int hour = static_cast<int>(time.ticks % DateTime::kTicksPerDay / (3600 * DateTime::kTicksPerSecond));
  int minute =
      static_cast<int>(time.ticks % (3600 * DateTime::kTicksPerSecond) / (60 * DateTime::kTicksPerSecond));
  return {room.code, ModeName(room.mode, language), fmt::format("{0}/{1}", room.users, room.maxusers),
          fmt::format("{0:02} : {1:02}", hour, minute), DayPart(hour)};
}

// Rows.

void Sala::SetSala(MultiplayerMenu& lobby, const RoomDirectory::Room& room) {
  menu = lobby;
  code = room.code;
  address = room.address;
  port = room.port;
  createdat = room.createdat;
  starttime = room.starttime;
  mode = room.mode;
  lockedtime = room.lockedtime;
  SalaTexts texts = DescribeSala(room, DateTime::UtcNow(), LanguageApplier::Current());
  outCode.Raise(texts.code);
  outModo.Raise(texts.modo);
  outUsers.Raise(texts.users);
  outHorario.Raise(texts.horario);
  outClima.Raise(texts.clima);
}

void Sala::Entrar() {
  // Refused clicks must leave the clock alone: a join under way has already set it for its own room.
  if (!menu || menu->connecting) return;
  if (MultiplayerMenu::KickedRooms.contains(code)) {
    Log::Warning("{}", kKickedWarning);
    return;
  }
  ApplyTime::SetTime(starttime, lockedtime, createdat);
  menu->ConnectRoom(*this);
}

void Sala::Active(bool shown) { Owner().SetActive(shown); }

void Sala::OnEnable() {
  if (menu) outModo.Raise(ModeName(mode, LanguageApplier::Current()));
}

// The kicked list.

void MultiplayerMenu::LoadKickedRooms() {
  KickedRooms.clear();
  for (std::string& code : ParseKickedRooms(Store::GetString(KickedRoomsPrefKey)))
    KickedRooms.insert(std::move(code));
}

void MultiplayerMenu::SaveKickedRooms() {
  Store::SetString(KickedRoomsPrefKey, Text::Join({KickedRooms.begin(), KickedRooms.end()}, ";"));
  Store::Save();
}

void MultiplayerMenu::AddKickedRoom(const std::string& code) {
  if (code.empty()) return;
  LoadKickedRooms();  // merges what another run wrote meanwhile
  if (KickedRooms.insert(code).second) SaveKickedRooms();
}

// The lobby.

void MultiplayerMenu::OnCreate() {
  criar_Criar->onClick.Add(this, [this] {
    if (!connecting && !criandosala) Start(IECriarSala());
  });
  refreshsalas->onClick.Add(this, [this] {
    if (!refreshingrooms) Start(IERefreshSala());
  });
  join_btn->onClick.Add(this, [this] {
    if (!connecting) Start(IEConnectWithCode());
  });
  LoadKickedRooms();
}

void MultiplayerMenu::ConnectClient(const std::string& address, uint16_t port) {
  KorvoOnline::RegisterHandlers();
  NetworkManager* manager = NetworkManager::Singleton();
  if (!manager) {
    Log::Error("There is no NetworkManager, so the client cannot connect");
    return;
  }
  manager->networkAddress = address;
  manager->port = port;
  manager->StartClient();
}

void MultiplayerMenu::ConnectRoom(Sala& row) {
  if (connecting) return;
  if (KickedRooms.contains(row.code)) {
    Log::Warning("{}", kKickedWarning);
    return;
  }
  Start(IEConnectRoom(row));
}

void MultiplayerMenu::SetupSalas(const std::vector<RoomDirectory::Room>& rooms) {
  for (size_t i = 0; i < salas.size(); ++i) {
    if (!salas[i]) continue;
    if (i < rooms.size()) salas[i]->SetSala(*this, rooms[i]);
    salas[i]->Active(i < rooms.size());
  }
}

Routine MultiplayerMenu::Fetch(std::string url, Answer answer) {
  Web::Get(url, this, [answer](const Web::Reply& reply) { *answer = reply; },
           {.timeout = RoomDirectory::kTimeout});
  std::optional<Web::Reply>* got = answer.get();
  co_await Until([got] { return got->has_value(); });
}

Routine MultiplayerMenu::AwaitConnection() {
  double waited = 0;
  while (!NetClient::IsConnected() && waited < kConnectionWait) {
    waited += Time::Delta();
    co_await NextFrame();
  }
}

Routine MultiplayerMenu::Raised(bool MultiplayerMenu::*flag, Routine flow) {
  this->*flag = true;
  try {
    co_await flow;
  } catch (...) {
    this->*flag = false;
    throw;
  }
  this->*flag = false;
}

Routine MultiplayerMenu::IECriarSala() {
  if (KorvoOnline::IsOnline()) co_return;
  co_await Raised(&MultiplayerMenu::criandosala, CreateRoom());
}

Routine MultiplayerMenu::CreateRoom() {
  Answer answer = std::make_shared<std::optional<Web::Reply>>();
  co_await Fetch(RoomDirectory::CreateUrl(apiaddress, build), answer);
  std::optional<RoomDirectory::RoomServer> server =
      Answered(**answer, &RoomDirectory::ReadCreate, "a new room");
  if (!server) co_return;

  int hour = criar_Horario->Value();
  bool locked = criar_SempreFixo->IsOn();
  ApplyTime::SetTime(hour, locked, uint32_t{0});
  ConnectClient(server->address, server->port);
  co_await AwaitConnection();
  if (!NetClient::IsConnected()) {
    TimedOut();
    co_return;
  }
  CreateRoomMessage message;
  message.deviceid = KorvoOnline::DeviceId();
  int size = criar_Maximo->Value();
  message.maxPlayers = maxusers.at(size >= 0 && size < 4 ? size : 0);
  message.mode = static_cast<uint8_t>(criar_Categoria->Value());
  message.starttime = static_cast<uint8_t>(hour);
  message.lockedtime = locked;
  message.everyone = criar_Publica->Value() == 1;
  co_await AskForRoom(message);
}

Routine MultiplayerMenu::IEConnectWithCode() {
  std::string typed = join_field ? join_field->Text() : std::string();
  if (!typed.empty() && KickedRooms.contains(typed)) {
    Log::Warning("{}", kKickedWarning);
    co_return;
  }
  co_await Raised(&MultiplayerMenu::connecting, JoinByCode(typed));
}

Routine MultiplayerMenu::JoinByCode(std::string typed) {
  Answer answer = std::make_shared<std::optional<Web::Reply>>();
  co_await Fetch(RoomDirectory::ByCodeUrl(apiaddress, build, typed), answer);
  std::optional<RoomDirectory::Found> found = Answered(**answer, &RoomDirectory::ReadByCode, "a room code");
  if (!found) co_return;
  ApplyTime::SetTime(found->starttime, found->lockedtime, found->createdat);
  co_await Join(found->code, found->address, found->port);  // the directory's code, not the typed one
}

Routine MultiplayerMenu::IEConnectRoom(Ref<Sala> row) {
  if (!row) co_return;
  if (KickedRooms.contains(row->code)) {
    Log::Warning("{}", kKickedWarning);
    co_return;
  }
  co_await Raised(&MultiplayerMenu::connecting, Join(row->code, row->address, row->port));
}

Routine MultiplayerMenu::Join(std::string code, std::string address, uint16_t port) {
  ConnectClient(address, port);
  co_await AwaitConnection();
  if (!NetClient::IsConnected()) {
    TimedOut();
    co_return;
  }
  JoinRoomMessage message;
  message.deviceid = KorvoOnline::DeviceId();
  message.code = std::move(code);
  co_await AskForRoom(message);
}

Routine MultiplayerMenu::IERefreshSala() {
  co_await Raised(&MultiplayerMenu::refreshingrooms, RefreshList());
}

Routine MultiplayerMenu::RefreshList() {
  Answer answer = std::make_shared<std::optional<Web::Reply>>();
  co_await Fetch(RoomDirectory::ListUrl(apiaddress, build), answer);
  const Web::Reply& reply = **answer;
  std::optional<std::vector<RoomDirectory::Room>> rooms;
  if (reply.Ok()) {
    rooms = RoomDirectory::ReadList(reply.body);
    if (!rooms) Log::Warning("The directory's room list was not understood");
  }
  // The rows keep what they showed; only an empty list must not claim that no room is open.
  listFailed = !rooms;
  if (rooms) SetupSalas(*rooms);
}

}  // namespace korvo
