// What lives in the zones besides the traffic: people and props in the squares, the night's visitors and the
// gift hunt.
#pragma once

#include "content/map/MapPlan.h"

namespace korvo {

struct BuiltTruck;
struct BuiltZone;
struct GameScene;
struct MenuScene;

/// The middle of a town square's front edge, on its flagstones, facing the street.
Spot SquareFront(const BuiltZone& zone, size_t square);
/// In the lane of the zone's longest road, `share` of the way along.
Spot OnLongestRoad(int zone, float share);

void WireSquares(const BuiltZone& zone);
void WireNightEggs(const BuiltZone& zone);
void WireGhostSeat(const BuiltTruck& truck);
void WireGifts(const BuiltZone& zone);
/// After the walker.
void BuildGiftCounter(GameScene& scene);
void BuildGiftReward(MenuScene& scene);

}  // namespace korvo
