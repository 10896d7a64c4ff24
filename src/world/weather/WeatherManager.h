// The endless round of clear sky, gathering clouds, rain and clearing. Every player has their own.
#pragma once

#include "platform/render/Material.h"
#include "platform/sky/Sky.h"

namespace korvo {

class RainEffect;

enum class WeatherState {
  Clear,
  CloudsForming,
  WaitingRain,
  RainStarting,
  Raining,
  RainStopping,
  CloudyAfterRain,
  CloudsClearing
};

class WeatherManager : public Component {
 public:
  Ref<Sky> sky;
  std::vector<MaterialPtr> RoadMaterials;
  Ref<RainEffect> rainParticle;

  float rainIntervalMin = 1, rainIntervalMax = 25, rainDuration = 3;  ///< minutes
  float rainIntensity = 1;
  float rainStartDelay = 30, clearDelay = 30;  ///< s of cloud before and after the rain
  float rainSkyFogginess = 1, rainSkyBrightness = 0.9f, rainCloudsCoverage = 1, rainCloudsSharpness = 0.2f;
  float fogDistanceEffect = 600;                             ///< m by which the fog closes in
  float rainFadeSpeed = 0.02f, skyTransitionSpeed = 0.004f;  ///< 1/s
  float fogTransitionSpeed = 200;                            ///< m/s

  /// Requests, which wait for a phase that can act on them.
  bool startRain = false, stopRain = false;
  /// How wet the road is; it goes well above 1.
  float roadReflection = 0;

  WeatherState State() const { return state; }
  void SetWeatherEnabled(bool on) { on ? EnableWeather() : DisableWeather(); }
  void EnableWeather();
  void DisableWeather();

  // These skip the waiting.
  void DebugNextPhase();
  void DebugJumpToRaining();
  void DebugJumpToClear();

 protected:
  void OnCreate() override;
  void OnStep() override;
  /// The road's materials outlive the world.
  void OnDestroy() override { DryAtOnce(); }

 private:
  /// Does the phase's work for one step, and tells whether it is over.
  bool RunPhase();
  void EnterNextPhase();
  void ChangeState(WeatherState next);
  void BeginDrySpell();
  void LogPhase() const;

  void SetSkyCloudy(bool cloudy);
  void MoveSky(float step, float fogStep);
  void SnapSkyToTargets() { MoveSky(INFINITY, INFINITY); }
  bool SkyReachedTargets() const;
  void SetRain(float value);
  void MoveWetness(float towards, float share);
  void DryAtOnce();

  WeatherState state = WeatherState::Clear;
  bool weatherEnabled = true;
  float rainInterval = 0;  ///< minutes, of this dry spell
  float currentIntensity = 0;
  double stateTimer = 0;  ///< s
  SkyWeather normalSky, targetSky;
  float normalSkyFog = 0, targetSkyFog = 0;  ///< m
};

}  // namespace korvo
