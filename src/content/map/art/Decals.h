// One sheet of small pictures that are put on walls and posts: windows, doors, road signs, stacked goods.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Picture.h"

namespace korvo::mapping {

enum class Decal {
  BlueWindow,
  GreenWindow,
  PlainWindow,
  LitWindow,
  ArchedWindow,
  WoodDoor,
  BlueDoor,
  ArchedDoor,
  ShopFront,
  LitShopFront,
  RollerDoor,
  Clock,
  Pump,
  Notices,
  Hazard,
  Awning,
  Chevron,
  Limit80,
  Limit40,
  Stop,
  Bend,
  Crates,
  Bricks,
  Sacks,
  LogEnds,
  Lattice,
  Planks,
  Lamp,
};

inline constexpr int kDecalSheetWidth = 1024, kDecalSheetHeight = 512;

/// Left, bottom, right, top.
Vec4 UvOf(Decal decal);
Picture PaintDecals();

}  // namespace korvo::mapping
