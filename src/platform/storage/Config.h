// Addresses, ad units and the like: data/config.json, overridden by a config.json in the data folder.
#pragma once

#include <string>

namespace korvo::Config {

/// The key must be one of data/config.json.
const std::string& Text(const std::string& key);
/// For tests and scripts.
void Override(const std::string& key, const std::string& value);

/// For the engine. Throws a DataError for a malformed file or an unknown key.
void Load();

}  // namespace korvo::Config
