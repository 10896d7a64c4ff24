// The shape of each kind of body.
#pragma once

#include "content/vehicles/body/Bodies.h"

namespace korvo {

/// Painted panels go into `paint`, whose material is already chosen, and everything else into `trim`.
/// A closed body is left open at the back, for its doors.
void BuildBodyShape(MeshBuilder& paint, MeshBuilder& trim, const Bed& bed, const Livery& livery);
/// The right-hand load door, shut, with its hinge at the origin.
void BuildLoadDoor(MeshBuilder& paint, MeshBuilder& trim, const Bed& bed);
Vec3 LoadDoorHinge(const Bed& bed);

/// The low loader's deck lies this far under its neck, which is this long.
inline constexpr float kLowboyDrop = 0.36f, kLowboyNeck = 3.2f;  ///< m

}  // namespace korvo
