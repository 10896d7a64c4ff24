// The backup store: a second settings file in the folder that the setting "cloudFolder" names, which may
// be one that the player keeps synchronised. It is unavailable when that folder cannot be written.
#pragma once

#include <optional>
#include <string>

#include "platform/storage/KeyValueFile.h"

namespace korvo {

/// One visit to the backup, which is read when this is made.
class Cloud {
 public:
  Cloud();

  bool Available() const { return file && file->Problem().empty(); }
  std::optional<int> GetInt(const std::string& key) const;
  void SetInt(const std::string& key, int value);
  /// Whether what was set has reached the backup.
  bool Synchronise() { return Available() && file->Save(); }

 private:
  std::optional<KeyValueFile> file;
};

}  // namespace korvo
