/*
 * Reads and writes the player's files, reporting failure by return value. Write and Copy both go
 * through Replace, which fills a draft beside the target and renames it into place, so a failure
 * leaves the old file as it was. The storage faults are consulted on the way, so tests can make
 * these steps fail.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/storage/Faults.h"

namespace korvo::Files {
namespace {

namespace fs = std::filesystem;

std::string dataFolder;
bool chosenFolder = false;

std::string Environment(const char* name, const std::string& absent) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as absent.
  return value && *value ? value : absent;
}

std::string Home() { return Environment("HOME", "."); }

bool MakeFolderAbove(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  // A bare file name has no folder above it, so there is nothing to make.
  return folder.empty() || MakeFolder(folder);
}

bool WriteDurably(const std::string& path, std::string_view bytes) {
  if (StorageFaults::Refuse()) return false;
  int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return false;
  // One write may take only part of the bytes, so the rest is offered again until none is left or
  // a call makes no progress.
  for (ssize_t written; !bytes.empty() && (written = write(file, bytes.data(), bytes.size())) > 0;)
    bytes.remove_prefix(written);
  // Synced before Replace renames the draft, so the final name does not come to stand for data
  // that never reached the disk.
  bool whole = bytes.empty() && fsync(file) == 0;
  // Close stands first so that it runs even after a failed write; its own error counts too.
  return close(file) == 0 && whole;
}

/// Has `fill` make the file under another name, so that `path` is never seen half written.
template <class Fill>
bool Replace(const std::string& path, Fill fill) {
  // In the same folder as the target, because a rename cannot cross file systems.
  std::string draft = path + ".part";
  if (StorageFaults::ReadOnly()) return false;
  if (MakeFolderAbove(path) && fill(draft) && Move(draft, path)) return true;
  Delete(draft);
  return false;
}

}  // namespace

void UseDataFolder(const std::string& folder) {
  chosenFolder = !folder.empty();
  // The "/korvo" is added only to the default location; a chosen folder is used as given. Making
  // it absolute keeps it valid if the working directory changes.
  dataFolder =
      fs::absolute(chosenFolder ? folder : Environment("XDG_DATA_HOME", Home() + "/.local/share") + "/korvo");
  MakeFolder(dataFolder);
}

const std::string& DataFolder() { return dataFolder; }

std::string PicturesFolder() {
  return chosenFolder ? dataFolder + "/Pictures" : Environment("XDG_PICTURES_DIR", Home() + "/Pictures");
}

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

std::optional<uint64_t> Size(const std::string& path) {
  std::error_code error;
  uint64_t size = fs::file_size(path, error);
  return error ? std::nullopt : std::optional(size);
}

std::optional<std::string> Read(const std::string& path, size_t limit) {
  auto size = Size(path);
  if (!size) return {};
  // A longer file is cut to its first `limit` bytes. If it shrinks before the read, the read comes
  // up short and the result is empty.
  std::string bytes(std::min<uint64_t>(*size, limit), '\0');
  std::ifstream stream(path, std::ios::binary);
  if (!stream.read(bytes.data(), std::ssize(bytes))) return {};
  return bytes;
}

bool Write(const std::string& path, std::string_view bytes) {
  return Replace(path, [&](const std::string& draft) { return WriteDurably(draft, bytes); });
}

bool Copy(const std::string& from, const std::string& to) {
  return Replace(to, [&](const std::string& draft) {
    std::error_code error;
    return fs::copy_file(from, draft, fs::copy_options::overwrite_existing, error);
  });
}

bool Move(const std::string& from, const std::string& to) {
  if (StorageFaults::ReadOnly()) return false;
  std::error_code error;
  // An existing file at the target is replaced in one step, which Replace relies on.
  fs::rename(from, to, error);
  return !error;
}

bool Delete(const std::string& path) {
  if (StorageFaults::ReadOnly()) return false;
  std::error_code error;
  // Also false when there was nothing to delete.
  return fs::remove(path, error);
}

bool MakeFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return !error;
}

}  // namespace korvo::Files
