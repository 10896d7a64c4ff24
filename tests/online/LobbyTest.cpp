// The lobby's arithmetic: the rows' texts, the day parts and the selectors.
#include <gmock/gmock.h>

#include "online/lobby/Directory.h"
#include "online/lobby/MultiplayerMenu.h"
#include "online/lobby/OnlineWidgets.h"

namespace korvo {
namespace {

// A fixed moment stands in for the present, so ages and texts don't depend on the clock of the
// machine that runs the tests.
const DateTime kNow = DateTime::Of(2026, 3, 1, 10);

// The age is subtracted from kNow, so a negative minutesAgo puts the creation time after it: -30
// gives 10:30 on the same day.
RoomDirectory::Room Made(double minutesAgo, int starttime, bool locked, int mode = 0) {
  RoomDirectory::Room room;
  room.code = "K7QX9";
  room.users = 3;
  room.maxusers = 8;
  room.mode = mode;
  room.createdat = kNow.AddSeconds(-minutesAgo * 60);
  room.starttime = starttime;
  room.lockedtime = locked;
  return room;
}

TEST(Lobby, DayPartsByHour) {
  // The hours sit on both sides of each change, at 5 and 6, 11 and 12, 19 and 20. Part 1 comes up
  // twice, before six and again from noon.
  struct Case {
    int hour, part;
  } cases[] = {{0, 1}, {5, 1}, {6, 0}, {11, 0}, {12, 1}, {19, 1}, {20, 2}, {23, 2}};
  for (Case c : cases) EXPECT_EQ(DayPart(c.hour), c.part) << c.hour;
}

TEST(Lobby, RoomRowsShowTheRoomsClockNow) {
  struct Case {
    double minutesAgo;
    int starttime;
    bool locked;
    const char* horario;
    int clima;
  } cases[] = {
      {90, 8, false, "02 : 00", 1},    // 5,400 s at twelve times real time is 18 h
      {90, 8, true, "08 : 00", 0},     // a fixed clock ignores the time gone by
      {-30, 19, false, "19 : 00", 1},  // made "in the future": nothing has gone by
      {0.5, 5, false, "05 : 06", 1},  {5, 19, false, "20 : 00", 2},
      {120, 23, false, "23 : 00", 2},  // one whole game day later
  };
  // Half a minute is 360 s of game time, so 05:00 becomes 05:06; five minutes are one game hour,
  // which also moves 19:00 into the next day part.
  for (const Case& c : cases) {
    SalaTexts texts = DescribeSala(Made(c.minutesAgo, c.starttime, c.locked), kNow, "pt");
    EXPECT_EQ(texts.horario, c.horario) << c.minutesAgo << " min, from " << c.starttime;
    EXPECT_EQ(texts.clima, c.clima) << c.minutesAgo << " min, from " << c.starttime;
  }
  // Numbers beyond any room still give a time of day, never a negative one.
  RoomDirectory::Room ancient = Made(0, 8, false);
  // The lowest tick count gives the longest age the type can hold, where a plain difference or
  // product could overflow.
  ancient.createdat.ticks = INT64_MIN;
  for (const RoomDirectory::Room& room : {ancient, Made(0, INT32_MAX, false), Made(0, INT32_MIN, true)})
    EXPECT_THAT(DescribeSala(room, kNow, "pt").horario, testing::MatchesRegex("[0-2][0-9] : [0-5][0-9]"))
        << room.starttime;
  SalaTexts texts = DescribeSala(Made(0, 8, false, 4), kNow, "es");
  EXPECT_EQ(texts.code, "K7QX9");
  EXPECT_EQ(texts.users, "3/8");
  EXPECT_EQ(texts.modo, "En vivo");
}

TEST(Lobby, ModeNamesFallBackToPortuguese) {
  EXPECT_EQ(ModeName(1, "pt"), "Simulação");
  EXPECT_EQ(ModeName(1, "en"), "Simulation");
  EXPECT_EQ(ModeName(1, "es"), "Simulación");
  // A language without names of its own and an empty one both get the Portuguese text.
  EXPECT_EQ(ModeName(5, "fr"), "Carreira");
  EXPECT_EQ(ModeName(0, ""), "Comboio");
}

TEST(Lobby, SelectorsWrapAndTranslate) {
  SetaOption selector;
  // Valid indices are 0 to 2, so stepping back from 0 lands on 2 and stepping on from 2 lands on
  // 0.
  selector.options = {"Privada", "Pública", "00:00"};
  selector.Back();
  EXPECT_EQ(selector.Value(), 2);
  selector.Next();
  EXPECT_EQ(selector.Value(), 0);
  selector.current = 2;
  selector.Next();
  EXPECT_EQ(selector.Value(), 0);

  struct Case {
    const char* option;
    const char* language;
    const char* shown;
  } cases[] = {
      {"Pública", "en", "Public"},      {"Pública", "es", "Pública"}, {"Privada", "en", "Private"},
      {"Live", "es", "En Vivo"},        {"Live", "pt", "Live"},       {"12 Jogadores", "es", "12 Jugadores"},
      {"Simulação", "fr", "Simulação"}, {"08:00", "en", "08:00"},
  };
  // Text without a translation comes back unchanged, while "12 Jogadores" has its word translated
  // and its number kept.
  for (const Case& c : cases) EXPECT_EQ(selector.Translate(c.option, c.language), c.shown) << c.option;
}

}  // namespace
}  // namespace korvo
