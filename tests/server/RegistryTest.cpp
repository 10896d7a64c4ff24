#include "server/Registry.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "server/Server.h"
#include "support/RoomClient.h"
#include "support/TcpClient.h"
#include "support/TempFolder.h"

namespace korvo {
namespace {

using namespace std::chrono_literals;
using Clock = RoomRegistry::Clock;

ServerReport ReportOf(uint16_t port, int slot, std::vector<RoomInfo> rooms = {}, int free = 100) {
  return {"10.0.0." + std::to_string(port % 200), port, slot, 0, {std::move(rooms), 1500, free}};
}

TEST(RoomRegistry, GivesEachServerASlotOfItsOwnAndFreesItOnlyWhenTheServerFallsSilent) {
  RoomRegistry registry(4s);
  Clock::time_point start = Clock::now();
  std::optional<int> a = registry.Take(ReportOf(1, -1), start), b = registry.Take(ReportOf(2, -1), start);
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
  EXPECT_EQ(registry.Take(ReportOf(1, *a), start + 1s), a) << "a server keeps its slot";
  EXPECT_EQ(registry.Take(ReportOf(3, *a), start + 1s), std::nullopt) << "another's slot claimed";

  // The first falls silent: it drops out after 4 s, and its slot is the last one handed out again.
  registry.Take(ReportOf(2, *b), start + 3s);
  EXPECT_EQ(registry.Live(start + 3900ms).size(), 2u);
  std::vector<LiveServer> live = registry.Live(start + 5s);
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live[0].port, 2);
  std::optional<int> c = registry.Take(ReportOf(3, -1), start + 5s);
  ASSERT_TRUE(c);
  EXPECT_NE(*c, *a);
  EXPECT_NE(*c, *b);
  // A directory that started anew takes the slots back from the servers' reports.
  RoomRegistry restarted;
  EXPECT_EQ(restarted.Take(ReportOf(2, *b), start), b);
  EXPECT_EQ(restarted.Take(ReportOf(3, *c), start), c);
  EXPECT_EQ(restarted.Take(ReportOf(4, *c), start), std::nullopt);

  RoomRegistry full;
  full.KeepFirstSlot();
  for (int i = 1; i < RoomServer::kCodeSlots; ++i) EXPECT_NE(full.Take(ReportOf(i, -1), start), 0);
  EXPECT_EQ(full.Take(ReportOf(999, -1), start), std::nullopt) << "every slot is taken";
}

TEST(Reports, ReadBackAsWrittenAndRefuseWhatIsNoReport) {
  RoomInfo room{"K7QX9", 3, 8, 2, 21, 638000000000000000, true, false};
  ServerReport report = ReportOf(5104, 3, {room}, 40);
  report.sent = 1767225600000;
  std::optional<ServerReport> back = ParseReport(ReportText(report));
  ASSERT_TRUE(back);
  EXPECT_EQ(ReportText(*back), ReportText(report));
  EXPECT_EQ(back->rooms.rooms[0].createdat, room.createdat);
  EXPECT_FALSE(back->rooms.rooms[0].everyone);
  for (std::string bad :
       {"", "[]", "null", R"({"address":"a"})",
        R"({"address":"a","port":0,"slot":1,"sent":1,"capacity":9,"free":1,"rooms":[]})",
        R"({"address":"a","port":1,"slot":64,"sent":1,"capacity":9,"free":1,"rooms":[]})",
        R"({"address":"a","port":1,"slot":1,"sent":1,"capacity":9,"free":10,"rooms":[]})",
        R"({"address":"a","port":1,"slot":1,"sent":1,"capacity":9,"free":1,"rooms":[[1]]})"})
    EXPECT_FALSE(ParseReport(bad)) << bad;
}

TEST(Signatures, MatchOnlyTheSameBodyUnderTheSameSecret) {
  std::string secret = "0123456789abcdef", body = R"({"slot":1})";
  std::string signature = Signature(secret, body);
  EXPECT_EQ(signature.size(), 64u);
  EXPECT_TRUE(SignatureMatches(secret, body, signature));
  EXPECT_FALSE(SignatureMatches(secret, R"({"slot":2})", signature));
  EXPECT_FALSE(SignatureMatches("0123456789abcdeF", body, signature));
  EXPECT_FALSE(SignatureMatches(secret, body, signature.substr(0, 63)));
  EXPECT_FALSE(SignatureMatches(secret, body, ""));
}

/// A directory that hosts no rooms, and the room servers' reports sent to it as they would come.
class ReportingTest : public testing::Test {
 protected:
  static constexpr const char* kSecret = "a secret of the directory";
  void SetUp() override { Start(ServerRole::Directory); }
  void Start(ServerRole role, HttpLimits limits = {}) {
    if (server) server->Stop();
    server = std::make_unique<Server>(ServerOptions{.role = role,
                                                    .secret = kSecret,
                                                    .directoryPort = 0,
                                                    .roomPort = 0,
                                                    .imagesFolder = images.Path(),
                                                    .http = limits});
    ASSERT_TRUE(server->Start());
    server->RunInBackground();
    http = std::make_unique<httplib::Client>("127.0.0.1", server->DirectoryPort());
  }
  void TearDown() override { server->Stop(); }

