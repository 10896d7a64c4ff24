/*
 * Applies the hour reported by Sky to material opacity, fog density and ambient loops. Opacity and
 * fog are updated on each frame, while the sounds are checked at the start and then by a
 * five-second timer. The components share no state, and their updates do nothing while there is no
 * Sky.
 */
#include "world/time/HourlyScenery.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/sky/Sky.h"

namespace korvo {
namespace {

// A source that already holds the clip is skipped, so its loop is not restarted. A null clip
// leaves the sources on what they had.
void SwapClips(const std::vector<Ref<AudioSource>>& sources, const ClipPtr& clip) {
  for (AudioSource* source : sources) {
    if (!source || !clip || source->clip == clip) continue;
    source->clip = clip;
    source->loop = true;
    source->Play();
  }
}

}  // namespace

void AlphaMaterialPorHora::OnStart() {
  for (const MaterialPtr& material : materiais)
    if (material && (material->Has("_BaseColor") || material->Has("_Color")))
      materiaisValidos.push_back({material, material->Has("_BaseColor") ? "_BaseColor" : "_Color"});
  if (materiaisValidos.empty()) SetEnabled(false);
}

float AlphaMaterialPorHora::OpacityAt(float hour) const {
  // The floor of 0.1 hour keeps a zero transition from dividing by zero. With the defaults, hour 3
  // gives (3 - 6) / 1.5 = -2, so the blend relies on Smooth staying within 0..1.
  float span = std::max(duracaoDaTransicao, 0.1f);
  float daylight =
      hour < inicioDaNoite ? Smooth((hour - inicioDoDia) / span) : 1 - Smooth((hour - inicioDaNoite) / span);
  return Lerp(alphaNoite / 255.f, alphaDia / 255.f, daylight);
}

void AlphaMaterialPorHora::OnFrame() {
  if (!Sky::Instance()) return;
  float opacity = OpacityAt(Sky::Instance()->Hour());
  for (const auto& [material, property] : materiaisValidos)
    if (Color colour = material->GetColor(property); colour.a != opacity)
      material->Set(property, colour.WithAlpha(opacity));
}

void FogMorning::OnStart() {
  Graphics::Air().fog = true;
  Graphics::Air().fogDensity = baseFogDensity;
}

void FogMorning::OnFrame() {
  if (!Sky::Instance()) return;
  float hour = Sky::Instance()->Hour();
  float target = baseFogDensity + (hour >= morningStartHour && hour <= morningEndHour ? morningExtra : 0);
  float& density = Graphics::Air().fogDensity;
  // Closes a share of the remaining gap: at 0.5 per second, a frame of 0.02 s covers 1% of it.
  density = Lerp(density, target, Time::Delta() * smoothSpeed);
}

void AmbientSounds::OnStart() {
  if (!Sky::Instance() || !Camera::Main()) {
    Log::Warning("{} não encontrado na cena.", Sky::Instance() ? "Ouvinte de áudio" : "Céu");
    return SetEnabled(false);
  }
  Check();
  Every(5, 5, [this] { Check(); });
}

void AmbientSounds::Check() {
  if (!Sky::Instance() || !Camera::Main()) return;
  float hour = Sky::Instance()->Hour();
  // The exchange stores the new period and yields the old one, so clips are swapped at a change
  // and not on each check. isNight starts false, so a start by day swaps nothing.
  if (bool night = hour < 6 || hour >= 19; std::exchange(isNight, night) != night) {
    SwapClips(sourcesCity, night ? clipNightCity : clipDayCity);
    SwapClips(sourcesCamp, night ? clipNightCamp : clipDayCamp);
    SwapClips(sourcesHighway, night ? clipNightHighway : clipDayHighway);
  }
  Vec3 listener = Camera::Main()->Owner().Position();
  for (const auto* sources : {&sourcesCity, &sourcesCamp, &sourcesHighway}) {
    for (AudioSource* source : *sources) {
      if (!source) continue;
      source->SetEnabled(Distance(source->Owner().Position(), listener) <= maxDistance);
      if (!source->IsPlaying()) source->Play();
    }
  }
}

}  // namespace korvo
