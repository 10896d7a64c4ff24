#include "platform/storage/Faults.h"

namespace korvo::StorageFaults {
namespace {

std::optional<int> writesLeft;

}  // namespace

void FillAfter(std::optional<int> writes) { writesLeft = writes; }

bool Refuse() {
  if (!writesLeft) return false;
  if (*writesLeft == 0) return true;
  --*writesLeft;
  return false;
}

}  // namespace korvo::StorageFaults
