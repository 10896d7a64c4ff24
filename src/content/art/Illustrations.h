// The painted pictures of the screens.
#pragma once

#include "platform/render/Texture.h"

namespace korvo::Illustrations {

/// The raven's badge, square.
SpritePtr Emblem();
/// The same badge as pixels, for the window's and the desktop's icon.
Picture EmblemPicture(int side);

enum class Mood { Morning, Noon, Sunset, Night };
/// A lorry on a country road, 16 by 9.
SpritePtr Landscape(Mood mood);

/// Square portraits of drivers.
std::vector<SpritePtr> Avatars();
/// Of the three languages: 0 Portuguese, 1 English, 2 Spanish; 3 by 2.
SpritePtr Flag(int language);

/// A room's time of day, square: 0 morning, 1 afternoon, 2 night.
SpritePtr DayPart(int part);

/// A sprite that `paint` makes when it is first shown.
SpritePtr Painted(std::string name, int width, int height, std::function<Picture()> paint);

}  // namespace korvo::Illustrations
