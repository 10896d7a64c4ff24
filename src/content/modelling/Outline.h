// Flat shapes that the modelling kit extrudes, spins and paints.
#pragma once

#include <array>
#include <vector>

#include "platform/core/Math.h"

namespace korvo {

using Outline = std::vector<Vec2>;

/// Closed outlines, counter-clockwise.
Outline RoundedRectangle(Vec2 center, Vec2 size, float radius, int cornerSegments = 2);
Outline Circle(Vec2 center, float radius, int segments);
/// An open run of `segments` + 1 points; angles run counter-clockwise from +X.
Outline ArcPoints(Vec2 center, float radius, float fromAngle, float toAngle, int segments);
/// Rounds every corner of a closed outline.
Outline Rounded(const Outline& outline, float radius, int cornerSegments = 2);
/// Moves every edge of a closed outline inwards.
Outline Inset(const Outline& outline, float distance);
/// Twice the area of a triangle; positive when it runs counter-clockwise.
inline float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }
/// Positive for a counter-clockwise outline.
float SignedArea(const Outline& outline);
/// Triangles that fill a closed outline and turn the way it does.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);

}  // namespace korvo
