// Steps the solid world. Objects hold their bodies' true poses during a step and interpolated ones in a
// frame.
#pragma once

#include <memory>

#include "platform/engine/System.h"

namespace korvo {

std::unique_ptr<System> MakePhysicsSystem();

}  // namespace korvo
