// The numbers under which the world's one-of-a-kind objects can be found (see ToFind).
#pragma once

#include <cstdint>

namespace korvo::SceneIds {

constexpr uint16_t kWeather = 1;      ///< the object with the WeatherManager
constexpr uint16_t kWorldCamera = 2;  ///< the driving camera's rig

}  // namespace korvo::SceneIds
