// What the options and the shop have done to the game.
#include "platform/dynamics/Vehicle.h"
#include "platform/render/Graphics.h"
#include "play/runner/Player.h"
#include "shell/trucks/TruckManager.h"

namespace korvo {
namespace {

const PlayProbe probes[] = {
    {"truck", [] { return TruckManager::currentTruckIndex; }},
    {"quality", [] { return Graphics::Settings().quality; }},
    {"renderScale", [] { return Graphics::Settings().renderScale; }},
    {"frameCap", [] { return Graphics::Settings().frameCap; }},
    {"shadowDistance", [] { return Graphics::Settings().shadowDistance; }},
    {"frames", [] { return Time::FrameCount(); }},
    {"triangles", [] { return Graphics::LastFrame().triangles; }},
    {"steeringRate", [] { return Ref(Vehicle::Current())->steering.degreesPerSecondLimit; }},
    {"returnsToCentre", [] { return Ref(Vehicle::Current())->steering.returnToCenter; }}};

}  // namespace
}  // namespace korvo
