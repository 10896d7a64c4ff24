// What this build of the game knows about itself.
#pragma once

#include <string>

namespace korvo::Build {

std::string Version();
/// The folder of authored data: beside an installed game, otherwise in the source tree.
std::string DataFolder();

}  // namespace korvo::Build
