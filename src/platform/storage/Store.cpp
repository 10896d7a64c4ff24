/*
 * Keeps the player's settings in one process-wide KeyValueFile that free functions read and
 * change. Open must come first: before it, and after Close, file.value() throws. Changes stay in
 * memory until Save, which a living Batch puts off, and the noted problem keeps a lasting trouble
 * from being logged at every save.
 */
#include "platform/storage/Store.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/storage/KeyValueFile.h"

namespace korvo::Store {
namespace {

std::optional<KeyValueFile> file;
std::string filePath, problem;
int batches = 0;
bool savePending = false;

/// Whether the trouble is new.
bool NoteProblem(const std::string& reason) {
  // True only when trouble follows none; another reason while one stands is recorded but returns
  // false.
  return std::exchange(problem, reason).empty() && !reason.empty();
}

}  // namespace

int GetInt(const std::string& key, int absent) { return file.value().Get(key, absent); }
float GetFloat(const std::string& key, float absent) { return file.value().Get(key, absent); }
std::string GetString(const std::string& key, const std::string& absent) {
  return file.value().Get(key, absent);
}
void SetInt(const std::string& key, int value) { file.value().Set(key, value); }
void SetFloat(const std::string& key, float value) { file.value().Set(key, value); }
void SetString(const std::string& key, const std::string& value) { file.value().Set(key, value); }
bool Has(const std::string& key) { return file.value().Find(key) != nullptr; }
void Delete(const std::string& key) { file.value().Delete(key); }

bool Save() {
  if (batches > 0) {
    savePending = true;
    return true;
  }
  savePending = false;
  if (file.value().Save()) {
    // A save with nothing changed succeeds without clearing the file's own problem, so trouble
    // found at opening stays reported.
    if (file->Problem().empty()) NoteProblem({});
    return true;
  }
  // Once for each new trouble: a full disk fails every save until it has room again.
  if (NoteProblem(file->Problem()))
    Log::Error("Progress could not be saved to {}: {}", filePath, file->Problem());
  return false;
}

Batch::Batch() { ++batches; }

Batch::~Batch() {
  // Batches nest: only the end that brings the count to 0 saves, and only if a Save was asked for
  // meanwhile.
  if (--batches == 0 && savePending) Save();
}

const std::string& Problem() { return problem; }

std::optional<std::string> Describe(const std::string& key) {
  const KeyValueFile::Value* value = file.value().Find(key);
  if (!value) return {};
  return std::visit([](const auto& typed) { return fmt::format("{}", typed); }, *value);
}

void Open(const std::string& path) {
  problem.clear();
  batches = 0;
  savePending = false;
  file.emplace(filePath = path);
  if (!file->Problem().empty()) {
    Log::Warning("Progress cannot be kept in {}: {}", filePath, file->Problem());
    // Noted already here, so that the saves that fail afterwards do not log it again.
    NoteProblem(file->Problem());
  }
}

void Close() {
  Save();
  file.reset();
}

}  // namespace korvo::Store
