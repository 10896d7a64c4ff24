// The player's files. Nothing here throws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvo::Files {

/// Where the store and everything else of this profile lives.
const std::string& DataFolder();
/// The user's pictures; inside the data folder when that was chosen with --data-dir.
std::string PicturesFolder();

bool Exists(const std::string& path);
std::optional<uint64_t> Size(const std::string& path);
/// At most the first `limit` bytes.
std::optional<std::string> Read(const std::string& path, size_t limit = SIZE_MAX);
/// All or nothing; makes the folders above it.
bool Write(const std::string& path, std::string_view bytes);
bool Copy(const std::string& from, const std::string& to);
bool Move(const std::string& from, const std::string& to);
bool Delete(const std::string& path);
bool MakeFolder(const std::string& path);

/// For the engine; empty for the user's own folder.
void UseDataFolder(const std::string& folder);

}  // namespace korvo::Files
