/*
 * Turns the state of the weather into effects on the truck, step by step. The rain's intensity
 * drives the glass and the sound inside, while the wetness of the road drives the spray, which can
 * therefore go on after the rain has ended.
 */
#include "world/weather/RainTruck.h"

#include "platform/audio/AudioSource.h"
#include "platform/dynamics/Surfaces.h"
#include "platform/render/Particles.h"
#include "platform/scene/ToFind.h"
#include "platform/sky/RainEffect.h"
#include "shell/SceneIds.h"
#include "world/weather/WeatherManager.h"

namespace korvo {

void RainTruck::OnStart() {
  rb = Get<Body>();
  if (Object* weather = ToFind::GetSceneObject(SceneIds::kWeather))
    weatherManager = weather->Get<WeatherManager>();
  CleanGlass(1);
  for (const auto& spray : particles) spray->Owner().SetActive(false);
}

void RainTruck::OnStep() {
  if (!weatherManager) return;
  float intensity = weatherManager->rainParticle->intensity;
  Glass->SetActive(intensity > 0.2f);
  rainInside->volume = intensity;
  // The glass also switches the sound, so at 0.2 or less it is silent. Play is called only when
  // stopped, to avoid restarting the sound at each step.
  if (!Glass->ActiveSelf())
    rainInside->Stop();
  else if (!rainInside->IsPlaying())
    rainInside->Play();

  bool itsRaining = weatherManager->roadReflection > 0.5f && SurfacePreset::Shared().emitParticles;
  for (const auto& spray : particles) {
    spray->settings.rate = Length(rb->Velocity()) * emissionMultiplier;
    spray->Owner().SetActive(itsRaining);
    itsRaining ? spray->Play() : spray->Stop();
  }
}

}  // namespace korvo
