/*
 * Reads and writes integers in a backup file, if the folder for it can be made and written;
 * otherwise reads give nothing and writes are dropped.
 */
#include "platform/services/Cloud.h"

#include <unistd.h>

#include <filesystem>

#include "platform/storage/Config.h"
#include "platform/storage/Files.h"

namespace korvo {

Cloud::Cloud() {
  // An absolute setting replaces the data folder.
  auto folder = std::filesystem::path(Files::DataFolder()) / Config::Text("cloudFolder");
  if (Files::MakeFolder(folder) && access(folder.c_str(), W_OK) == 0) file.emplace(folder / "backup.db");
}

std::optional<int> Cloud::GetInt(const std::string& key) const {
  // A missing key and a value of another type both give nothing.
  const int* value = file ? std::get_if<int>(file->Find(key)) : nullptr;
  return value ? std::optional(*value) : std::nullopt;
}

void Cloud::SetInt(const std::string& key, int value) {
  if (file) file->Set(key, value);
}

}  // namespace korvo
