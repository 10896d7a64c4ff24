// The hour and the weather, in the scene "Game", in the zones and on the truck.
#pragma once

namespace korvo {

struct BuiltTruck;
struct BuiltZone;
struct GameScene;

/// After the pause screen, and whatever the sky is to follow.
void BuildWeather(GameScene& scene);
void WireDayAndNight(const BuiltZone& zone);
void WireRain(const BuiltTruck& truck);

}  // namespace korvo
