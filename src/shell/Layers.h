// The layers that the game puts its objects on.
#pragma once

namespace korvo::Layers {

inline constexpr int kDefault = 0;  ///< terrain and anything unsorted
inline constexpr int kVehicle = 3;  ///< the player's truck and trailer
inline constexpr int kRoad = 6;
inline constexpr int kWall = 7;  ///< buildings, rails and other solid scenery
inline constexpr int kTraffic = 8;
inline constexpr int kWalker = 9;
inline constexpr int kMap = 10;     ///< drawn only by the minimap's camera
inline constexpr int kDetail = 11;  ///< vegetation and small props, which mirrors leave out
inline constexpr int kStudio = 12;  ///< drawn only when a picture of a model is taken
inline constexpr int kBoundary =
    13;  ///< the unseen wall above the outermost fences; not for cameras to avoid

}  // namespace korvo::Layers
