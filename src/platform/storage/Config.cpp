/*
 * Holds the settings as text in one map. Load fills it from the game's config.json and then lays
 * the player's own file over it; reading and overriding both go through Slot, which throws for an
 * unknown key.
 */
#include "platform/storage/Config.h"

#include <map>

#include "platform/core/DataFile.h"
#include "platform/storage/Files.h"

namespace korvo::Config {
namespace {

std::map<std::string, std::string> values;

std::string& Slot(const std::string& key) {
  auto found = values.find(key);
  if (found == values.end()) throw DataError("config.json: " + key + ": is missing");
  return found->second;
}

}  // namespace

const std::string& Text(const std::string& key) { return Slot(key); }

void Override(const std::string& key, const std::string& value) { Slot(key) = value; }

void Load() {
  // Loading again also drops earlier overrides.
  values.clear();
  for (const auto& [key, value] : DataNode::Load("config.json").Fields()) values[key] = value.Text();

  std::string own = Files::DataFolder() + "/config.json";
  if (!Files::Exists(own)) return;
  for (const auto& [key, value] : DataNode::LoadFile(own).Fields()) {
    // The first file decides which keys exist, so a misspelt one is reported and not silently
    // ignored.
    if (!values.contains(key)) value.Fail("is not a setting");
    values[key] = value.Text();
  }
}

}  // namespace korvo::Config
