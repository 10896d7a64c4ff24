/*
 * Packs flags into 64-bit words, the first flag in bit 0. The shifting is done on unsigned values
 * because bit 63 is the sign bit of int64_t.
 */
#include "online/senders/BitWords.h"

#include <algorithm>
#include <initializer_list>

#include "platform/scene/Object.h"

namespace korvo {

bool BitPack::GetBit(int64_t word, int index) {
  // The index wraps: 65 reads bit 1 and -1 reads bit 63.
  return (static_cast<uint64_t>(word) >> (static_cast<unsigned>(index) % 64)) & 1;
}

int64_t BitPack::SetBit(int64_t word, int index, bool state) {
  uint64_t bit = uint64_t{1} << (static_cast<unsigned>(index) % 64);
  uint64_t bits = static_cast<uint64_t>(word);
  return static_cast<int64_t>(state ? bits | bit : bits & ~bit);
}

namespace {

// The order inside the braces is the word's layout: {true, false, true} gives 5. Moving an entry
// changes the meaning of every bit it passes.
int64_t Pack(std::initializer_list<bool> bits) {
  uint64_t word = 0;
  int index = 0;
  for (bool bit : bits) word |= uint64_t{bit} << index++;
  return static_cast<int64_t>(word);
}

}  // namespace

int64_t LightWord(const TruckLightBits& b) {
  return Pack({b.lowBeam, b.highBeam, b.leftBlinker, b.rightBlinker, b.braking, b.reverse, b.flashPattern,
               b.extraLights, b.sirenLight});
}

int64_t LightWord(const TrailerLightBits& b) {
  return Pack({b.lowBeam, b.highBeam, b.leftBlinker, b.rightBlinker, b.braking, b.reverse, b.extraLights});
}

int64_t AudioWord(const AudioBits& b) {
  return Pack({b.starting, b.stopping, b.horn, b.turbo, b.engineBrake, b.reverseGear});
}

int64_t TuningMask(const std::vector<Ref<Object>>& parts) {
  uint64_t mask = 0;
  // Shifting a 64-bit value by 64 or more is undefined, hence the cap. A null part leaves its bit
  // 0, and the parts after it keep their numbers.
  size_t count = std::min(parts.size(), static_cast<size_t>(kMostTuningParts));
  for (size_t i = 0; i < count; ++i)
    if (parts[i] && parts[i]->ActiveSelf()) mask |= uint64_t{1} << i;
  return static_cast<int64_t>(mask);
}

}  // namespace korvo
