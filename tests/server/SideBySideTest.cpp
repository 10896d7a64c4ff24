#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "support/RoomClient.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

namespace korvo {
namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// One directory and three room servers, each a process of its own on loopback, as on machines apart.
class SideBySide : public testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(secret) << "a secret shared by the directory and its room servers\n";
    for (int i = 0; i < 3; ++i) {
      pid_t pid = ServerProcess::Start(static_cast<uint16_t>(base + 1 + i), folder.Path(), Log("rooms", i),
                                       {"--role", "rooms", "--secret-file", secret, "--directory",
                                        "http://127.0.0.1:" + std::to_string(DirectoryPort())});
      ASSERT_NE(pid, 0);
      rooms.push_back(pid);
    }
    StartDirectory();
  }
  void TearDown() override {
    for (pid_t& pid : rooms) End(pid, SIGTERM);
    End(directory, SIGTERM);
  }

  uint16_t DirectoryPort() const { return static_cast<uint16_t>(base - 1); }
  uint16_t RoomPort(int i) const { return static_cast<uint16_t>(base + 1 + i); }
  std::string Log(const char* what, int i) const {
    return folder.Path() + "/" + what + std::to_string(i) + ".log";
  }
  void StartDirectory() {
    directory = ServerProcess::Start(base, folder.Path(), Log("directory", restarts++),
                                     {"--role", "directory", "--secret-file", secret});
    ASSERT_NE(directory, 0);
  }
  static void End(pid_t& pid, int signal) {
    if (pid <= 0) return;
    kill(pid, signal);
    waitpid(pid, nullptr, 0);
    pid = 0;
  }

  nlohmann::json Get(const std::string& path) {
    httplib::Client http("127.0.0.1", DirectoryPort());
    http.set_connection_timeout(0, 300'000);
    auto answer = http.Get(path);
    if (!answer || answer->status != 200) return nlohmann::json();
    return nlohmann::json::parse(answer->body, nullptr, false);
  }
  /// The listed rooms' codes and the ports of their servers.
  std::map<std::string, int> Listed() {
    std::map<std::string, int> listed;
    nlohmann::json list = Get("/room/list/99");
    if (list.is_array())
      for (const nlohmann::json& row : list) listed[row[0].get<std::string>()] = row[2].get<int>();
    return listed;
  }
  /// Keeps every client's connection serviced until `done` holds or `seconds` have passed; how long it took.
  double Until(const std::function<bool()>& done, double seconds) {
    Clock::time_point start = Clock::now();
    while (!done() && Since(start) < seconds)
      for (auto& client : clients) client->Pump(0.02);
    return Since(start);
  }

  TempFolder folder;
  std::string secret = folder.Path() + "/secret";
  uint16_t base = static_cast<uint16_t>(20000 + getpid() % 20000);
  std::vector<pid_t> rooms;
  pid_t directory = 0;
  int restarts = 0;
  std::vector<std::unique_ptr<RoomClient>> clients;
};

TEST_F(SideBySide, TheDirectorySpreadsRoomsOverItsServersAndListsOnlyTheLiveOnes) {
  // Three rooms made the way the lobby makes them: each on the server with the most room left, which is a
  // different one each time, as each room takes a connection from its server.
  std::set<int> used;
  std::vector<std::string> codes;
  for (int i = 0; i < 3; ++i) {
    nlohmann::json place;
    Until([&] { return (place = Get("/room/create/99")).is_array(); }, 5);
    ASSERT_TRUE(place.is_array()) << "no room server took the directory's place";
    int port = place[1].get<int>();
    EXPECT_TRUE(used.insert(port).second) << "a second room on " << port << " while others stood empty";
    clients.push_back(std::make_unique<RoomClient>(static_cast<uint16_t>(port)));
    ASSERT_TRUE(clients.back()->CreateRoom(4, true, "device-" + std::to_string(i)));
    codes.push_back(clients.back()->code);
    double took = Until([&] { return Listed().contains(codes.back()); }, 5);
    EXPECT_LT(took, 1) << "a new room waited for the next regular report";
  }
  EXPECT_EQ(used, (std::set<int>{RoomPort(0), RoomPort(1), RoomPort(2)}));
  EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 3u);

  // A private room on one server is found by its code, with that server's port.
  int second = Listed().at(codes[1]);
  clients.push_back(std::make_unique<RoomClient>(static_cast<uint16_t>(second)));
  ASSERT_TRUE(clients.back()->CreateRoom(6, false, "device-private"));
  std::string hidden = clients.back()->code;
  nlohmann::json found;
  Until([&] { return (found = Get("/room/bycode/99/" + hidden)).is_array(); }, 2);
  ASSERT_TRUE(found.is_array());
  EXPECT_EQ(found[2].get<int>(), second);
  EXPECT_FALSE(Listed().contains(hidden));

  // The server of the third room dies without a word: its room leaves the list within 5 s.
  int third = Listed().at(codes[2]);
  End(rooms[third - RoomPort(0)], SIGKILL);
  double gone = Until([&] { return !Listed().contains(codes[2]); }, 8);
  EXPECT_LT(gone, 5) << "the dead server's room was listed for " << gone << " s";
  RecordProperty("droppedAfter", std::to_string(gone));
  std::map<std::string, int> listed = Listed();
  EXPECT_TRUE(listed.contains(codes[0]) && listed.contains(codes[1]));

  // The directory starts anew: the live rooms come back within 5 s, and their players notice nothing.
  End(directory, SIGTERM);
  StartDirectory();
  double back = Until(
      [&] {
        std::map<std::string, int> now = Listed();
        return now.contains(codes[0]) && now.contains(codes[1]);
      },
      8);
  EXPECT_LT(back, 5) << "the live rooms came back after " << back << " s";
  RecordProperty("listedAgainAfter", std::to_string(back));
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(clients[i]->WaitForClose(0.1)) << "a player of room " << codes[i];
  found = Get("/room/bycode/99/" + hidden);
  ASSERT_TRUE(found.is_array());
  EXPECT_EQ(found[2].get<int>(), second);
  RoomClient guest(static_cast<uint16_t>(Listed().at(codes[0])));
  EXPECT_TRUE(guest.JoinRoom(codes[0], "device-guest"));
}

}  // namespace
}  // namespace korvo
