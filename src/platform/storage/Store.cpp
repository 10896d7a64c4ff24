#include "platform/storage/Store.h"

#include "platform/core/Log.h"
#include "platform/storage/KeyValueFile.h"

namespace korvo::Store {
namespace {

std::optional<KeyValueFile> file;
std::string filePath;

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
  if (file.value().Save()) return true;
  Log::Error("Progress could not be saved to {}: {}", filePath, file->Problem());
  return false;
}

std::optional<std::string> Describe(const std::string& key) {
  const KeyValueFile::Value* value = file.value().Find(key);
  if (!value) return {};
  return std::visit([](const auto& typed) { return fmt::format("{}", typed); }, *value);
}

void Open(const std::string& path) { file.emplace(filePath = path); }

void Close() {
  Save();
  file.reset();
}

}  // namespace korvo::Store
