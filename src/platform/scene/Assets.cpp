/*
 * Keeps every asset in one list of path entries, scanned in order by each lookup, so a pointer
 * handed out lasts only while an entry or another owner holds the asset.
 */
#include "platform/scene/Assets.h"

#include <algorithm>

namespace korvo::Assets {
namespace {

struct Entry {
  std::string path;
  std::shared_ptr<Asset> asset;
};

std::vector<Entry> entries;

}  // namespace

void Add(const std::string& path, std::shared_ptr<Asset> asset) {
  // "TruckData/Data" gives "Data"; without a slash, npos + 1 wraps to 0 and the whole path becomes
  // the name.
  if (asset->name.empty()) asset->name = path.substr(path.rfind('/') + 1);
  std::erase_if(entries, [&](const Entry& entry) { return entry.path == path; });
  entries.push_back({path, std::move(asset)});
}

Asset* Find(const std::string& path) {
  auto found = std::ranges::find(entries, path, &Entry::path);
  return found == entries.end() ? nullptr : found->asset.get();
}

std::vector<Asset*> FindAll(const std::string& folder) {
  // The closing slash keeps the folder "Truck" from matching "TruckData/Data".
  std::string prefix = folder.ends_with('/') ? folder : folder + "/";
  std::vector<Asset*> found;
  for (const Entry& entry : entries)
    if (entry.path.starts_with(prefix)) found.push_back(entry.asset.get());
  return found;
}

void Clear() { entries.clear(); }

}  // namespace korvo::Assets
