// Icons for the driving screen: the icon font's, and drawn ones for truck controls that it lacks.
#pragma once

#include <string>

#include "platform/render/Texture.h"

namespace korvo::HudIcons {

/// Nearly black, so that tints leave it alone.
inline constexpr Color kDisc = Color::Hex(0x0B0E12, 0.74f);

/// White. Drawn here are "headlight", "high-beam", "flash-to-pass", "light-bar", "hazards", "handbrake",
/// "engine-brake", "wipers", "horn", "trailer", "tow", "suspension", "axle", "door", "mirror", "tyre"
/// and "pedals".
SpritePtr Icon(const std::string& name);
/// The icon on a dark disc, in one sprite, so that a tint colours the icon alone. No name gives the bare
/// disc.
SpritePtr Badge(const std::string& name);

SpritePtr SteeringWheel();
/// A round gauge whose scale runs over 240 degrees, numbered from 0 to `fullScale`.
SpritePtr Dial(int fullScale, int step, int redFrom);
/// Points up from the centre of its square.
SpritePtr DialNeedle();

}  // namespace korvo::HudIcons
