// The packed words that the player's vehicles send to the room: the light and audio words of the loop
// state and the tuning mask of the lasting state. The readers on other clients take them apart with BitPack.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"

namespace korvo {

class Object;

namespace BitPack {
/// Bit (index mod 64) of the word.
bool GetBit(int64_t word, int index);
int64_t SetBit(int64_t word, int index, bool state);
}  // namespace BitPack

struct TruckLightBits {
  bool lowBeam = false, highBeam = false, leftBlinker = false, rightBlinker = false, braking = false,
       reverse = false, flashPattern = false, extraLights = false, sirenLight = false;
};
/// Bits 0..8 in the order of the fields.
int64_t LightWord(const TruckLightBits& bits);

struct TrailerLightBits {
  bool lowBeam = false, highBeam = false, leftBlinker = false, rightBlinker = false, braking = false,
       reverse = false, extraLights = false;
};
/// Bits 0..6 in the order of the fields: a trailer has no flash pattern and no beacon.
int64_t LightWord(const TrailerLightBits& bits);

struct AudioBits {
  bool starting = false, stopping = false, horn = false, turbo = false, engineBrake = false,
       reverseGear = false;
};
/// Bits 0..5 in the order of the fields.
int64_t AudioWord(const AudioBits& bits);

inline constexpr int kMostTuningParts = 64;
/// Bit i is whether part i exists and is switched on by its own flag, whatever its parents; parts from the
/// 65th on are not sent.
int64_t TuningMask(const std::vector<Ref<Object>>& parts);

}  // namespace korvo
