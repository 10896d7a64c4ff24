// The reading of the room directory's replies, and the addresses its requests go to.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "online/lobby/Directory.h"
#include "online/wire/RoomMessages.h"

namespace korvo {
namespace {

// A typed code is percent-encoded so that it cannot alter the path or start a query: "/" becomes
// %2F and "?" becomes %3F. A code of only "." or ".." has its dots encoded as well, since URL
// handling treats such segments as steps in the path; in "../list/99" encoding the slashes is
// enough. The § sign travels as its two UTF-8 bytes, C2 A7.
TEST(Lobby, TypedCodesTravelAsOneSegment) {
  struct Case {
    const char* typed;
    const char* url;
  } cases[] = {
      {"K7QX9", "http://d:5103/room/bycode/99/K7QX9"},
      {" k7 ", "http://d:5103/room/bycode/99/%20k7%20"},  // untrimmed, as typed
      {"../list/99", "http://d:5103/room/bycode/99/..%2Flist%2F99"},
      {"a?b#c", "http://d:5103/room/bycode/99/a%3Fb%23c"},
      {"..", "http://d:5103/room/bycode/99/%2E%2E"},
      {".", "http://d:5103/room/bycode/99/%2E"},
      {"", "http://d:5103/room/bycode/99/"},
      {"Sala§1", "http://d:5103/room/bycode/99/Sala%C2%A71"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RoomDirectory::ByCodeUrl("http://d:5103", 99, c.typed), c.url) << c.typed;
  EXPECT_EQ(RoomDirectory::ListUrl("http://d:5103", 99), "http://d:5103/room/list/99");
  EXPECT_EQ(RoomDirectory::CreateUrl("http://d:5103", 7), "http://d:5103/room/create/7");
}

TEST(Lobby, ListRepliesKeepOnlyWellFormedRooms) {
  // An entry holds, in order, code, address, port, users, maxusers, mode, creation ticks,
  // starttime and lockedtime. A bad entry is skipped without costing its neighbours their place,
  // so the first and last rooms come out as 0 and 1.
  auto list = RoomDirectory::ReadList(R"([["K7QX9","10.0.0.2",5104,3,8,5,638000000000000000,21,true],)"
                                      R"(["BAD1","h",5104,3,8,6,0,8,false],)"    // mode outside 0..5
                                      R"(["BAD2","h",70000,3,8,0,0,8,false],)"   // port outside 16 bits
                                      R"(["BAD3","h",5104,3,8,0,0,8],)"          // eight values
                                      R"(["BAD4","h",5104,"3",8,0,0,8,false],)"  // users as text
                                      R"(["BAD5","h",5104,3,8,0,0,8,1],)"        // lockedtime as a number
                                      R"([1,"h",5104,3,8,0,0,8,false],)"         // code as a number
                                      R"(["BAD6","h",5104,3,8,0,1.5,8,false],)"  // ticks with a fraction
                                      R"("K7QX9",null,)"
                                      R"(["OK2","h",0,0,4,0,0,0,false]])");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u);
  const RoomDirectory::Room& room = (*list)[0];
  EXPECT_EQ(room.code, "K7QX9");
  EXPECT_EQ(room.address, "10.0.0.2");
  EXPECT_EQ(room.port, 5104);
  EXPECT_EQ(room.users, 3);
  EXPECT_EQ(room.maxusers, 8);
  EXPECT_EQ(room.mode, 5);
  EXPECT_EQ(room.createdat.ticks, 638000000000000000);  // exact: more than a double holds
  EXPECT_EQ(room.starttime, 21);
  EXPECT_TRUE(room.lockedtime);
  EXPECT_EQ((*list)[1].code, "OK2");

  EXPECT_EQ((*list)[1].createdat.ticks, 0);

  // Rooms that cannot be are left out too; the edges of what can be stay.
  std::string longest(kLongestRoomCode, 'L');
  // Together the rows fix the ranges: at least one seat, users from 0 up to the seats, starttime
  // from 0 to 255, and ticks from 0 to 3155378975999999999, the last one of the year 9999. A code
  // may have kLongestRoomCode characters, but not one more.
  const std::pair<std::string, bool> rooms[] = {
      {R"(["C","h",1,4,4,0,0,255,false])", true},
      {R"(["C","h",1,0,1,0,3155378975999999999,0,false])", true},
      {R"(["C","h",1,-2147483648,2147483647,0,0,8,false])", false},
      {R"(["C","h",1,-1,4,0,0,8,false])", false},
      {R"(["C","h",1,5,4,0,0,8,false])", false},  // more players than seats
      {R"(["C","h",1,0,0,0,0,8,false])", false},
      {R"(["C","h",1,1,4,0,-9223372036854775808,8,false])", false},
      {R"(["C","h",1,1,4,0,-1,8,false])", false},
      {R"(["C","h",1,1,4,0,3155378976000000000,8,false])", false},  // after 9999
      {R"(["C","h",1,1,4,0,0,2147483647,false])", false},
      {R"(["C","h",1,1,4,0,0,256,false])", false},
      {R"(["C","h",1,1,4,0,0,-1,false])", false},
      {"[\"" + longest + "\",\"h\",1,1,4,0,0,8,false]", true},
      {"[\"" + longest + "L\",\"h\",1,1,4,0,0,8,false]", false},  // more than a join may carry
  };
  // A list whose only room is refused is still a valid, empty list, so the result can be
  // dereferenced in both cases.
  for (const auto& [room, kept] : rooms)
    EXPECT_EQ(RoomDirectory::ReadList("[" + room + "]")->size(), kept ? 1u : 0u) << room;

  // An empty array is a real answer with no rooms, while a reply that is not a whole array gives
  // no value at all. The lobby needs that difference to tell a failed fetch from an empty
  // directory.
  EXPECT_TRUE(RoomDirectory::ReadList("[]")->empty());
  for (const char* reply : {"null", "", "{}", "[", "\"x\"", "<html>", "[1,2"})
    EXPECT_FALSE(RoomDirectory::ReadList(reply)) << reply;
}

TEST(Lobby, CreateAndByCodeRepliesAreCheckedWhole) {
  auto server = RoomDirectory::ReadCreate(R"(["127.0.0.1",5104])");
  ASSERT_TRUE(server);
  EXPECT_EQ(server->address, "127.0.0.1");
  EXPECT_EQ(server->port, 5104);
  // With just one server in the reply there is nothing to skip: a missing, extra or mistyped
  // value, or a port below zero, refuses it all.
  for (const char* reply : {"null", "[]", R"(["h"])", R"(["h",-1])", R"(["h","5104"])", R"([1,5104])",
                            R"(["h",5104,1])", "nonsense"})
    EXPECT_FALSE(RoomDirectory::ReadCreate(reply)) << reply;

  // This reply has six values, without the user counts and the mode of a list entry. Doubles of
  // this size lie 128 apart, so ticks ending in 001 come out right only if they are read as an
  // integer.
  auto found = RoomDirectory::ReadByCode(R"(["K7QX9","h",5104,638000000000000001,255,false])");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->code, "K7QX9");
  EXPECT_EQ(found->createdat.ticks, 638000000000000001);
  EXPECT_EQ(found->starttime, 255);
  EXPECT_FALSE(found->lockedtime);
  // The same limits hold as in a list: 256 is past the last starttime, ticks may not be negative,
  // and a code of 70,000 characters is too long. The message prints only the first 40 characters
  // to keep that last case readable.
  for (const std::string& reply : std::initializer_list<std::string>{
           R"(["K","h",5104,0,256,false])", R"(["K","h",5104,0,8])", R"(["K","h",5104,0,8,"no"])",
           R"({"code":"K"})", "null", R"(["K","h",5104,-1,8,false])",
           "[\"" + std::string(70'000, 'K') + "\",\"h\",5104,0,8,false]"})
    EXPECT_FALSE(RoomDirectory::ReadByCode(reply)) << reply.substr(0, 40);
}

}  // namespace
}  // namespace korvo
