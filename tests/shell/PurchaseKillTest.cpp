// The game killed at random moments while it buys trucks and workshop parts and saves the profile and the
// backup: every file still reads, the store reopens, and money and goods always agree.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <thread>

#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/core/Text.h"
#include "support/PlayProcess.h"
#include "support/TempFolder.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;
using namespace PlayProcess;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kRounds = 60;  // under the sanitizers each game is several times slower
#else
constexpr int kRounds = 200;
#endif
constexpr int kStartMoney = 1'000'000;
// The shop's prices of the two trucks that the script buys, in the order bought.
const std::vector<std::pair<std::string, int>> kTrucks{{"Truck_2_Buyed", 34'000}, {"Truck_7_Buyed", 120'000}};

/// The file's rows, or an empty map with `problem` set when it does not read as a settings store.
std::map<std::string, std::string> Rows(const fs::path& path, std::string& problem) {
  std::map<std::string, std::string> rows;
  sqlite3* database = nullptr;
  if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    problem = sqlite3_errmsg(database);
    sqlite3_close(database);
    return rows;
  }
  sqlite3_stmt* select = nullptr;
  // A store killed while it was being made has no table yet, which the game makes at its next start.
  if (sqlite3_prepare_v2(database, "SELECT key, value FROM settings", -1, &select, nullptr) != SQLITE_OK &&
      !Text::Contains(sqlite3_errmsg(database), "no such table"))
    problem = sqlite3_errmsg(database);
  int result = SQLITE_DONE;
  while (select && (result = sqlite3_step(select)) == SQLITE_ROW) {
    auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    rows[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] = value ? value : "";
  }
  if (result != SQLITE_DONE) problem = sqlite3_errmsg(database);
  sqlite3_finalize(select);
  sqlite3_close(database);
  return rows;
}

bool Has(const std::map<std::string, std::string>& rows, const std::string& key) {
  auto found = rows.find(key);
  return found != rows.end() && found->second == "1";
}

std::set<std::string> PartsBought(const std::map<std::string, std::string>& rows) {
  std::set<std::string> parts;
  for (const auto& [key, value] : rows)
    if (key.ends_with("_purchased") && value == "1") parts.insert(key);
  return parts;
}

class PurchaseKills : public testing::Test {
 protected:
  /// Plays the purchases to the end, or only up to the workshop's bill.
  std::map<std::string, std::string> Reference(bool withBill) {
    fs::path script = folder.Path() + "/purchases.play";
    std::string text = Contents(kScripts / "purchases.play");
    if (!withBill) text = text.substr(0, text.find("click #buyChanges"));
    std::ofstream(script) << Text::Replace(text, "include ", "include " + kScripts.string() + "/");
    fs::path profile = folder.Path() + (withBill ? "/whole" : "/unbilled");
    fs::create_directory(profile);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Finish(Start(profile, script, folder.Path() + "/reference.log")), 0)
        << Contents(folder.Path() + "/reference.log");
    length = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string problem;
    auto rows = Rows(profile / "settings.db", problem);
    EXPECT_EQ(problem, "");
    return rows;
  }

  TempFolder folder;
  double length = 0;  ///< s that the last reference took, on this machine as loaded as it is now
};

TEST_F(PurchaseKills, TheStoreReopensAndMoneyAndGoodsAlwaysAgree) {
  std::map<std::string, std::string> unbilled = Reference(false), whole = Reference(true);
  int bought = kStartMoney;
  for (const auto& [key, price] : kTrucks) bought -= price;
  ASSERT_EQ(unbilled.at("MoneyNovo"), std::to_string(bought));
  int bill = bought - std::stoi(whole.at("MoneyNovo"));
  std::set<std::string> billParts, before = PartsBought(unbilled);
  std::set<std::string> after = PartsBought(whole);
  std::ranges::set_difference(after, before, std::inserter(billParts, billParts.end()));
  ASSERT_GT(bill, 0);
  ASSERT_FALSE(billParts.empty());

  std::mt19937 random(1);
  std::string purchases = Contents(kScripts / "purchases.play");
  fs::path script = folder.Path() + "/purchases.play", reopen = folder.Path() + "/reopen.play";
  std::ofstream(reopen) << "include " << (kScripts / "returning-player.play").string()
                        << "\nclick #shop\nsee Dump Truck\nclick #back\nsee #iniciar\n";
  int finished = 0;
  std::vector<int> reached(kTrucks.size() + 2);  ///< kills by how many purchases had been stored
  for (int round = 0; round < kRounds; ++round) {
    fs::path profile = folder.Path() + "/round";
    fs::remove_all(profile);
    fs::create_directory(profile);
    pid_t game = Start(profile, script, folder.Path() + "/killed.log");
    auto moment = std::chrono::duration<double>(std::uniform_real_distribution(0.0, length)(random));
    std::this_thread::sleep_for(moment);
    kill(game, SIGKILL);
    if (!WIFSIGNALED(Finish(game))) {
      // The machine is quicker now than when the reference was timed: the whole script fits in less.
      ++finished;
      length = moment.count();
    }
    SCOPED_TRACE(fmt::format("round {}, killed after {:.3f} s", round, moment.count()));

    for (const auto& entry : fs::recursive_directory_iterator(profile))
      ASSERT_FALSE(Text::Contains(entry.path().filename().string(), "unreadable")) << entry.path();
    // Killed before its first save, the game has stored nothing.
    std::string problem;
    std::map<std::string, std::string> rows;
    if (fs::exists(profile / "settings.db")) rows = Rows(profile / "settings.db", problem);
    ASSERT_EQ(problem, "");
    // The trucks are bought in order, then the bill is paid whole or not at all.
    int money = rows.contains("MoneyNovo") ? std::stoi(rows.at("MoneyNovo")) : kStartMoney;
    int expected = kStartMoney;
    bool earlierBought = true;
    for (const auto& [key, price] : kTrucks) {
      if (!Has(rows, key)) {
        earlierBought = false;
        continue;
      }
      ASSERT_TRUE(earlierBought) << key << " without the truck before it";
      expected -= price;
    }
    std::set<std::string> parts = PartsBought(rows), paidFor;
    std::ranges::set_intersection(parts, billParts, std::inserter(paidFor, paidFor.end()));
    ASSERT_TRUE(paidFor.empty() || paidFor == billParts) << "only some of the bill's parts";
    if (!paidFor.empty()) expected -= bill;
    ASSERT_EQ(money, expected) << "the charge and the goods disagree";
    ++reached[std::ranges::count_if(kTrucks, [&](const auto& truck) { return Has(rows, truck.first); }) +
              !paidFor.empty()];

    if (fs::exists(profile / "cloud/backup.db")) {
      auto backup = Rows(profile / "cloud/backup.db", problem);
      ASSERT_EQ(problem, "");
      if (!backup.empty()) {
        ASSERT_EQ(backup.at("MoneyNovo"), whole.at("MoneyNovo"));
      }
    }

    ASSERT_EQ(Finish(Start(profile, reopen, folder.Path() + "/reopen.log")), 0)
        << Contents(folder.Path() + "/reopen.log");
  }
  fmt::print("Kills after 0, 1, 2 and 3 purchases: {}; {} after the script had ended\n",
             fmt::join(reached, ", "), finished);
  // Most kills must land inside the script rather than after it.
  EXPECT_LT(finished, kRounds / 4);
}

}  // namespace
}  // namespace korvo
