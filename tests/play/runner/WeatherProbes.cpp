// The hour, the weather and the street lamps.
#include "platform/render/Graphics.h"
#include "platform/render/Particles.h"
#include "play/runner/Player.h"
#include "world/time/WorldLight.h"
#include "world/weather/RainTruck.h"
#include "world/weather/WeatherManager.h"

namespace korvo {
namespace {

template <class T>
T& The() {
  return *Ref(Object::FindFirst<T>());
}

const PlayProbe probes[] = {
    {"fogDensity", [] { return Graphics::Air().fogDensity; }},
    {"weatherPhase", [] { return static_cast<int>(The<WeatherManager>().State()); }},
    {"wetness", [] { return The<WeatherManager>().roadReflection; }},
    {"wheelSpray", [] { return The<RainTruck>().particles.front()->Particles().size(); }},
    {"drops",
     [] {
       return The<RainTruck>().Glass->Active() ? The<RainTruck>().rainDrop->GetFloat("_NivelDaChuva") : 0;
     }},
    {"streetLamps", [] {
       return std::ranges::count_if(The<WorldLight>().lights,
                                    [](Light* lamp) { return lamp->Live() && lamp->intensity > 300; });
     }}};

}  // namespace
}  // namespace korvo
