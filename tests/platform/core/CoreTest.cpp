#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/core/Json.h"
#include "platform/core/Random.h"
#include "platform/core/Spline.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"

namespace korvo {
namespace {

TEST(Math, EulerAnglesReadBackInOneTurnEvenStraightUp) {
  const std::pair<Vec3, Vec3> cases[] = {{{10, 200, 30}, {10, 200, 30}},
                                         {{-20, -90, -5}, {340, 270, 355}},
                                         {{-90, 40, 0}, {270, 40, 0}},
                                         {{90, 300, 0}, {90, 300, 0}}};
  for (auto [written, read] : cases) EXPECT_LT(Distance(EulerOf(Euler(written)), read), 0.01f);
}

TEST(Math, SpaceIsLeftHanded) {
  EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-6f);
  EXPECT_LT((Euler(30, 0, 0) * kForward).y, 0);
  EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4);
  for (Vec3 aim : {Vec3(1, 2, -3), kUp, -kForward})
    EXPECT_LT(Distance(LookRotation(aim) * kForward, Normalized(aim)), 1e-5f);
}

TEST(Math, RoundingGoesToEvenAndSaturates) {
  const std::pair<double, int> cases[] = {
      {2.5, 2}, {3.5, 4}, {-0.5, 0}, {1e20, INT_MAX}, {-INFINITY, INT_MIN}, {NAN, 0}};
  for (auto [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Spline, ParameterFollowsLengthOverUnevenKnots) {
  Spline line({{0, 0, 0}, {0, 0, 1}, {0, 0, 100}});
  EXPECT_NEAR(line.Length(), 100, 0.01);
  for (float t : {0.f, 0.005f, 0.3f, 1.f}) EXPECT_NEAR(line.PositionAt(t).z, 100 * t, 0.01);
}

TEST(Random, CoversTheWholeIntRangeWithoutItsEnd) {
  Random random(7);
  int negatives = 0;
  for (int i = 0; i < 1000; ++i) {
    negatives += random.Range(INT_MIN, INT_MAX) < 0;
    ASSERT_LT(random.Range(0, 3), 3);
  }
  EXPECT_NEAR(negatives, 500, 60);
}

TEST(Text, NumbersAreWrittenTheBrazilianWay) {
  EXPECT_EQ(Text::Currency(50000), "R$ 50.000,00");
  EXPECT_EQ(Text::Currency(-123456.785), "-R$ 123.456,79");
  EXPECT_EQ(Text::Grouped(-999.5), "-1.000");
  EXPECT_EQ(Text::Grouped(-100), "-100");
  EXPECT_EQ(Text::Fixed(-0.001, 2), "0,00");
  EXPECT_EQ(Text::Short(120.04), "120");
  EXPECT_EQ(Text::Short(12.5), "12,5");
}

TEST(Text, CharactersAreNeverSplitAndBadBytesAreReplaced) {
  EXPECT_EQ(Text::Utf16Length("é🚚"), 3u);
  EXPECT_EQ(Text::CutUtf16("é🚚x", 2), "é");
  EXPECT_EQ(Text::CutUtf16("é🚚x", 3), "é🚚");
  EXPECT_EQ(Text::Decode("\xE2\x82z\xED\xA0\x80\xF0"), U"\uFFFDz\uFFFD\uFFFD");
  EXPECT_EQ(Text::EscapeUri("../é?"), "..%2F%C3%A9%3F");
  EXPECT_TRUE(Text::SortsBefore("Água", "bola"));
  EXPECT_TRUE(Text::ContainsIgnoringCase("SUSPENSÃO", "são"));
}

TEST(DateTime, TicksSurviveJsonAndFormat) {
  DateTime moment{DateTime::Of(2021, 6, 15, 12, 5, 9).ticks + 1};
  EXPECT_EQ(DateTime::Of(1970, 1, 1).ticks, 621355968000000000);
  EXPECT_EQ(moment.Format("yyyyMMdd_HHmmss"), "20210615_120509");
  EXPECT_EQ(Json::parse(ToText(Json(moment.ticks))).get<int64_t>(), moment.ticks);

  setenv("TZ", "BRT3", 1);
  tzset();
  EXPECT_EQ(moment.ToLocal().Format("dd/MM HH:mm"), "15/06 09:05");
  EXPECT_EQ(moment.ToLocal().ToUtc(), moment);
}

TEST(DateTime, SecondsAddedStayWithinTheCalendar) {
  const int64_t june = DateTime::Of(2021, 6, 15).ticks;
  struct Case {
    int64_t from;
    double seconds;
    int64_t to;
  } cases[] = {
      {june, 0.5, june + 5'000'000},  // exact to the tick, far from either end
      {june, -1e-7, june - 1},
      {june, INT32_MAX * 3600.0, DateTime::kLastTicks},  // an hour no room can have
      {june, 1e300, DateTime::kLastTicks},
      {june, -1e300, 0},
      {june, std::numeric_limits<double>::infinity(), DateTime::kLastTicks},
      {june, std::nan(""), june},
      {0, -1, 0},
      {DateTime::kLastTicks, 1, DateTime::kLastTicks},
      {INT64_MIN, 60, 600'000'000},
      {INT64_MAX, -60, DateTime::kLastTicks - 600'000'000},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DateTime{c.from}.AddSeconds(c.seconds).ticks, c.to) << c.from << " + " << c.seconds << " s";
  EXPECT_EQ(DateTime{DateTime::kLastTicks}.Format("yyyy-MM-dd HH:mm:ss"), "9999-12-31 23:59:59");
}

}  // namespace
}  // namespace korvo
