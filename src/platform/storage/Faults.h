// Storage that fails on purpose, so that tests can show what a player meets on a full disk.
#pragma once

#include <optional>

namespace korvo::StorageFaults {

/// After so many more writes, every write to the player's files fails as on a full disk; empty for none.
void FillAfter(std::optional<int> writes);
/// Asked by each write: whether it must fail.
bool Refuse();

}  // namespace korvo::StorageFaults
