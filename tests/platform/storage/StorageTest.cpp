/*
 * Exercises saved settings and configuration against real files, restarting the engine between
 * writing and reading so that values must come back from disk. Faults are staged around the store:
 * garbage bytes, a second connection's lock, a full disk, a read-only folder or a killed process.
 * A test that replaces the store file first shuts the engine down, since a store still open could
 * write over the change.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <csignal>

#include "platform/core/DataFile.h"
#include "platform/storage/Config.h"
#include "platform/storage/Faults.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueFile.h"
#include "platform/storage/Store.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

class StorageTest : public EngineTest {
 protected:
  std::string storePath = profile.Path() + "/settings.db";
};

TEST_F(StorageTest, ValuesKeepTheirTypeAndCaseAndAreSavedAtQuit) {
  Store::SetInt("mode", -3);
  Store::SetFloat("Mode", 2);
  // The length is given because the value holds a zero byte: a, the zero and the two bytes of é
  // make 4. The quote in the name would end a string if it were pasted into SQL.
  Store::SetString("name'; DROP TABLE settings; --", std::string("a\0é", 4));
  Store::SetInt("gone", 1);
  Store::Save();
  // Deleted after the explicit save, so only the save at quit can make this stick.
  Store::Delete("gone");
  Restart();
  EXPECT_EQ(Store::GetInt("mode"), -3);
  EXPECT_EQ(Store::GetFloat("Mode"), 2);
  // Mode holds a float, so asking for an int gives the fallback, and the int under mode is not
  // mistaken for it.
  EXPECT_EQ(Store::GetInt("Mode", 7), 7);
  EXPECT_EQ(Store::GetString("name'; DROP TABLE settings; --"), std::string("a\0é", 4));
  EXPECT_FALSE(Store::Has("gone"));
}

TEST_F(StorageTest, UnreadableStoresAreMovedAsideAndNeverOverwritten) {
  for (std::string garbage : {"first garbage, not a database", "second garbage, not a database"}) {
    engine.reset();
    Files::Write(storePath, garbage);
    Restart();
    EXPECT_TRUE(TakeLog("could not be read"));
    Store::SetInt("a", 1);
    EXPECT_TRUE(Store::Save());
  }
  // The first file set aside keeps the plain suffix and the second gets a number, so neither
  // replaces the other.
  EXPECT_EQ(Files::Read(storePath + ".unreadable", 5), "first");
  EXPECT_EQ(Files::Read(storePath + ".unreadable-2", 6), "second");
}

TEST_F(StorageTest, AFailedSaveIsAnErrorAndIsMadeUpForByTheNext) {
  sqlite3* other = nullptr;
  sqlite3_open(storePath.c_str(), &other);
  sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
  Store::SetInt("a", 1);
  EXPECT_FALSE(Store::Save());
  EXPECT_TRUE(TakeLog("could not be saved"));
  // Closing the connection ends its transaction and frees the lock, so the restart can save the
  // value still held in memory.
  sqlite3_close(other);
  Restart();
  EXPECT_EQ(Store::GetInt("a"), 1);
}

/// The two ways a sound profile stops taking writes, each switched on and off.
struct Trouble {
  const char* name;
  void (*set)(bool on);
  const char* problem;
};
const Trouble kTroubles[] = {
    {"a full disk", [](bool on) { StorageFaults::FillAfter(on ? std::optional(0) : std::nullopt); },
     "disk I/O error"},
    {"a read-only folder", StorageFaults::MakeReadOnly, "unable to open database file"}};

TEST_F(StorageTest, AStoreThatCannotBeWrittenShowsTheProgressAndIsLeftAsItWas) {
  for (const Trouble& trouble : kTroubles) {
    SCOPED_TRACE(trouble.name);
    Store::SetInt("MoneyNovo", 90000);
    Store::SetInt("Truck_7_Buyed", 1);
    Restart();
    std::optional<std::string> before = Files::Read(storePath);
    trouble.set(true);
    Restart();
    EXPECT_EQ(Store::GetInt("MoneyNovo"), 90000);
    EXPECT_EQ(Store::GetInt("Truck_7_Buyed"), 1);
    EXPECT_EQ(Store::Problem(), trouble.problem);
    Store::SetInt("MoneyNovo", 1);
    EXPECT_FALSE(Store::Save());
    // Shut down while the trouble lasts, so that the save at quit is refused too; lifting it
    // earlier would let the 1 reach the file.
    engine.reset();
    trouble.set(false);
    EXPECT_EQ(Files::Read(storePath), before);
    EXPECT_FALSE(Files::Exists(storePath + ".unreadable"));
    Restart();
    EXPECT_EQ(Store::GetInt("MoneyNovo"), 90000);
    EXPECT_EQ(Store::Problem(), "");
  }
}

TEST_F(StorageTest, AReadOnlyFolderNeverShowsAFileWithoutTheChangesInItsLog) {
  engine.reset();
  {
    KeyValueFile file(storePath);
    file.Set("MoneyNovo", 100);
    file.Save();
  }
  std::string log = storePath + "-wal";
  std::optional<std::string> older;
  {
    // A crash leaves the newest save in the log; the shared memory beside it is gone.
    KeyValueFile file(storePath);
    file.Set("MoneyNovo", 200);
    file.Save();
    // Read while the store is still open, because closing the last SQLite connection normally
    // folds the log into the main file.
    older = Files::Read(storePath);
    Files::Copy(log, log + ".kept");
  }
  Files::Write(storePath, *older);
  Files::Move(log + ".kept", log);
  Files::Delete(storePath + "-shm");

  StorageFaults::MakeReadOnly(true);
  Restart();
  // A fallback is acceptable as long as a problem is reported, but 100 would be an old save passed
  // off as the current one.
  EXPECT_NE(Store::GetInt("MoneyNovo"), 100);
  EXPECT_FALSE(Store::Problem().empty());
  engine.reset();
  StorageFaults::MakeReadOnly(false);
  Restart();
  EXPECT_EQ(Store::GetInt("MoneyNovo"), 200);
}

TEST(KeyValueFile, KilledAtAnyMomentItHoldsOneWholeSave) {
  TempFolder folder;
  std::string path = folder.Path() + "/settings.db";
  int saves = 0;
  for (int round = 0; round < 30 || saves == 0; ++round) {
    pid_t writer = fork();
    // The child never leaves this loop. Each save raises goods and lowers money by one, so in a
    // whole save the two cancel out.
    if (writer == 0) {
      for (KeyValueFile file(path);; file.Save()) {
        file.Set("goods", file.Get("goods", 0) + 1);
        file.Set("money", file.Get("money", 0) - 1);
      }
    }
    // The delay grows by 0.7 ms a round, which moves the kill to a different moment each time.
    // Rounds go on past 30 until at least one save has been seen.
    usleep(round * 700);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    KeyValueFile file(path);
    // Fewer goods than in the last round would mean that a finished save was lost.
    ASSERT_GE(file.Get("goods", 0), saves);
    saves = file.Get("goods", 0);
    ASSERT_EQ(file.Get("money", 0), -saves);
  }
}

TEST_F(StorageTest, OwnConfigurationOverridesAndAMalformedOneNamesItsFault) {
  std::string path = profile.Path() + "/config.json";
  Files::Write(path, R"({"translationAddress": "http://localhost:9"})");
  Restart();
  EXPECT_EQ(Config::Text("translationAddress"), "http://localhost:9");

  const std::pair<const char*, const char*> cases[] = {
      {R"({"translationAddress": 5})", "config.json: translationAddress: expected a text"},
      {R"({"adress": ""})", "config.json: adress: is not a setting"},
      {"{\n,", "config.json: parse error at line 2"}};
  for (auto [text, complaint] : cases) {
    Files::Write(path, text);
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace korvo
