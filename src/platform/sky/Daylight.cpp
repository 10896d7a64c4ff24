/*
 * Works out the sky's colours and the one directional light for an hour and a weather. ClearSky
 * blends the two table rows around the hour and places sun, moon and stars; AddWeather then greys
 * and dims that result in place, so it has to run second. PaintAir copies the outcome into a live
 * Atmosphere. Nothing is kept between calls, so equal input gives equal light.
 */
#include "platform/sky/Daylight.h"

#include "platform/sky/Sky.h"

namespace korvo {
namespace {

constexpr float kSunrise = 6, kSunset = 18.5f;  ///< h
constexpr float kPathTilt = 28;                 ///< degrees north of overhead, so noon has shadows too
constexpr float kLowestLight = 0.14f;           ///< sine of the elevation; lower, shadows would have no end
constexpr float kMoonlight = 0.13f;
constexpr Color kMoonColor = Color::Hex(0xB4CBFF);

/// The clear sky's colours at one hour.
struct Key {
  float hour;
  uint32_t zenith, horizon, skyLight, groundLight, cloudLit, cloudShade, glow;
  float glowStrength;
  uint32_t sun;
  float sunIntensity;
};

// clang-format off
constexpr Key kKeys[] = {
  // hour zenith    horizon   sky light ground    cloud lit shade     glow            sun
  { 0.0f, 0x060B1E, 0x18243F, 0x39466B, 0x20253A, 0x3A4663, 0x141B30, 0x18243F, 0.00f, 0xFF8A50, 0.00f},
  { 4.7f, 0x060B1E, 0x18243F, 0x39466B, 0x20253A, 0x3A4663, 0x141B30, 0x40305A, 0.00f, 0xFF8A50, 0.00f},
  { 5.5f, 0x1B2A58, 0x6A6490, 0x585F88, 0x38344A, 0xA87890, 0x3C3C62, 0xF08A62, 0.65f, 0xFF8A50, 0.00f},
  { 6.0f, 0x3E5C9C, 0xDCAEA4, 0x8083A4, 0x5C4C50, 0xFFC0A0, 0x807498, 0xFFB46A, 0.95f, 0xFF9A5A, 0.45f},
  { 6.8f, 0x4A7CC4, 0xEAD6C0, 0x8A98B4, 0x70604F, 0xFFECD2, 0xA8A8C0, 0xFFDCA0, 0.65f, 0xFFD29C, 0.95f},
  { 8.5f, 0x3C7CD2, 0xCDE2F0, 0x8E9FB8, 0x786856, 0xFFFCF5, 0xB2C0D6, 0xFFF0D0, 0.35f, 0xFFF0D8, 1.00f},
  {12.2f, 0x3478D4, 0xC8E1F3, 0x90A2BA, 0x7C6C58, 0xFFFFFC, 0xB4C4DA, 0xFFF8E6, 0.30f, 0xFFF6E4, 1.00f},
  {16.0f, 0x3A78CC, 0xD2E0E8, 0x8E9DB4, 0x7C6852, 0xFFFAEE, 0xB2BCD0, 0xFFECC4, 0.38f, 0xFFECCC, 1.00f},
  {17.5f, 0x4470B6, 0xF0D2A8, 0x8A90AC, 0x785C46, 0xFFE4B8, 0xA49CB0, 0xFFCE80, 0.75f, 0xFFC886, 1.05f},
  {18.2f, 0x3C5498, 0xEEA87E, 0x827C9E, 0x664A42, 0xFFB27C, 0x866A8C, 0xFFA040, 1.00f, 0xFF9650, 0.85f},
  {18.6f, 0x283874, 0xAE728A, 0x6A648E, 0x483A48, 0xF08474, 0x54466E, 0xFF7238, 0.90f, 0xFF7040, 0.20f},
  {19.0f, 0x131C48, 0x453E6C, 0x484E78, 0x2C2A40, 0x6C5074, 0x262646, 0xB0504C, 0.50f, 0xFF7040, 0.00f},
  {19.7f, 0x060B1E, 0x18243F, 0x39466B, 0x20253A, 0x3A4663, 0x141B30, 0x40305A, 0.00f, 0xFF7040, 0.00f},
  {24.0f, 0x060B1E, 0x18243F, 0x39466B, 0x20253A, 0x3A4663, 0x141B30, 0x18243F, 0.00f, 0xFF7040, 0.00f},
};
// clang-format on

/// A point of the daily circle: 0 rising, 180 setting.
Vec3 OnPath(float degrees) { return AngleAxis(kPathTilt, kRight) * (AngleAxis(degrees, kForward) * kRight); }

/// The moon is up from before dusk until after dawn.
Vec3 TowardsMoon(float hour) {
  // The 11.5 hours from sunset to sunrise map to 6..174 degrees, which puts the moon a little
  // above the horizon at both ends. At midnight 5.5 / 11.5 of the way gives about 86 degrees, near
  // its highest.
  return OnPath(Lerp(6.f, 174.f, Repeat(hour - kSunset, 24) / (24 - kSunset + kSunrise)));
}

// The hour must lie within 0..24, the span of the table.
Daylight ClearSky(float hour) {
  // The search skips the first row, so there is one before the match, and stops short of the last,
  // which is the fallback for hour 24. Hour 7.65 finds the row of 8.5 after that of 6.8, and t is
  // 0.85 / 1.7 = 0.5.
  const Key* next =
      std::find_if(kKeys + 1, std::end(kKeys) - 1, [&](const Key& key) { return key.hour > hour; });
  const Key* last = next - 1;
  float t = InverseLerp(last->hour, next->hour, hour);
  auto blend = [&](uint32_t Key::*color) {
    return Lerp(Color::Hex(last->*color), Color::Hex(next->*color), t);
  };

  Daylight daylight;
  Atmosphere& air = daylight.air;
  air.zenith = blend(&Key::zenith);
  air.horizon = blend(&Key::horizon);
  air.skyLight = blend(&Key::skyLight);
  air.groundLight = blend(&Key::groundLight);
  air.cloudLit = blend(&Key::cloudLit);
  air.cloudShade = blend(&Key::cloudShade);
  // The strength travels as alpha, so the weather can weaken the glow without touching its colour.
  air.sunGlow = blend(&Key::glow).WithAlpha(Lerp(last->glowStrength, next->glowStrength, t));
  air.toSun = TowardsSun(hour);
  air.sunDisc = InverseLerp(-0.06f, 0, air.toSun.y);
  air.toMoon = TowardsMoon(hour);
  air.stars = InverseLerp(-0.1f, -0.3f, air.toSun.y);
  // The moon's light starts from nothing where the sun's has ended, so the change of direction is unseen.
  air.moonDisc = InverseLerp(-0.13f, -0.25f, air.toSun.y);

  // At 19:00 the table's sunlight reaches 0 with the sun's height near -0.12; the moon takes over
  // below -0.13, when there is no sunlight left to lose.
  bool moonlit = air.moonDisc > 0;
  Vec3 toLight = moonlit ? air.toMoon : air.toSun;
  // Only the height is raised, so shadows keep their compass direction, and the discs in the sky
  // keep their true places. At sunrise 0 becomes 0.14, or about 0.139 once normalised.
  daylight.toLight = Normalized(Vec3(toLight.x, std::max(toLight.y, kLowestLight), toLight.z));
  daylight.lightColor = moonlit ? kMoonColor : blend(&Key::sun);
  daylight.lightIntensity =
      moonlit ? kMoonlight * air.moonDisc : Lerp(last->sunIntensity, next->sunIntensity, t);
  return daylight;
}

float Luminance(Color color) { return 0.3f * color.r + 0.55f * color.g + 0.15f * color.b; }

void AddWeather(const SkyWeather& weather, Daylight& daylight) {
  Atmosphere& air = daylight.air;
  air.cloudCoverage = Clamp01(weather.cloudCoverage);
  air.cloudSharpness = Clamp01(weather.cloudSharpness);
  float closed = Smooth(InverseLerp(0.55f, 1, air.cloudCoverage));
  // Cloud and fog combine like two filters. Closed cloud alone gives 0.8, full fog alone 0.7, and
  // both 1 - 0.2 * 0.3 = 0.94, so a little of the clear colour is left.
  float gloom = 1 - (1 - 0.8f * closed) * (1 - 0.7f * Clamp01(weather.fogginess));
  float brightness = Clamp(weather.brightness, 0, 2);

  // Measured before the first dull, which would otherwise change the colours these come from.
  float level = Luminance(air.horizon), ambient = Luminance(air.skyLight);
  // Pulls a colour towards a cool grey by the gloom, then applies the brightness. The tint's own
  // luminance is about 0.99, so it hardly alters the grey's level.
  auto dull = [&](Color& color, float grey) {
    color = Lerp(color, Color{0.94f, 1, 1.07f}.Shaded(grey), gloom).Shaded(brightness);
  };
  dull(air.zenith, level * 0.68f);
  dull(air.horizon, level * 0.8f);
  dull(air.cloudLit, level * 0.86f);
  dull(air.cloudShade, level * 0.56f);
  dull(air.skyLight, ambient * 1.3f);  // the clouds scatter what they take from the sun
  dull(air.groundLight, ambient * 0.7f);
  // Taken after the dulling, so that distant things fade into the same horizon that is drawn.
  air.fogColor = air.horizon;

  float open = 1 - gloom;
  air.sunGlow.a *= open;
  // Closed cloud counts a second time here: at 1 it hides the discs and stars completely, while
  // full fog alone leaves 0.3 of them.
  for (float* disc : {&air.sunDisc, &air.moonDisc, &air.stars}) *disc *= open * (1 - closed);
  daylight.lightIntensity *= open * (1 - closed) * brightness;
}

}  // namespace

Vec3 TowardsSun(float hour) {
  constexpr float kDayLength = kSunset - kSunrise;
  float since = Repeat(hour - kSunrise, 24);
  // Day has 12.5 hours for its half circle and night 11.5 for the other. Hour 12.25 gives 90
  // degrees, the top; midnight gives 180 + 180 * 5.5 / 11.5, about 266.
  return OnPath(since < kDayLength ? 180 * since / kDayLength
                                   : 180 + 180 * (since - kDayLength) / (24 - kDayLength));
}

Daylight DaylightAt(float hour, const SkyWeather& weather) {
  Daylight daylight = ClearSky(hour);
  AddWeather(weather, daylight);
  return daylight;
}

// The whole struct is assigned, so a field that others own must be put back here, as these four
// are.
void PaintAir(const Daylight& daylight, Atmosphere& air) {
  Atmosphere painted = daylight.air;
  painted.fog = air.fog;
  painted.fogStart = air.fogStart;
  painted.fogEnd = air.fogEnd;
  painted.fogDensity = air.fogDensity;
  air = painted;
}

}  // namespace korvo
