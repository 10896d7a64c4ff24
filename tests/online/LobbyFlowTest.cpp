// The lobby in the real menu, against a directory on loopback whose answers each test chooses.
#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "content/Game.h"
#include "online/KorvoOnline.h"
#include "online/lobby/MultiplayerMenu.h"
#include "platform/net/Net.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Config.h"
#include "platform/storage/Store.h"
#include "server/Server.h"
#include "shell/profile/GData.h"
#include "support/EngineTest.h"
#include "support/LocalServer.h"
#include "support/LossyLink.h"
#include "support/PictureServer.h"

namespace korvo {
namespace {

/// Answers every directory path with the text set for it, and counts what was asked.
class FakeDirectory {
 public:
  FakeDirectory()
      : server([this](httplib::Server& http) {
          http.Get(R"(/room/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            ++asked[request.path];
            auto found = replies.find(request.path);
            if (found == replies.end()) return void(response.status = 404);
            response.status = found->second.first;
            response.set_content(found->second.second, "application/json");
          });
        }) {
    Config::Override("apiaddress", server.Address());
  }

  void Answer(const std::string& path, std::string body, int status = 200) {
    std::lock_guard lock(mutex);
    replies[path] = {status, std::move(body)};
  }
  int Asked(const std::string& path) {
    std::lock_guard lock(mutex);
    return asked[path];
  }

 private:
  std::mutex mutex;
  std::map<std::string, std::pair<int, std::string>> replies;
  std::map<std::string, int> asked;
  PictureServer server;
};

class LobbyFlowTest : public EngineTest {
 protected:
  LobbyFlowTest() {
    Config::Override("adProvider", "off");
    InstallGame();
    GData::INIT();
    Scenes::Load("Menu");
    Frames(3);
    lobby = Object::FindFirst<MultiplayerMenu>(Search::All);
  }

  bool Settled() {
    return RunUntil([this] { return !lobby->criandosala && !lobby->connecting && !lobby->refreshingrooms; });
  }

