// Wire shapes over the world that stay for a moment, for seeing what the game's rules look at.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace korvo::DebugDraw {

/// A box of those half sizes, turned by `rotation` about its centre.
void Box(Vec3 center, Vec3 halfSize, Quat rotation, Color color, float seconds = 0.25f);
void Line(Vec3 from, Vec3 to, Color color, float seconds = 0.25f);
/// How many lines are showing.
int Showing();

}  // namespace korvo::DebugDraw
