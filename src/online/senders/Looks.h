// The records of a vehicle's lasting looks, as the player's truck and trailer send them to the room.
#pragma once

#include <vector>

#include "online/wire/RoomMessages.h"

namespace korvo {

class Object;
class SkinCustom;

SkinData SkinRecord(const SkinCustom& skin);
/// One for each accessory picture switched on under `root`, in hierarchy order.
std::vector<AccessoryData> AccessoryRecords(const Object& root);
/// One for each wheel switched on under `root`, in hierarchy order.
std::vector<WheelData> WheelRecords(const Object& root);
/// The first paint of that kind under `root`, switched off ones included.
SkinCustom* FindSkin(const Object& root, bool cab);

}  // namespace korvo
