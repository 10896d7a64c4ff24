/*
 * Runs the weather as a cycle of phases, from a clear sky through clouds and rain and back. In
 * each step RunPhase does the phase's work and tells whether it is over, and EnterNextPhase sets
 * up the one that follows. SetSkyCloudy only sets targets; MoveSky brings sky and fog towards
 * them, and the cloud phases wait for that. SetRain also wets the road materials, from which
 * roadReflection is read back for the surfaces and other users.
 */
#include "world/weather/WeatherManager.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/dynamics/Surfaces.h"
#include "platform/render/Graphics.h"
#include "platform/sky/RainEffect.h"

namespace korvo {
namespace {

constexpr char kWetness[] = "_Rain_Reflection";
// Indexed by the value of the state, so the order has to match WeatherState.
constexpr const char* kPhaseNames[] = {"Clear",   "CloudsForming", "WaitingRain",     "RainStarting",
                                       "Raining", "RainStopping",  "CloudyAfterRain", "CloudsClearing"};

}  // namespace

using enum WeatherState;

void WeatherManager::OnCreate() {
  targetSky = normalSky = sky->weather;
  targetSkyFog = normalSkyFog = Graphics::Air().fogEnd;
  BeginDrySpell();
  DryAtOnce();
}

void WeatherManager::OnStep() {
  if (!weatherEnabled) return;
  stateTimer += Time::kStep;
  if (RunPhase()) EnterNextPhase();
  // A stop asked for before full rain skips ahead, and the rain fades from whatever intensity it
  // has reached. The range test relies on the order of the states.
  if (state >= CloudsForming && state <= RainStarting && std::exchange(stopRain, false))
    ChangeState(RainStopping);

  if (!RoadMaterials.empty()) roadReflection = RoadMaterials.back()->GetFloat(kWetness);
  SurfacePreset::Shared().itsRaining = roadReflection > 0.1f;
  // Takes off about 5% of the remaining wetness a second, so half is gone in some 14 s. The
  // threshold ends this, since such a fade never quite reaches zero.
  if (rainParticle->intensity == 0 && roadReflection > 1e-4f) MoveWetness(0, Time::kStep * 0.05f);
  MoveSky(skyTransitionSpeed * Time::kStep, fogTransitionSpeed * Time::kStep);
}

// Interval and duration are in minutes, the two delays in seconds: a rainDuration of 2 lasts 120
// s. A request to start or stop is used up when it is read.
bool WeatherManager::RunPhase() {
  switch (state) {
    case Clear:
      return std::exchange(startRain, false) || stateTimer >= rainInterval * 60;
    case WaitingRain:
      return stateTimer >= rainStartDelay;
    case Raining:
      return std::exchange(stopRain, false) || stateTimer >= rainDuration * 60;
    case CloudyAfterRain:
      return stateTimer >= clearDelay;
    case CloudsForming:
    case CloudsClearing:
      return SkyReachedTargets();
    case RainStarting:
    case RainStopping:
      break;
  }
  float wanted = state == RainStarting ? rainIntensity : 0;
  SetRain(MoveTowards(currentIntensity, wanted, rainFadeSpeed * Time::kStep));
  // Exact comparison works because MoveTowards lands on its goal instead of passing it.
  return currentIntensity == wanted;
}

void WeatherManager::EnterNextPhase() {
  if (state == CloudsClearing) return BeginDrySpell();
  // Tests the phase being left, so it has to come before ChangeState: leaving Clear brings the
  // clouds, leaving CloudyAfterRain sends them away.
  if (state == Clear || state == CloudyAfterRain) SetSkyCloudy(state == Clear);
  if (state == WaitingRain) rainParticle->Owner().SetActive(true);
  ChangeState(static_cast<WeatherState>(static_cast<int>(state) + 1));
}

void WeatherManager::ChangeState(WeatherState next) {
  state = next;
  stateTimer = 0;
}

void WeatherManager::BeginDrySpell() {
  rainInterval = Random::Shared().Range(rainIntervalMin, rainIntervalMax);
  ChangeState(Clear);
}

void WeatherManager::EnableWeather() {
  if (!std::exchange(weatherEnabled, true)) BeginDrySpell();
}

// OnStep does nothing once disabled, so rain, sky and road are reset here at once instead of
// fading.
void WeatherManager::DisableWeather() {
  weatherEnabled = false;
  SetRain(0);
  rainParticle->Owner().SetActive(false);
  SetSkyCloudy(false);
  SnapSkyToTargets();
  DryAtOnce();
  ChangeState(Clear);
}

void WeatherManager::SetSkyCloudy(bool cloudy) {
  targetSky = cloudy
                  ? SkyWeather{rainSkyFogginess, rainSkyBrightness, rainCloudsCoverage, rainCloudsSharpness}
                  : normalSky;
  targetSkyFog = normalSkyFog - (cloudy ? fogDistanceEffect : 0);
}

void WeatherManager::MoveSky(float step, float fogStep) {
  for (auto value : {&SkyWeather::fogginess, &SkyWeather::brightness, &SkyWeather::cloudCoverage,
                     &SkyWeather::cloudSharpness})
    sky->weather.*value = MoveTowards(sky->weather.*value, targetSky.*value, step);
  Graphics::Air().fogEnd = MoveTowards(Graphics::Air().fogEnd, std::max(targetSkyFog, 0.4f), fogStep);
}

// Fog distance and cloud sharpness are not compared and may still be moving when the phase ends.
bool WeatherManager::SkyReachedTargets() const {
  const SkyWeather& now = sky->weather;
  return Approximately(now.cloudCoverage, targetSky.cloudCoverage) &&
         Approximately(now.fogginess, targetSky.fogginess) &&
         Approximately(now.brightness, targetSky.brightness);
}

void WeatherManager::SetRain(float value) {
  rainParticle->intensity = currentIntensity = value;
  MoveWetness(2 * value, Time::kStep * 0.1f);
}

void WeatherManager::MoveWetness(float towards, float share) {
  for (const MaterialPtr& road : RoadMaterials)
    road->Set(kWetness, Lerp(road->GetFloat(kWetness), towards, share));
}

void WeatherManager::DryAtOnce() {
  MoveWetness(0, 1);
  // Set by hand, since OnStep may be disabled and would not read it back from the material.
  roadReflection = 0;
  SurfacePreset::Shared().itsRaining = false;
}

void WeatherManager::DebugNextPhase() {
  // Completes the gradual work of the current phase first, so that the next one starts as it would
  // in the normal cycle.
  if (state == CloudsForming || state == CloudsClearing) SnapSkyToTargets();
  if (state == RainStarting || state == RainStopping) SetRain(state == RainStarting ? rainIntensity : 0);
  EnterNextPhase();
  LogPhase();
}

void WeatherManager::DebugJumpToRaining() {
  SetSkyCloudy(true);
  SnapSkyToTargets();
  // The jump passes over the end of WaitingRain, where the rain is normally switched on.
  rainParticle->Owner().SetActive(true);
  SetRain(rainIntensity);
  ChangeState(Raining);
  LogPhase();
}

void WeatherManager::DebugJumpToClear() {
  SetRain(0);
  SetSkyCloudy(false);
  SnapSkyToTargets();
  BeginDrySpell();
  LogPhase();
}

void WeatherManager::LogPhase() const {
  Log::Info("[WeatherManager] Fase atual: {}", kPhaseNames[static_cast<int>(state)]);
}

}  // namespace korvo
