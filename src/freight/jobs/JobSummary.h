// A job in three lines of rich text, for the status line and the saved-job panel.
#pragma once

#include "freight/JJFrete.h"

namespace korvo {

std::string JobSummary(const Frete& job, float multiplicadorKm);

}  // namespace korvo
