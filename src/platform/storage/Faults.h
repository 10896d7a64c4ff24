// Storage that fails on purpose, so that tests can show what a player meets on a full disk or in a folder
// mounted read-only.
#pragma once

#include <optional>

namespace korvo::StorageFaults {

/// After so many more writes, every write to the player's files fails as on a full disk; empty for none.
void FillAfter(std::optional<int> writes);
/// Asked by each write: whether it must fail.
bool Refuse();
/// While set, the player's folder takes no new file and no change, as when it is mounted read-only.
void MakeReadOnly(bool readOnly);
bool ReadOnly();

/// The name of the SQLite file system that fails as set above, for a database opened while any fault is
/// set; null while all is well.
const char* FaultyDisk();

}  // namespace korvo::StorageFaults
