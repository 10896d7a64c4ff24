// The rain as the truck has it: drops on the windscreen, drumming on the roof, and spray behind the wheels.
#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace korvo {

class AudioSource;
class Body;
class ParticleEmitter;
class WeatherManager;

class RainTruck : public Component {
 public:
  std::vector<Ref<ParticleEmitter>> particles;
  float emissionMultiplier = 1;  ///< particles a second for each m/s
  Ref<Object> Glass;
  MaterialPtr rainDrop;
  Ref<AudioSource> rainInside;

  /// The share of the drops that stay on the glass.
  void CleanGlass(float level) { rainDrop->Set("_NivelDaChuva", level); }

 protected:
  void OnStart() override;
  void OnStep() override;

 private:
  Ref<Body> rb;
  Ref<WeatherManager> weatherManager;
};

}  // namespace korvo
