/*
 * Checks the math, spline, random and text helpers against worked values, chosen mostly at the
 * edges: angles straight up, rounding ties, numbers beyond int and broken UTF-8. The tests share
 * no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/core/Json.h"
#include "platform/core/Random.h"
#include "platform/core/Spline.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"

namespace korvo {
namespace {

TEST(Math, EulerAnglesReadBackInOneTurnEvenStraightUp) {
  // Angles read back from 0 up to 360, so -20 returns as 340. At a pitch of 90 either way, yaw and
  // roll turn about the same axis; with no roll, the yaw must come back whole.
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
  // The spans are 1 and 99 long. At 0.005 the point must be at 0.5, still inside the short one.
  Spline line({{0, 0, 0}, {0, 0, 1}, {0, 0, 100}});
  EXPECT_NEAR(line.Length(), 100, 0.01);
  for (float t : {0.f, 0.005f, 0.3f, 1.f}) EXPECT_NEAR(line.PositionAt(t).z, 100 * t, 0.01);
}

TEST(Random, CoversTheWholeIntRangeWithoutItsEnd) {
  Random random(7);
  int negatives = 0;
  for (int i = 0; i < 1000; ++i) {
    // This range is wider than int can count, so a width computed in int would overflow. About
    // half the draws should be negative.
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
  // Rounds to zero, and the minus sign must go with it.
  EXPECT_EQ(Text::Fixed(-0.001, 2), "0,00");
  EXPECT_EQ(Text::Short(120.04), "120");
  EXPECT_EQ(Text::Short(12.5), "12,5");
}

TEST(Text, CharactersAreNeverSplitAndBadBytesAreReplaced) {
  EXPECT_EQ(Text::Utf16Length("é🚚"), 3u);
  // The truck takes two UTF-16 units, so a limit of 2 would cut through it and just the first
  // character is kept.
  EXPECT_EQ(Text::CutUtf16("é🚚x", 2), "é");
  EXPECT_EQ(Text::CutUtf16("é🚚x", 3), "é🚚");
  // The unfinished first sequence becomes one replacement and the z after it survives. The
  // surrogate and the lone lead byte give one replacement each.
  EXPECT_EQ(Text::Decode("\xE2\x82z\xED\xA0\x80\xF0"), U"\uFFFDz\uFFFD\uFFFD");
  EXPECT_EQ(Text::EscapeUri("../é?"), "..%2F%C3%A9%3F");
  EXPECT_TRUE(Text::SortsBefore("Água", "bola"));
  EXPECT_TRUE(Text::ContainsIgnoringCase("SUSPENSÃO", "são"));
}

}  // namespace
}  // namespace korvo
