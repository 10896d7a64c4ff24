// The glowing marks that show a driver where to go, in the world and on the minimap. Each kind of place has
// one colour and icon in both.
#pragma once

#include <string_view>

#include "platform/core/Color.h"
#include "platform/scene/Object.h"

namespace korvo::Markers {

struct Look {
  std::string_view icon;
  Color color;
};

inline constexpr Look kBoard{"clipboard-text", Color::Hex(0xFFB020)};
inline constexpr Look kTrailer{"trailer", Color::Hex(0xFFB020)};
inline constexpr Look kDelivery{"flag-checkered", Color::Hex(0x2FD070)};
inline constexpr Look kParking{"parking", Color::Hex(0x3C9BFF)};
inline constexpr Look kFuel{"gas-station", Color::Hex(0xF0503C)};
inline constexpr Look kWash{"car-wash", Color::Hex(0x30B8E0)};
inline constexpr Look kToll{"coin", Color::Hex(0x9A7BE8)};

// In the world, round the origin of `parent`, which is on the ground.
/// A rectangle to drive into, `size` across and along, with arrows that point along +Z. Its
/// edge glows `glow` metres high.
void AddBay(Object& parent, const Look& look, Vec2 size, float glow = 1.5f);
/// A circle to stop in, under a column of light that shows from afar.
void AddBeacon(Object& parent, const Look& look, float radius);
/// A pin that bobs over `tip` and always faces the viewer; `size` is its height in metres.
void AddPin(Object& parent, const Look& look, Vec3 tip, float size);

// On the minimap.
/// A pin that stands on the map under `parent` and follows it.
void AddMapPin(Object& parent, const Look& look);
/// A turning ring on the map under `parent`.
void AddMapRing(Object& parent, const Look& look);

}  // namespace korvo::Markers
