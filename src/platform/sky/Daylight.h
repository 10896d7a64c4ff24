// How the sky looks, and how it lights the world, at an hour of the day and in a weather.
#pragma once

#include "platform/render/Graphics.h"

namespace korvo {

struct SkyWeather;

struct Daylight {
  Atmosphere air;
  Vec3 toLight = kUp;  ///< the sun by day, the moon by night
  Color lightColor;
  float lightIntensity = 1;
};

/// The sun rises in the east (+X) at 6:00 and sets at 18:30.
Vec3 TowardsSun(float hour);
Daylight DaylightAt(float hour, const SkyWeather& weather);
/// Gives `air` the daylight's sky and colours; how far one can see stays as it was.
void PaintAir(const Daylight& daylight, Atmosphere& air);

}  // namespace korvo
