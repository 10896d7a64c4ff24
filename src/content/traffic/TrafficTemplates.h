// The vehicles of the traffic, ready to drive.
#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace korvo {

/// The commoner kinds are listed more than once.
std::vector<Template> TrafficTemplates();

}  // namespace korvo