  static int64_t Now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  }
  /// The status, and the slot given when the answer's signature is the directory's.
  std::pair<int, int> Report(ServerReport report, const std::string& secret = kSecret) {
    if (report.sent == 0) report.sent = Now();
    std::string body = ReportText(report);
    auto answer =
        http->Post(kReportPath, {{kSignatureHeader, Signature(secret, body)}}, body, "application/json");
    if (!answer) return {0, -1};
    if (answer->status != 200) return {answer->status, -1};
    if (!SignatureMatches(kSecret, answer->body, answer->get_header_value(kSignatureHeader)))
      return {200, -1};
    return {200, nlohmann::json::parse(answer->body).at("slot").get<int>()};
  }
  std::string Get(const std::string& path) {
    auto answer = http->Get(path);
    return answer ? answer->body : "(none)";
  }
  int StatusOf(const std::string& request) {
    TcpClient client("127.0.0.1", server->DirectoryPort());
    client.Send(request);
    std::string answer = client.ReadToClose(2);
    return answer.starts_with("HTTP/1.") ? std::atoi(answer.c_str() + answer.find(' ') + 1) : 0;
  }

  TempFolder images;
  std::unique_ptr<Server> server;
  std::unique_ptr<httplib::Client> http;
};

TEST_F(ReportingTest, ListsTheRoomsOfEveryServerAndSendsClientsToTheOneThatHoldsThem) {
  EXPECT_EQ(Get("/room/create/99"), "null") << "no room server yet";
  RoomInfo open{"AAAAA", 3, 8, 2, 21, 638000000000000000, true, true},
      hidden{"BBBBB", 1, 4, 0, 6, 638000000000000001, false, false};
  EXPECT_EQ(Report(ReportOf(5104, -1, {open}, 200)), std::pair(200, 0));
  EXPECT_EQ(Report(ReportOf(5105, -1, {hidden}, 900)), std::pair(200, 1));
  EXPECT_EQ(Report(ReportOf(5106, -1, {}, 0)), std::pair(200, 2));
  EXPECT_EQ(Get("/room/list/99"), R"([["AAAAA","10.0.0.104",5104,3,8,2,638000000000000000,21,true]])");
  EXPECT_EQ(Get("/room/bycode/99/BBBBB"), R"(["BBBBB","10.0.0.105",5105,638000000000000001,6,false])");
  EXPECT_EQ(Get("/room/bycode/99/CCCCC"), "null");
  EXPECT_EQ(Get("/room/create/99"), R"(["10.0.0.105",5105])") << "the most room left";
  EXPECT_EQ(Report(ReportOf(5105, 1, {hidden}, 100)), std::pair(200, 1));
  EXPECT_EQ(Get("/room/create/99"), R"(["10.0.0.104",5104])");
  EXPECT_EQ(Get("/room/list/98"), "[]");
}

