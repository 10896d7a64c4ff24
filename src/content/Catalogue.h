// The shared assets that describe the player and what the player can own.
#pragma once

namespace korvo {

void InstallCatalogue();

}  // namespace korvo
