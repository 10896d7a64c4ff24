// What the options and the shop have done to the game, and what the spawn panel counts.
#include "online/KorvoOnline.h"
#include "platform/core/Text.h"
#include "platform/dynamics/Vehicle.h"
#include "platform/net/Net.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "play/runner/Player.h"
#include "shell/trucks/TruckManager.h"
#include "shell/zones/Spawning.h"

namespace korvo {
namespace {

/// 0 none, 1 hard, 2 soft.
double SunShadows() {
  for (Light* light : Object::FindAll<Light>())
    if (light->kind == Light::Kind::Sun) return static_cast<int>(light->shadows);
  throw PlayFailure("there is no sun");
}

const PlayProbe probes[] = {
    {"truck", [] { return TruckManager::currentTruckIndex; }},
    {"quality", [] { return Graphics::Settings().quality; }},
    {"renderScale", [] { return Graphics::Settings().renderScale; }},
    {"frameCap", [] { return Graphics::Settings().frameCap; }},
    {"shadowDistance", [] { return Graphics::Settings().shadowDistance; }},
    {"postProcessing", [] { return Graphics::Settings().postProcessing; }},
    {"frames", [] { return Time::FrameCount(); }},
    {"triangles", [] { return Graphics::LastFrame().triangles; }},
    {"drawCalls", [] { return Graphics::LastFrame().drawCalls; }},
    {"shadowTriangles", [] { return Graphics::LastFrame().shadowTriangles; }},
    {"sunShadows", SunShadows},
    {"steeringRate", [] { return Ref(Vehicle::Current())->steering.degreesPerSecondLimit; }},
    {"returnsToCentre", [] { return Ref(Vehicle::Current())->steering.returnToCenter; }},
    // Whether the menu's connection object is still about, online or not.
    {"onlineLayer", [] { return KorvoOnline::Instance || NetworkManager::Singleton() ? 1.0 : 0.0; }}};

/// `@tileN`: the players that the spawn tile of area N shows, or -1 while its count is hidden.
double TileCount(int area) {
  for (UISelectSpawn* tile : Object::FindAll<UISelectSpawn>())
    if (tile->spawnID == area)
      return tile->count->Active() ? Text::ParseInt(tile->outCount->text).value_or(-2) : -1;
  throw PlayFailure("no spawn tile is shown for that area");
}

const auto tiles = [] {
  std::vector<PlayProbe> each;
  each.reserve(9);
  for (int area = 0; area < 9; ++area)
    each.emplace_back("tile" + std::to_string(area), [area] { return TileCount(area); });
  return each;
}();

}  // namespace
}  // namespace korvo
