/*
 * Checks how truck and trailer state is packed into 64-bit words, one bit per signal. The first
 * test pins the bit of each light and sound, the second the bit helpers themselves, and the last
 * the mask of active tuning parts. That mask is read back through the same GetBit whose wrapping
 * index the second test establishes.
 */
#include "online/senders/BitWords.h"

#include <gtest/gtest.h>

#include "platform/scene/Object.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

TEST(BitWords, PackEachSignalAtItsOwnBit) {
  struct Case {
    TruckLightBits truck;
    int64_t word;
  };
  for (const Case& c : std::initializer_list<Case>{{{.lowBeam = true}, 1},
                                                   {{.highBeam = true, .braking = true}, 2 | 16},
                                                   {{.leftBlinker = true, .rightBlinker = true}, 4 | 8},
                                                   {{.reverse = true, .flashPattern = true}, 32 | 64},
                                                   {{.extraLights = true}, 128},
                                                   {{.sirenLight = true}, 256}})
    EXPECT_EQ(LightWord(c.truck), c.word);
  // A trailer has no flash pattern or beacon, so its extra lights sit one bit lower.
  EXPECT_EQ(LightWord(TrailerLightBits{.extraLights = true}), 64);
  EXPECT_EQ(LightWord(TrailerLightBits{.lowBeam = true, .reverse = true}), 1 | 32);
  EXPECT_EQ(AudioWord({.starting = true, .horn = true}), 1 | 4);
  EXPECT_EQ(AudioWord({.turbo = true, .engineBrake = true, .reverseGear = true}), 8 | 16 | 32);
  EXPECT_EQ(AudioWord({.stopping = true}), 2);
}

TEST(BitWords, BitPackWrapsItsIndexAndKeepsTheOtherBits) {
  EXPECT_TRUE(BitPack::GetBit(int64_t{1} << 63, 63));
  EXPECT_TRUE(BitPack::GetBit(4, 66));  // 66 mod 64 is 2
  EXPECT_FALSE(BitPack::GetBit(4, 3));
  // 5 is 101 in binary, so setting bit 1 gives 111, or 7. Bit 63 is the sign bit, which is why
  // setting it alone gives the lowest int64_t.
  EXPECT_EQ(BitPack::SetBit(5, 1, true), 7);
  EXPECT_EQ(BitPack::SetBit(7, 0, false), 6);
  EXPECT_EQ(BitPack::SetBit(0, 63, true), std::numeric_limits<int64_t>::min());
}

using TuningMaskTest = EngineTest;

TEST_F(TuningMaskTest, CountsEachPartByItsOwnSwitchForTheFirstSixtyFour) {
  Object& off = Object::Create("Parent off");
  off.SetActive(false);
  Object& on = Object::Create("Parent on");
  std::vector<Ref<Object>> parts;
  parts.reserve(70);
  for (int i = 0; i < 70; ++i) parts.emplace_back(&on.AddChild("part"));
  for (int i = 0; i < 70; ++i) parts[i]->SetActive(i % 3 == 0);
  parts[1]->SetParent(&off);  // switched off, under a switched-off parent
  parts[3]->SetParent(&off);  // switched on by its own flag, under a switched-off parent
  parts[6] = nullptr;         // an empty entry
  int64_t mask = TuningMask(parts);
  // Part 3 counts although its parent is off, because only a part's own switch matters.
  for (int i = 0; i < 64; ++i) EXPECT_EQ(BitPack::GetBit(mask, i), i % 3 == 0 && i != 6) << i;
  EXPECT_EQ(TuningMask({}), 0);
  // The 64 empty entries push an active part to index 64. As bit indices wrap, sending it would
  // set bit 0, so the mask has to stop before it.
  std::vector<Ref<Object>> beyond(64);
  beyond.push_back(parts[0]);  // the 65th is never sent
  EXPECT_EQ(TuningMask(beyond), 0);
}

}  // namespace
}  // namespace korvo
