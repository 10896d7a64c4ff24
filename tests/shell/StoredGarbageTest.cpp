// Every stored key and file of a played profile, spoiled one at a time with garbage, a value of the wrong
// type or one out of range: the game still starts, reaches the world and drives.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "support/PlayProcess.h"
#include "support/TempFolder.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;
using namespace PlayProcess;

constexpr int kGamesAtOnce = 6;
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t kEvery = 5;  // under the sanitizers each game is several times slower: a share of the spoils
#else
constexpr size_t kEvery = 1;
#endif

/// Runs SQL with up to two bound values, the first as text and the second as given; whether it worked.
class Database {
 public:
  explicit Database(const fs::path& path) { sqlite3_open(path.c_str(), &database); }
  ~Database() { sqlite3_close(database); }

  /// Each key with its type's name.
  std::vector<std::pair<std::string, std::string>> Keys() {
    std::vector<std::pair<std::string, std::string>> keys;
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(database, "SELECT key, typeof(value) FROM settings ORDER BY key", -1, &select,
                       nullptr);
    while (sqlite3_step(select) == SQLITE_ROW)
      keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                        reinterpret_cast<const char*>(sqlite3_column_text(select, 1)));
    sqlite3_finalize(select);
    return keys;
  }

  template <class Bind>
  bool Put(const std::string& key, Bind bind) {
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(database, "UPDATE settings SET value = ? WHERE key = ?", -1, &update, nullptr);
    bind(update);
    sqlite3_bind_text(update, 2, key.c_str(), -1, SQLITE_TRANSIENT);
    bool done = sqlite3_step(update) == SQLITE_DONE && sqlite3_changes(database) == 1;
    sqlite3_finalize(update);
    return done;
  }

 private:
  sqlite3* database = nullptr;
};

/// One way to spoil the profile.
struct Spoil {
  std::string what;
  std::function<void(const fs::path& profile)> apply;
};

void SpoilKeys(const fs::path& store, std::vector<Spoil>& spoils) {
  const std::string garbage = "\x01\xff{\"[garbage\xc3\x28";
  for (const auto& column : Database(store).Keys()) {
    const std::string &key = column.first, &type = column.second;
    auto put = [key](auto bind) {
      return [key, bind](const fs::path& profile) {
        if (!Database(profile / "settings.db").Put(key, bind))
          throw std::runtime_error("cannot spoil " + key);
      };
    };
    spoils.push_back({key + " as garbage", put([garbage](sqlite3_stmt* update) {
                        sqlite3_bind_text(update, 1, garbage.c_str(), -1, SQLITE_TRANSIENT);
                      })});
    if (type == "text") {
      spoils.push_back(
          {key + " as a number", put([](sqlite3_stmt* update) { sqlite3_bind_int(update, 1, 7); })});
      spoils.push_back({key + " as a huge text", put([](sqlite3_stmt* update) {
                          std::string huge(1 << 16, '9');
                          sqlite3_bind_text(update, 1, huge.c_str(), -1, SQLITE_TRANSIENT);
                        })});
    } else {
      spoils.push_back({key + " as the wrong number", put([type](sqlite3_stmt* update) {
                          if (type == "integer")
                            sqlite3_bind_double(update, 1, 0.5);
                          else
                            sqlite3_bind_int(update, 1, 3);
                        })});
      for (int64_t extreme : {int64_t{-1}, int64_t{INT32_MAX}, int64_t{INT32_MIN}, int64_t{1} << 40})
        spoils.push_back({fmt::format("{} as {}", key, extreme), put([extreme, type](sqlite3_stmt* update) {
                            if (type == "integer")
                              sqlite3_bind_int64(update, 1, extreme);
                            else
                              sqlite3_bind_double(update, 1, static_cast<double>(extreme) * 1e30);
                          })});
    }
  }
}

void SpoilFiles(const fs::path& reference, std::vector<Spoil>& spoils) {
  for (const auto& entry : fs::recursive_directory_iterator(reference)) {
    if (!entry.is_regular_file()) continue;
    fs::path relative = fs::relative(entry.path(), reference);
    auto replace = [relative](const std::function<void(const fs::path&)>& make) {
      return [relative, make](const fs::path& profile) {
        fs::remove(profile / relative);
        make(profile / relative);
      };
    };
    spoils.push_back({relative.string() + " as garbage", replace([](const fs::path& file) {
                        std::ofstream(file, std::ios::binary)
                            << std::string(4096, '\xa5') << "SQLite format 3";
                      })});
    spoils.push_back({relative.string() + " as a folder",
                      replace([](const fs::path& file) { fs::create_directory(file); })});
    spoils.push_back(
        {relative.string() + " as nothing", replace([](const fs::path& file) { std::ofstream{file}; })});
  }
}

TEST(StoredGarbage, EverySpoiledKeyAndFileLeavesAGameThatStartsAndDrives) {
  TempFolder folder;
  fs::path reference = folder.Path() + "/reference", script = folder.Path() + "/played.play";
  fs::create_directory(reference);
  std::ofstream(script) << "include " << (kScripts / "purchases.play").string() << "\ninclude "
                        << (kScripts / "arrive-and-drive.play").string() << "\n";
  int status = 0;
  waitpid(Start(reference, script, folder.Path() + "/reference.log"), &status, 0);
  ASSERT_EQ(status, 0) << Contents(folder.Path() + "/reference.log");

  std::vector<Spoil> spoils;
  SpoilKeys(reference / "settings.db", spoils);
  SpoilFiles(reference, spoils);
  ASSERT_GT(spoils.size(), 300u);

  fs::path drive = kScripts / "arrive-and-drive.play";
  std::map<pid_t, size_t> running;
  std::vector<std::string> failures;
  auto reap = [&] {
    pid_t game = wait(&status);
    size_t index = running.at(game);
    running.erase(game);
    if (status != 0) {
      std::string log = Contents(fmt::format("{}/{}.log", folder.Path(), index));
      failures.push_back(spoils[index].what + ":\n" + log.substr(0, 2000));
    }
    fs::remove_all(fmt::format("{}/{}", folder.Path(), index));
  };
  for (size_t index = 0; index < spoils.size(); index += kEvery) {
    if (std::ssize(running) == kGamesAtOnce) reap();
    fs::path profile = fmt::format("{}/{}", folder.Path(), index);
    fs::copy(reference, profile, fs::copy_options::recursive);
    spoils[index].apply(profile);
    running[Start(profile, drive, fmt::format("{}/{}.log", folder.Path(), index))] = index;
  }
  while (!running.empty()) reap();
  fmt::print("{} spoiled profiles played\n", (spoils.size() + kEvery - 1) / kEvery);
  for (const std::string& failure : failures) ADD_FAILURE() << failure;
}

}  // namespace
}  // namespace korvo
