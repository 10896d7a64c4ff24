/*
 * Checks the sky's clock, hour events and lighting by running simulated time or setting the hour,
 * then the daylight curve on its own. The clock tests share a counter that the fixture hooks to
 * the hour event, while the lighting test reads the global atmosphere the sky writes to.
 */
#include "platform/sky/Sky.h"

#include "platform/sky/Daylight.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

class SkyTest : public EngineTest {
 protected:
  SkyTest() {
    sky.onHour.Add(&sky, [this] { ++hoursRaised; });
  }
  std::string Clock() const { return sky.Now().Format("yyyy-MM-dd HH:mm"); }

  Sky& sky = Make<Sky>();
  int hoursRaised = 0;
};

TEST_F(SkyTest, TheClockRunsTwelveTimesAsFastAndRollsTheDate) {
  EXPECT_EQ(Clock(), "2021-06-15 12:00");
  sky.SetDateTime(DateTime::Of(2021, 6, 15, 23, 30));
  EXPECT_EQ(hoursRaised, 0);
  // 300 seconds at twelve times the speed are 3600, so 23:30 becomes 00:30 and only midnight is
  // crossed.
  RunFor(300);
  EXPECT_NEAR(sky.Now().SecondsSince(DateTime::Of(2021, 6, 16, 0, 30)), 0, 0.01);
  EXPECT_NEAR(sky.Hour(), 0.5f, 1e-4f);
  EXPECT_EQ(hoursRaised, 1);

  sky.progressTime = false;
  DateTime stopped = sky.Now();
  RunFor(10);
  EXPECT_EQ(sky.Now(), stopped);
}

TEST_F(SkyTest, SettingTheHourKeepsTheDate) {
  sky.SetHour(12.5f);
  EXPECT_EQ(hoursRaised, 0);
  // 24.25 wraps to a quarter past midnight on the same date, yet still counts as a new hour.
  sky.SetHour(24.25f);
  EXPECT_EQ(Clock(), "2021-06-15 00:15");
  EXPECT_EQ(hoursRaised, 1);
  // One tick before midnight, rounding to float could give 24, which is outside the day.
  sky.SetDateTime({DateTime::Of(2021, 6, 16).ticks - 1});
  EXPECT_LT(sky.Hour(), 24);
}

TEST_F(SkyTest, ItLightsTheWorldButLeavesTheFogsReachAndTidiesUp) {
  Atmosphere& air = Graphics::Air();
  air.fogEnd = 77;
  air.fogDensity = 0.008f;
  float noon = sky.light->intensity;
  sky.weather = {.fogginess = 1, .brightness = 0.9f, .cloudCoverage = 1, .cloudSharpness = 0.2f};
  Frames();
  EXPECT_LT(sky.light->intensity, noon / 4);

  sky.weather = {};
  sky.SetHour(1);
  Frames();
  EXPECT_EQ(air.stars, 1);
  EXPECT_LT(sky.light->Owner().Forward().y, 0);
  EXPECT_EQ(air.fogEnd, 77);
  EXPECT_EQ(air.fogDensity, 0.008f);

  sky.Owner().Destroy();
  Frames();
  EXPECT_EQ(Sky::Instance(), nullptr);
  EXPECT_EQ(air.stars, 0);
}

TEST(Daylight, NeverJumpsEvenWhereTheMoonTakesOver) {
  auto light = [](int minute) {
    Daylight daylight = DaylightAt(static_cast<float>(minute % 1440) / 60, {});
    return daylight.toLight * daylight.lightIntensity + daylight.air.skyLight.g;
  };
  // The last step compares minute 1439 with 1440, which the modulo turns into 0, so midnight is
  // covered too.
  for (int minute = 0; minute < 1440; ++minute)
    ASSERT_LT(Distance(light(minute), light(minute + 1)), 0.04f) << minute;
}

}  // namespace
}  // namespace korvo
