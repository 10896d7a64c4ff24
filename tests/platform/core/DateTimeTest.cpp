// The calendar: ticks, their text and the seconds added to them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "platform/core/Json.h"
#include "platform/core/Time.h"

namespace korvo {
namespace {

TEST(DateTime, TicksSurviveJsonAndFormat) {
  // One tick is 100 ns, so the extra one is too small for any field of the format and must not
  // show there. JSON has to keep it: the count is above 2^53, where a double can no longer hold
  // every whole number.
  DateTime moment{DateTime::Of(2021, 6, 15, 12, 5, 9).ticks + 1};
  EXPECT_EQ(DateTime::Of(1970, 1, 1).ticks, 621355968000000000);
  EXPECT_EQ(moment.Format("yyyyMMdd_HHmmss"), "20210615_120509");
  EXPECT_EQ(Json::parse(ToText(Json(moment.ticks))).get<int64_t>(), moment.ticks);

  // POSIX counts hours west of Greenwich, so BRT3 is UTC-3 and 12:05 becomes 09:05. The C library
  // picks the change up at tzset.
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
  // Half a second is 5,000,000 ticks. A start outside the calendar is clamped before the addition:
  // INT64_MIN counts as 0, and 60 s make it 600,000,000. NaN adds nothing.
  for (const Case& c : cases)
    EXPECT_EQ(DateTime{c.from}.AddSeconds(c.seconds).ticks, c.to) << c.from << " + " << c.seconds << " s";
  EXPECT_EQ(DateTime{DateTime::kLastTicks}.Format("yyyy-MM-dd HH:mm:ss"), "9999-12-31 23:59:59");
}

}  // namespace
}  // namespace korvo
