// What vehicles are made of beyond the plain materials: paint, lamps, badges and a sheet of small details.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace korvo::Finishes {

inline constexpr Color kPlastic = Color::Hex(0x2B2D31);
inline constexpr Color kRubber = Color::Hex(0x18191B);
inline constexpr Color kIron = Color::Hex(0x2A2A2D);
inline constexpr Color kAluminium = Color::Hex(0xC9CED3);
inline constexpr Color kBrightwork = Color::Hex(0xEEF1F4);

inline constexpr float kSpeedometerScale = 160;  ///< km/h
inline constexpr float kTachometerScale = 3000;  ///< rpm
inline constexpr float kDialSweep = 240;         ///< degrees, centred on straight up

enum class Detail {
  Speedometer,
  Tachometer,
  RoundLamp,
  BlockLamp,
  Lens,
  Slats,
  Honeycomb,
  Vent,
  Switches,
  Chevrons,
  Tape,
  Hazard,
  LongVehicle
};
/// Where a detail lies on the sheet that Details, Dials and LampGlass show.
Vec4 UvOf(Detail detail);
const MaterialPtr& Details();
/// Glows while the engine runs.
const MaterialPtr& Dials();
/// A new material that glows while "_EMISSION" is on.
MaterialPtr LampGlass(Color glow);

/// A new material for bodywork.
MaterialPtr Paint(Color color, TexturePtr livery, float smoothness);

enum class Sign { Make, Model, Plate, MudFlap };
Vec4 UvOf(Sign sign);
/// A new material with one vehicle's badges; `number` settles its registration.
MaterialPtr Signs(const std::string& make, const std::string& model, int number);

}  // namespace korvo::Finishes
