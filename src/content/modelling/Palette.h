// The one palette: the Brazilian interior on a dry, sunny day.
#pragma once

#include "platform/core/Color.h"

namespace korvo::Palette {

// Gives shared colours plain names, each built from a six-digit hex value at compile time. The
// constants are inline, so the sources that include this header share one definition of each, and
// constexpr, so they can serve in further constants. Changing a value recolours whatever reads
// that name once it is rebuilt.
inline constexpr Color kRedEarth = Color::Hex(0xA9552F);
inline constexpr Color kSand = Color::Hex(0xDCC08A);
inline constexpr Color kGrass = Color::Hex(0x6E9A3C);
inline constexpr Color kDryGrass = Color::Hex(0xB0A654);
inline constexpr Color kCane = Color::Hex(0x8DB84A);
inline constexpr Color kForest = Color::Hex(0x2F6436);
inline constexpr Color kRock = Color::Hex(0x8A8177);
inline constexpr Color kWater = Color::Hex(0x2F7F96);
inline constexpr Color kAsphalt = Color::Hex(0x4A4A4E);
inline constexpr Color kConcrete = Color::Hex(0xB9B4A8);
inline constexpr Color kRoofTile = Color::Hex(0xBC5A34);
inline constexpr Color kWhitewash = Color::Hex(0xF2EBDC);
inline constexpr Color kWood = Color::Hex(0x8B5E36);
inline constexpr Color kSteel = Color::Hex(0x9AA1A8);
inline constexpr Color kCharcoal = Color::Hex(0x26282C);
inline constexpr Color kAmber = Color::Hex(0xF2A827);
inline constexpr Color kRed = Color::Hex(0xC4342B);
inline constexpr Color kBlue = Color::Hex(0x2461A8);
inline constexpr Color kGreen = Color::Hex(0x2E8B57);

}  // namespace korvo::Palette
