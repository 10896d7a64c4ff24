/*
 * Pins the byte layout that NetWriter produces and checks that NetReader takes the same values
 * back. Round trips share one buffer, so reads have to follow the order of the writes, and Done
 * shows that no byte is left over. The two sides report trouble differently: a writer throws
 * std::length_error, while a reader raises a flag that the caller has to ask for through Failed.
 */
#include "platform/net/wire/Wire.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace korvo {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(Wire, VarUintRangesMeetAtTheirEdges) {
  struct Case {
    uint64_t value;
    Bytes bytes;
  };
  // Up to 240 the value is its own byte. Up to 2287, two bytes hold the value less 240: 2287
  // leaves 2047 = 7 * 256 + 255, hence 241 + 7 = 248, then 255. Up to 67823, byte 249 leads the
  // value less 2288, high byte first. From 250 on, the lead byte sets how many low-first bytes
  // follow: three for 250, eight for 255.
  const Case cases[] = {
      {0, {0}},
      {240, {240}},
      {241, {241, 1}},
      {2287, {248, 255}},
      {2288, {249, 0, 0}},
      {67823, {249, 255, 255}},
      {67824, {250, 0xF0, 0x08, 0x01}},
      {(1u << 24) - 1, {250, 255, 255, 255}},
      {1u << 24, {251, 0, 0, 0, 1}},
      {(1ull << 32), {252, 0, 0, 0, 0, 1}},
      {(1ull << 56) - 1, {254, 255, 255, 255, 255, 255, 255, 255}},
      {~0ull, {255, 255, 255, 255, 255, 255, 255, 255, 255}},
  };
  for (const Case& c : cases) {
    NetWriter out;
    out.VarUint(c.value);
    EXPECT_EQ(out.Bytes(), c.bytes) << c.value;
    NetReader in(c.bytes);
    EXPECT_EQ(in.VarUint(), c.value);
    EXPECT_TRUE(in.Done()) << c.value;
  }
}

TEST(Wire, SignedValuesAreZigZagged) {
  NetWriter out;
  out.Int(-1);
  out.Int(1);
  // The extremes fold onto the top of the unsigned range, INT64_MIN to 2^64 - 1 and INT64_MAX to
  // 2^64 - 2, so all 64 bits have to survive.
  out.Long(INT64_MIN);
  out.Long(INT64_MAX);
  NetReader in(out.Bytes());
  EXPECT_EQ(out.Bytes()[0], 1);
  EXPECT_EQ(out.Bytes()[1], 2);
  EXPECT_EQ(in.Int(), -1);
  EXPECT_EQ(in.Int(), 1);
  EXPECT_EQ(in.Long(), INT64_MIN);
  EXPECT_EQ(in.Long(), INT64_MAX);
  EXPECT_TRUE(in.Done());
}

TEST(Wire, TextsAndListsTellAbsentFromEmpty) {
  NetWriter out;
  out.AbsentText();
  out.Text("");
  out.Text("é");
  out.ListCount(0);
  out.AbsentList();
  out.U16(0x1234);
  out.Float(1.0f);
  // Counts are stored plus one, which leaves 0 for absent: in two bytes, low first, for a text and
  // as a var-uint for a list. The two UTF-8 bytes of "é" therefore follow 3, 0.
  EXPECT_EQ(out.Bytes(), (Bytes{0, 0, 1, 0, 3, 0, 0xC3, 0xA9, 1, 0, 0x34, 0x12, 0, 0, 0x80, 0x3F}));

  NetReader in(out.Bytes());
  EXPECT_EQ(in.Text(), "");
  // Absent and empty texts both read as "", so only this flag tells them apart, and it has to be
  // asked before the next Text.
  EXPECT_TRUE(in.LastTextAbsent());
  EXPECT_EQ(in.Text(), "");
  EXPECT_FALSE(in.LastTextAbsent());
  EXPECT_EQ(in.Text(), "é");
  EXPECT_EQ(in.ListCount(), 0);
  EXPECT_EQ(in.ListCount(), -1);
  EXPECT_EQ(in.U16(), 0x1234);
  EXPECT_EQ(in.Float(), 1.0f);
  EXPECT_TRUE(in.Done());
}

TEST(Wire, WritersRefuseWhatCannotBeRead) {
  NetWriter out;
  EXPECT_NO_THROW(out.Text(std::string(kLargestText, 'a')));
  EXPECT_THROW(out.Text(std::string(kLargestText + 1, 'a')), std::length_error);
  EXPECT_NO_THROW(out.ListCount(kLargestList));
  EXPECT_THROW(out.ListCount(kLargestList + 1), std::length_error);
}

TEST(Wire, ReadersFailCleanlyOnShortOrMalformedInput) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::function<void(NetReader&)> read;
  };
  // {5, 0, 'a'} promises 5 - 1 = 4 bytes with one left; {250, 0, 0, 1, 9, 9} counts 65536 - 1
  // items with two bytes left.
  const Case cases[] = {
      {"a cut var-uint", {249, 1}, [](NetReader& in) { in.VarUint(); }},
      {"a cut long tail", {255, 1, 2, 3}, [](NetReader& in) { in.Long(); }},
      {"an int beyond 32 bits", {252, 0, 0, 0, 0, 1}, [](NetReader& in) { in.Int(); }},
      {"a bool of 2", {2}, [](NetReader& in) { in.Bool(); }},
      {"a text longer than what is left", {5, 0, 'a'}, [](NetReader& in) { in.Text(); }},
      {"a list counting more items than bytes", {250, 0, 0, 1, 9, 9}, [](NetReader& in) { in.ListCount(); }},
      {"a list above the largest count", {251, 2, 0, 0, 1}, [](NetReader& in) { in.ListCount(0); }},
      {"a float from three bytes", {1, 2, 3}, [](NetReader& in) { in.Float(); }},
  };
  for (const Case& c : cases) {
    NetReader in(c.bytes);
    c.read(in);
    EXPECT_TRUE(in.Failed()) << c.what;
    // Failing also gives up the unread bytes, such as the 'a' or the two nines, so a loop on
    // Remaining ends.
    EXPECT_EQ(in.Remaining(), 0u) << c.what;
    EXPECT_EQ(in.Byte(), 0) << c.what;  // zeroes from then on
  }
}

TEST(Wire, NameHashGivesTheRoomMessagesTheirIds) {
  // Literal numbers make a change to the hash visible here, since it would give messages other ids
  // on the wire.
  EXPECT_EQ(NameHash16("CreateRoomMessage"), 8060);
  EXPECT_EQ(NameHash16("JoinRoomMessage"), 30194);
  EXPECT_EQ(NameHash16("KickRoomMessage"), 6605);
  EXPECT_EQ(NameHash16("SpawnMessage"), 534);
  EXPECT_EQ(NameHash16("DespawnMessage"), 12659);
  EXPECT_EQ(NameHash16("RoomCodeMessage"), 13204);
  EXPECT_EQ(NameHash16("OwnerRoomMessage"), 28731);
  EXPECT_EQ(NameHash16("KickedMessage"), 2078);
}

}  // namespace
}  // namespace korvo
