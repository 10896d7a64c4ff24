// What hangs under the bodywork of trucks and trailers alike.
#pragma once

#include "content/vehicles/parts/Lamps.h"

namespace korvo {

inline constexpr float kFifthWheelHeight = 1.2f;  ///< m
inline constexpr float kHeavyReach = 1.26f;       ///< m from the middle to the outer walls of twin tyres

/// Two rails with cross members, and the axles with their springs.
void BuildFrame(MeshBuilder& kit, float front, float back, float top, const std::vector<AxleDesign>& axles);
void BuildMudguards(MeshBuilder& kit, const std::vector<AxleDesign>& axles, Color color);
void BuildFifthWheel(MeshBuilder& kit, float z);
/// Rails that keep cyclists from under the body, hung from `top`.
void BuildSideGuards(MeshBuilder& kit, float front, float back, float top);
/// The lamp bar at the height `y` and the plate, with an underrun bar if `guarded`.
void BuildTail(MeshBuilder& kit, float z, float y, bool guarded, const MaterialPtr& signs);
void PlanTailLamps(LampPlan& plan, float z, float y);

/// Fills the rig's mud flap and its lamp.
void AddMudFlap(VehicleRig& rig, const Parts& parts, Vec3 hinge, Vec2 size, const MaterialPtr& signs);
/// The same, hung from the underrun bar at `z`.
void AddGuardFlap(VehicleRig& rig, const Parts& parts, float z, const MaterialPtr& signs);
/// Takes the rig's solids from its frame to its root's, and sets its bounds from them.
void MeasureRig(VehicleRig& rig);

}  // namespace korvo
