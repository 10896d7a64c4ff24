// Shared, mutable data that lives as long as the game and is found by path, such as "TruckData/Data".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace korvo {

class Asset : public Living {
 public:
  std::string name;  ///< the last part of the path it was first added under
};

namespace Assets {

/// One asset may be added under several paths.
void Add(const std::string& path, std::shared_ptr<Asset> asset);
Asset* Find(const std::string& path);
/// Everything in the folder and its sub-folders, in the order added.
std::vector<Asset*> FindAll(const std::string& folder);
void Clear();

template <class T, class... Args>
T& Create(const std::string& path, Args&&... args) {
  auto asset = std::make_shared<T>(std::forward<Args>(args)...);
  Add(path, asset);
  return *asset;
}

/// Null when the path holds nothing, or another type.
template <class T>
T* Load(const std::string& path) {
  return dynamic_cast<T*>(Find(path));
}

template <class T>
std::vector<T*> LoadAll(const std::string& folder) {
  std::vector<T*> found;
  for (Asset* asset : FindAll(folder))
    if (auto* typed = dynamic_cast<T*>(asset)) found.push_back(typed);
  return found;
}

}  // namespace Assets
}  // namespace korvo
