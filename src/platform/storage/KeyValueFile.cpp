#include "platform/storage/KeyValueFile.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/storage/Faults.h"
#include "platform/storage/Files.h"

namespace korvo {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, &sqlite3_finalize};
}

int Execute(sqlite3* database, const char* sql) {
  return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

void Bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, float value) { sqlite3_bind_double(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// The file is not a database, or not ours. A locked or read-only one is sound and must stay.
bool IsDamage(int result) {
  return result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
}

/// The folder takes no new file, or the disk no more bytes: a sound file can still be read.
bool IsUnwritable(int result) {
  int primary = result & 0xff;
  return primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_READONLY ||
         primary == SQLITE_FULL || primary == SQLITE_PERM;
}

/// A file name as an SQLite URI with `query`, every byte that could be taken for syntax escaped.
std::string FileUri(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (unsigned char byte : path) {
    if (std::isalnum(byte) ||
        std::string_view("/-._~").find(static_cast<char>(byte)) != std::string_view::npos)
      uri += static_cast<char>(byte);
    else
      uri += fmt::format("%{:02X}", byte);
  }
  return uri + "?" + query;
}

}  // namespace

KeyValueFile::KeyValueFile(std::string filePath) : path(std::move(filePath)) {
  int result = Connect();
  if (result == SQLITE_OK) result = ReadAll();
  if (result == SQLITE_OK) return;

  problem = sqlite3_errstr(result);
  values.clear();
  database.reset();
  // A sound file that cannot be written to, in a read-only folder or on a full disk: the player still
  // sees their progress, and nothing is saved over it or moved.
  if (IsUnwritable(result) && Files::Exists(path) && ReadOnly()) return;
  if (IsDamage(result) || (result == SQLITE_CANTOPEN && Files::Exists(path))) MoveAside();
}

void KeyValueFile::MoveAside() {
  std::string aside = path + ".unreadable";
  for (int number = 2; Files::Exists(aside); ++number) aside = fmt::format("{}.unreadable-{}", path, number);
  if (!Files::Move(path, aside)) return;
  Files::Move(path + "-wal", aside + "-wal");
  Log::Warning("{} could not be read ({}); it was kept as {}", path, problem, aside);
  if (Connect() == SQLITE_OK)
    problem.clear();
  else
    database.reset();
}

bool KeyValueFile::ReadOnly() {
  // The write-ahead log needs its shared memory beside the file even to be read. Where that cannot be
  // made, the file alone is whole only while the log holds nothing: never read past a saved change.
  for (auto [query, fileAlone] : {std::pair("mode=ro", false), {"immutable=1", true}}) {
    if (fileAlone && Files::Size(path + "-wal").value_or(0) > 0) break;
    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(FileUri(path, query).c_str(), &opened,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, StorageFaults::FaultyDisk());
    database.reset(opened, &sqlite3_close);
    if (result == SQLITE_OK) {
      sqlite3_busy_timeout(opened, 2000);
      result = ReadAll();
    }
    database.reset();  // so that no save is tried
    if (result == SQLITE_OK) return true;
    values.clear();
  }
  return false;
}

int KeyValueFile::Connect() {
  sqlite3* opened = nullptr;
  int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                               StorageFaults::FaultyDisk());
  database.reset(opened, &sqlite3_close);
  if (result != SQLITE_OK) return result;
  sqlite3_busy_timeout(opened, 2000);
  result = Execute(opened, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
  // With a write-ahead log a save does not stall the frame on the disk, and is still all or nothing.
  if (result == SQLITE_OK) Execute(opened, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  return result;
}

int KeyValueFile::ReadAll() {
  Statement rows = Prepare(database.get(), "SELECT key, value FROM settings");
  if (!rows) return sqlite3_errcode(database.get());
  int result;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::string key = ColumnText(rows.get(), 0);
    int type = sqlite3_column_type(rows.get(), 1);
    if (type == SQLITE_TEXT) {
      values[key] = ColumnText(rows.get(), 1);
      continue;
    }
    double number = sqlite3_column_double(rows.get(), 1);
    if (type == SQLITE_INTEGER) values[key] = TruncateToInt(number);
    if (type == SQLITE_FLOAT && std::isfinite(static_cast<float>(number)))
      values[key] = static_cast<float>(number);
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

const KeyValueFile::Value* KeyValueFile::Find(const std::string& key) const {
  auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

void KeyValueFile::Set(const std::string& key, Value value) {
  if (const Value* old = Find(key); old && *old == value) return;
  values[key] = std::move(value);
  changed.insert(key);
}

void KeyValueFile::Delete(const std::string& key) {
  if (values.erase(key)) changed.insert(key);
}

int KeyValueFile::WriteChanges() {
  Statement put = Prepare(database.get(), "INSERT OR REPLACE INTO settings VALUES(?, ?)");
  Statement remove = Prepare(database.get(), "DELETE FROM settings WHERE key = ?");
  if (!put || !remove) return SQLITE_ERROR;
  for (const std::string& key : changed) {
    const Value* value = Find(key);
    sqlite3_stmt* statement = value ? put.get() : remove.get();
    Bind(statement, 1, key);
    if (value) std::visit([&](const auto& typed) { Bind(statement, 2, typed); }, *value);
    sqlite3_step(statement);
    if (int result = sqlite3_reset(statement); result != SQLITE_OK) return result;
  }
  return SQLITE_OK;
}

bool KeyValueFile::Save() {
  if (changed.empty()) return true;
  if (!database) return false;
  int result = StorageFaults::Refuse() ? SQLITE_FULL : Execute(database.get(), "BEGIN IMMEDIATE");
  if (result == SQLITE_OK) result = WriteChanges();
  if (result == SQLITE_OK) result = Execute(database.get(), "COMMIT");
  if (result == SQLITE_OK) {
    changed.clear();
    problem.clear();
    return true;
  }
  problem = sqlite3_errstr(result);
  Execute(database.get(), "ROLLBACK");
  return false;
}

}  // namespace korvo
