// The look that every screen shares. Sizes are in units of a 1920 x 1080 canvas.
#pragma once

#include "platform/core/Color.h"

namespace korvo::Style {

inline constexpr Color kBackdrop = Color::Hex(0x14171C);
inline constexpr Color kPanel = Color::Hex(0x1B1F26);
inline constexpr Color kGlass = Color::Hex(0x14171C, 0.62f);  ///< over the road
inline constexpr Color kWell = Color::Hex(0x0F1115, 0.85f);   ///< fields and tracks
inline constexpr Color kCard = Color::Hex(0x272D37);
inline constexpr Color kButton = Color::Hex(0x363E4B);
inline constexpr Color kAccent = Color::Hex(0xF2A827);
inline constexpr Color kOnAccent = Color::Hex(0x231604);
inline constexpr Color kDanger = Color::Hex(0xC9453B);
inline constexpr Color kGood = Color::Hex(0x6FD48B);
inline constexpr Color kText = Color::Hex(0xF6F2EA);
inline constexpr Color kMuted = Color::Hex(0xA9B0BC);
inline constexpr Color kDim = Color::Hex(0x000000, 0.6f);

inline constexpr float kTitleSize = 46, kTextSize = 30, kNoteSize = 24;
inline constexpr float kControlHeight = 76;
inline constexpr float kGap = 16, kMargin = 40;

/// Drawing orders of the canvases.
inline constexpr int kHudOrder = 0, kPanelOrder = 20, kPauseOrder = 40, kCurtainOrder = 400,
                     kServiceOrder = 900;

}  // namespace korvo::Style