  FakeDirectory directory;
  Ref<MultiplayerMenu> lobby;
};

constexpr char kRoom[] = R"(["K7QX9","127.0.0.1",1,3,8,0,0,8,false])";

TEST_F(LobbyFlowTest, MalformedAndEmptyAnswersEndEveryFlowQuietly) {
  ASSERT_TRUE(lobby);
  directory.Answer("/room/list/99", std::string("[") + kRoom + "," + kRoom + "]");
  lobby->refreshsalas->onClick.Raise();
  ASSERT_TRUE(Settled());
  ASSERT_GE(lobby->salas.size(), 3u);
  EXPECT_TRUE(lobby->salas[1]->Owner().ActiveSelf());
  EXPECT_FALSE(lobby->salas[2]->Owner().ActiveSelf());

  // Rooms stay listed through answers that cannot be read.
  for (auto [body, status] : {std::pair("{\"rooms\":1}", 200), {"null", 200}, {"[", 200}, {"[]", 500}}) {
    directory.Answer("/room/list/99", body, status);
    lobby->refreshsalas->onClick.Raise();
    ASSERT_TRUE(Settled()) << body;
    EXPECT_TRUE(lobby->salas[1]->Owner().ActiveSelf()) << body;
  }
  // An entry that cannot be read is left out; a mode outside the table would have no name.
  directory.Answer("/room/list/99", std::string(R"([["X","h",1,1,4,7,0,8,false],)") + kRoom + "]");
  lobby->refreshsalas->onClick.Raise();
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(lobby->salas[0]->Owner().ActiveSelf());
  EXPECT_FALSE(lobby->salas[1]->Owner().ActiveSelf());
  EXPECT_EQ(lobby->salas[0]->code, "K7QX9");

  directory.Answer("/room/create/99", "null");
  lobby->criar_Criar->onClick.Raise();
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(TakeLog("Servidor Indisponivel"));
  directory.Answer("/room/create/99", R"(["127.0.0.1"])");
  lobby->criar_Criar->onClick.Raise();
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(TakeLog("was not understood"));
  directory.Answer("/room/bycode/99/K7", R"(["K7","127.0.0.1",1,0,300,false])");
  lobby->join_field->Set("K7");
  lobby->join_btn->onClick.Raise();
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(TakeLog("was not understood"));
  EXPECT_FALSE(NetClient::IsActive());
}

TEST_F(LobbyFlowTest, AListThatCannotBeFetchedIsNotTakenForNoRoomOpen) {
  const std::pair<std::string, int> answers[] = {
      {"<html><body>Bad Gateway</body></html>", 200},
      {"", 200},
      {R"({"rooms": []})", 200},
      {"[" + std::string(17 << 20, ' ') + "]", 200},  // an empty list, but beyond what is taken
      {"[]", 503},
  };
  for (const auto& [body, status] : answers) {
    directory.Answer("/room/list/99", "[]");
    lobby->refreshsalas->onClick.Raise();
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(lobby->listFailed);
    directory.Answer("/room/list/99", body, status);
    lobby->refreshsalas->onClick.Raise();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(lobby->listFailed) << body.substr(0, 40) << ", status " << status;
  }
  TakeLog("was not understood");
}

TEST_F(LobbyFlowTest, ACodeTooLongForTheRoomServerLeavesTheLobbyFreeToCreate) {
  std::unique_ptr<Server> running = StartLocalServer();
  ASSERT_TRUE(running);
  Server& server = *running;
  std::string code(70'000, 'K');
  directory.Answer("/room/list/99",
                   fmt::format(R"([["{}","127.0.0.1",{},1,4,0,0,8,false]])", code, server.RoomPort()));
  lobby->refreshsalas->onClick.Raise();
  ASSERT_TRUE(Settled());
  EXPECT_FALSE(lobby->salas[0]->Owner().ActiveSelf());

  directory.Answer("/room/bycode/99/K7",
                   fmt::format(R"(["{}","127.0.0.1",{},0,8,false])", code, server.RoomPort()));
  lobby->join_field->Set("K7");
  lobby->join_btn->onClick.Raise();
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(TakeLog("was not understood"));
  directory.Answer("/room/create/99", "null");
  lobby->criar_Criar->onClick.Raise();
  ASSERT_TRUE(Settled());
  EXPECT_EQ(directory.Asked("/room/create/99"), 1);
  TakeLog("Servidor Indisponivel");
  server.Stop();
}

TEST_F(LobbyFlowTest, KickedCodesAreRefusedExactlyAsStored) {
  MultiplayerMenu::AddKickedRoom("K7");
  MultiplayerMenu::AddKickedRoom("AB12");
  EXPECT_EQ(Store::GetString("KICKED_ROOMS"), "AB12;K7");
  directory.Answer("/room/bycode/99/K7", "null");
  directory.Answer("/room/bycode/99/k7", "null");
  directory.Answer("/room/bycode/99/ K7", "null");  // the server reads the path decoded

  lobby->join_field->Set("K7");
  lobby->join_btn->onClick.Raise();
  Frames(3);
  EXPECT_TRUE(TakeLog("Voce foi expulso desta sala"));
  EXPECT_FALSE(lobby->connecting);
  for (const char* typed : {"k7", " K7"}) {
    lobby->join_field->Set(typed);
    lobby->join_btn->onClick.Raise();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(TakeLog("Servidor Indisponivel")) << typed;
  }
  EXPECT_EQ(directory.Asked("/room/bycode/99/K7"), 0);
  EXPECT_EQ(directory.Asked("/room/bycode/99/k7"), 1);

  // A listed room that the player was kicked from is not joined, nor does its row touch the clock.
  directory.Answer("/room/list/99", R"([["K7","127.0.0.1",1,3,8,0,0,8,false]])");
  lobby->refreshsalas->onClick.Raise();
  ASSERT_TRUE(Settled());
  lobby->salas[0]->Entrar();
  Frames(2);
  EXPECT_TRUE(TakeLog("Voce foi expulso desta sala"));
  EXPECT_FALSE(TakeLog("TIME:"));
  EXPECT_FALSE(NetClient::IsActive());
}

TEST_F(LobbyFlowTest, ARowClickedDuringAJoinLeavesTheClockToThatJoin) {
  directory.Answer("/room/list/99", std::string("[") + kRoom + "]");
  lobby->refreshsalas->onClick.Raise();
  ASSERT_TRUE(Settled());
  // A join by code whose server never answers: it waits its 5 s.
  directory.Answer("/room/bycode/99/Q1", R"(["Q1","127.0.0.1",9,0,20,true])");
  lobby->join_field->Set("Q1");
  lobby->join_btn->onClick.Raise();
  ASSERT_TRUE(RunUntil([&] { return TakeLog("TIME: 20 | True"); }));
  ASSERT_TRUE(lobby->connecting);
  lobby->salas[0]->Entrar();
  Frames(2);
  EXPECT_FALSE(TakeLog("TIME:"));
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(TakeLog("Falha ao conectar ao servidor: Timeout de 5s."));
}

TEST_F(LobbyFlowTest, ACreatePressedTwiceAsksOnce) {
  directory.Answer("/room/create/99", "null");
  lobby->criar_Criar->onClick.Raise();
  lobby->criar_Criar->onClick.Raise();
  ASSERT_TRUE(Settled());
  EXPECT_EQ(directory.Asked("/room/create/99"), 1);
}

TEST_F(LobbyFlowTest, ACreateLostOnTheWayIsSaidAgainUntilTheServerAnswers) {
  // This server gives up on a connection that has not asked for a room within 3 s, while the transport
  // alone would send a lost message again only after 0.5, 1.5 and 3.5 s.
  ServerOptions options;
  options.rooms.unadmittedTimeout = 3;
  options.rooms.goodbyeTime = 0.2;
  std::unique_ptr<Server> running = StartLocalServer(options);
  ASSERT_TRUE(running);
  Server& server = *running;
  // The first three datagrams that carry this game's create are lost on the way.
  std::string device = KorvoOnline::DeviceId();
  std::atomic<int> requests = 0;
  LossyLink link(
      {.losesUpstream =
           [&](std::span<const uint8_t> bytes) {
             if (std::search(bytes.begin(), bytes.end(), device.begin(), device.end()) == bytes.end())
               return false;
             return ++requests <= 3;
           }},
      "127.0.0.1", server.RoomPort());
  link.RunInBackground();
  directory.Answer("/room/create/99", fmt::format(R"(["127.0.0.1",{}])", link.Port()));

  lobby->criar_Criar->onClick.Raise();
  // The link and the server keep the machine's clock, so the game does too.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  while (KorvoOnline::CurrentRoomCode.empty() && std::chrono::steady_clock::now() < end) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_FALSE(KorvoOnline::CurrentRoomCode.empty());
  EXPECT_GT(requests, 3);
  // The copies still on the way when the answer came make no second room.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(server.Rooms().RoomCount(), 1u);
  server.Stop();
}

}  // namespace
}  // namespace korvo
