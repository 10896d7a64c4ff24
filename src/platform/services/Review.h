// Asks the player what they think of the game, in two steps. Its local form is a dialog.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Routine.h"

namespace korvo {

class ReviewFlow {
 public:
  /// Finds out whether a review can be asked for.
  Routine Request();
  /// Shows the dialog and waits until it is closed.
  Routine Launch();
  /// Why the last step failed; empty when it did not.
  const std::string& Error() const { return error; }

 private:
  bool requested = false;
  std::string error;
};

}  // namespace korvo
