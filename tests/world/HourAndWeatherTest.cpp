/*
 * Checks the shared clock, the choice of what the sky follows, the night opacity and the weather
 * cycle against one sky made by the fixture. The clock cases derive the hour from a start time in
 * the past, while the weather test steps simulated time through a whole round and measures each
 * phase.
 */
#include "platform/render/Graphics.h"
#include "platform/sky/RainEffect.h"
#include "support/EngineTest.h"
#include "world/time/ApplyTime.h"
#include "world/time/HourlyScenery.h"
#include "world/time/SkyFollow.h"
#include "world/weather/WeatherManager.h"

namespace korvo {
namespace {

class HourAndWeatherTest : public EngineTest {
 protected:
  Sky& sky = Make<Sky>();
};

TEST_F(HourAndWeatherTest, ARoomsClockRunsTwelveTimesAsFastUnlessItIsFixed) {
  // At twelve times real speed, 300 s make one hour, and 7200 s make a full day, which moves the
  // 15th to the 16th. A start in the future, age -50, adds nothing.
  const std::tuple<int, bool, double, const char*> cases[] = {{18, false, 300, "15 19:00"},
                                                              {18, true, 300, "15 18:00"},
                                                              {23, false, 7200, "16 23:00"},
                                                              {8, false, -50, "15 08:00"}};
  for (auto [hour, locked, age, clock] : cases) {
    ApplyTime::SetTime(hour, locked, DateTime::UtcNow().AddSeconds(-age));
    Make<ApplyTime>().tsky = sky;
    Frames();
    EXPECT_EQ(sky.Now().Format("dd HH:mm"), clock);
    EXPECT_EQ(sky.progressTime, !locked);
  }
}

TEST_F(HourAndWeatherTest, TheSkyIsHandedBackFromCameraToWalkerToTruck) {
  std::vector<Object*> targets;
  for (auto mode : {TargetMode::Vehicle, TargetMode::Player, TargetMode::CameraFly})
    targets.push_back(&Make<SkyTarget>([mode](SkyTarget& target) { target.modo = mode; }).Owner());
  Frames();
  // The targets were made from lowest to highest priority, so switching off the last one hands the
  // sky to the one before it.
  for (int last : {2, 1, 0}) {
    EXPECT_EQ(SkyFollow::Target.Get(), targets[last]);
    targets[last]->SetActive(false);
  }
}

TEST_F(HourAndWeatherTest, OpacityEasesBetweenNightAndDay) {
  // The fade is linear: 6.75 lies halfway between 6 and 7.5, giving (153 + 25) / 2 = 89.
  const std::pair<float, float> cases[] = {{3, 153}, {6, 153},     {6.75f, 89}, {7.5f, 25},
                                           {18, 25}, {19.5f, 153}, {23, 153}};
  for (auto [hour, alpha] : cases)
    EXPECT_NEAR(AlphaMaterialPorHora().OpacityAt(hour) * 255, alpha, 0.01) << hour;
}

TEST_F(HourAndWeatherTest, TheWeatherGoesItsWholeRoundAndAnEarlyStopSkipsTheRain) {
  float dryFog = Graphics::Air().fogEnd;
  auto& weather = Make<WeatherManager>([this](WeatherManager& made) {
    made.sky = sky;
    made.rainIntervalMax = 1;
    made.RoadMaterials = {Material::Make(Shading::Road)};
    made.rainParticle = made.Owner().AddChild("Rain").Add<RainEffect>();
  });
  for (double length : {60, 250, 30, 50, 180, 50, 30, 250}) {
    double began = Time::Now();
    WeatherState phase = weather.State();
    ASSERT_TRUE(RunUntil([&] { return weather.State() != phase; }, 300));
    EXPECT_NEAR(Time::Now() - began, length, 0.5) << static_cast<int>(phase);
  }
  EXPECT_EQ(Graphics::Air().fogEnd, dryFog);
  EXPECT_LT(weather.roadReflection, 0.01f);

  weather.stopRain = true;
  EXPECT_FALSE(RunUntil([&] { return weather.rainParticle->intensity > 0; }, 140));
  weather.DebugJumpToRaining();
  // No frame runs after this, so rain and fog must be cleared within the call itself.
  weather.SetWeatherEnabled(false);
  EXPECT_EQ(weather.rainParticle->intensity, 0);
  EXPECT_EQ(sky.weather.fogginess, 0);
}

}  // namespace
}  // namespace korvo