TEST_F(ReportingTest, ListensOnlyToSignedFreshSmallReports) {
  ServerReport report = ReportOf(5104, -1, {{"AAAAA", 3, 8, 2, 21, 638000000000000000, true, true}});
  EXPECT_EQ(Report(report, "another secret, not the one").first, 403);
  ServerReport old = report;
  old.sent = Now() - 60'000;  // a copy played back a minute later
  EXPECT_EQ(Report(old).first, 403);
  std::string body = ReportText(report);
  for (const std::string& request :
       {"POST /server/report HTTP/1.1\r\nHost: a\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: close\r\n\r\n" + body,
        "POST /server/report HTTP/1.1\r\nHost: a\r\nX-Korvo-Signature: 00\r\nContent-Length: " +
            std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body})
    EXPECT_EQ(StatusOf(request), 403);
  // Too long a body is refused on its head, before any of it is read; so is one of no stated length.
  Clock::time_point start = Clock::now();
  EXPECT_EQ(StatusOf("POST /server/report HTTP/1.1\r\nHost: a\r\nContent-Length: 629145600\r\n\r\n"), 413);
  EXPECT_EQ(StatusOf("POST /server/report HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n"), 411);
  EXPECT_LT(Clock::now() - start, 1s);
  EXPECT_EQ(StatusOf("POST /room/list/99 HTTP/1.1\r\nHost: a\r\nContent-Length: 2\r\n\r\n{}"), 405);
  EXPECT_EQ(Get("/room/list/99"), "[]") << "a refused report was listened to";
  EXPECT_EQ(Report(report).first, 200);
  EXPECT_NE(Get("/room/list/99"), "[]");
}

TEST_F(ReportingTest, CutsOffAReportWhoseBodyIsNotInByTheHeadsDeadline) {
  Start(ServerRole::Directory, {.headSeconds = 0.5});
  TcpClient slow("127.0.0.1", server->DirectoryPort());
  ASSERT_TRUE(slow.Send("POST /server/report HTTP/1.1\r\nHost: a\r\nContent-Length: 60000\r\n\r\n"));
  Clock::time_point start = Clock::now();
  while (!slow.ClosedByServer() && Clock::now() - start < 3s) {
    slow.Send("{");  // a byte every 0.1 s: never silent, never done
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_GT(Clock::now() - start, 400ms);
  EXPECT_LT(Clock::now() - start, 900ms);
}

TEST_F(ReportingTest, AProcessWithRoomsOfItsOwnKeepsTheFirstSlotAndListsItsRoomsFirst) {
  Start(ServerRole::Both);
  RoomClient local(server->RoomPort());
  ASSERT_TRUE(local.CreateRoom());
  EXPECT_EQ(Report(ReportOf(5104, -1, {{"AAAAA", 3, 8, 2, 21, 638000000000000000, true, true}})),
            std::pair(200, 1));
  EXPECT_EQ(Report(ReportOf(5105, 0)).first, 409) << "the process's own slot claimed";
  nlohmann::json list = nlohmann::json::parse(Get("/room/list/99"));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0][0], local.code);
  EXPECT_EQ(list[0][2], server->RoomPort());
  EXPECT_EQ(list[1][0], "AAAAA");
}

TEST(Reporting, ADirectoryWithoutASecretTakesNoReport) {
  TempFolder images;
  Server server(ServerOptions{.directoryPort = 0, .roomPort = 0, .imagesFolder = images.Path()});
  ASSERT_TRUE(server.Start());
  server.RunInBackground();
  ServerReport report = ReportOf(5104, -1);
  std::string body = ReportText(report);
  httplib::Client http("127.0.0.1", server.DirectoryPort());
  auto answer = http.Post(kReportPath, {{kSignatureHeader, Signature("", body)}}, body, "application/json");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 405);
  server.Stop();
}

}  // namespace
}  // namespace korvo
