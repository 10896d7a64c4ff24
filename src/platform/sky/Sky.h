// The time of day. It keeps the world's clock, and from that and the weather it steers the sun light (the
// moon's at night) and colours Graphics::Air(). Fog distance and density are left to others. The sky is
// drawn infinitely far away, so its object may stand anywhere.
#pragma once

#include "platform/render/Light.h"

namespace korvo {

struct SkyWeather {
  float fogginess = 0;  ///< 0..1, how grey and flat the light is
  float brightness = 1;
  float cloudCoverage = 0.4f, cloudSharpness = 0.5f;  ///< 0..1
};

class Sky : public Component {
 public:
  static constexpr double kSpeed = 12;  ///< seconds of its clock to a second of play

  /// The sky of the loaded world; null without one.
  static Sky* Instance();

  /// Turned and coloured every frame; its shadows are left alone. One is made when none is given.
  Ref<Light> light;
  bool progressTime = true;
  SkyWeather weather;
  int cloudQuality = 1;  ///< 0..2; anything else counts as the nearest
  /// The whole hour changed, by running or by SetHour, but not by SetDateTime.
  Event<> onHour;

  DateTime Now() const;
  /// Sets the clock without raising onHour.
  void SetDateTime(DateTime moment);
  /// 0 <= hour < 24.
  float Hour() const;
  /// Keeps the date; an hour outside 0..24 wraps.
  void SetHour(float hour);
  /// The sun is below the horizon.
  bool IsNight() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDestroy() override;

 private:
  void MoveTo(double newSeconds);
  void Paint();

  DateTime date = DateTime::Of(2021, 6, 15);  ///< its midnight
  double seconds = 12 * 3600;                 ///< since then
};

}  // namespace korvo
