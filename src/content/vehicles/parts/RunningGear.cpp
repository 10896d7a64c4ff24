/*
 * Builds the chassis parts below the body and hangs the mud flaps. The Build functions add
 * geometry to the caller's mesh and change its selected material, whereas the flap functions add
 * objects to the rig's frame. Axles sit at kHub, the underrun bar and guard flap meet at
 * kGuardBottom, and z falls towards the back, so axle offsets are negated. MeasureRig belongs at
 * the end, once the frame is placed and the solids are listed.
 */
#include "content/vehicles/parts/RunningGear.h"

#include "content/modelling/Materials.h"
#include "content/vehicles/parts/Finishes.h"
#include "content/vehicles/parts/Wheels.h"
#include "platform/render/MeshRenderer.h"

namespace korvo {
using namespace Finishes;
namespace {

constexpr float kRail = 0.42f;         // m from the middle
constexpr float kGuardBottom = 0.55f;  // m
constexpr float kHub = kStandardWheelRadius;

}  // namespace

void BuildFrame(MeshBuilder& kit, float front, float back, float top, const std::vector<AxleDesign>& axles) {
  kit.Use(Materials::Matte(), kIron).Mirrored([&] {
    Block(kit, {kRail - 0.04f, top - 0.28f, back}, {kRail + 0.04f, top, front});
    for (const AxleDesign& axle : axles) {
      float z = -axle.offset;
      kit.ExtrudeSide({{z - 0.6f, top - 0.2f},
                       {z - 0.2f, kHub},
                       {z + 0.2f, kHub},
                       {z + 0.6f, top - 0.2f},
                       {z, kHub + 0.14f}},
                      kRail + 0.04f, kRail + 0.13f);
    }
  });
  // Cross members and axles span the middle, so they stay outside Mirrored, which would build them
  // twice.
  for (float z : Spaced(front - 0.3f, back + 0.06f, 1.7f))
    kit.Box({0, top - 0.13f, z}, {2 * kRail, 0.18f, 0.1f});
  for (const AxleDesign& axle : axles) {
    Vec3 middle(0, kHub, -axle.offset);
    kit.Cylinder(middle - kRight * 0.9f, middle + kRight * 0.9f, 0.075f, 0.075f, 5);
    if (!axle.driven) continue;
    kit.Ellipsoid(middle, {0.24f, 0.22f, 0.26f}, 6);
    // The shaft rises forwards over 3 m, or less where the frame's front comes sooner.
    kit.Cylinder(middle, {0, top - 0.25f, std::min(middle.z + 3, front)}, 0.05f, 0.05f, 5);
  }
}

void BuildMudguards(MeshBuilder& kit, const std::vector<AxleDesign>& axles, Color color) {
  constexpr float kRadius = kHub + 0.09f, kOuter = kHeavyReach + 0.015f;
  kit.Use(Materials::Glossy(), color).Mirrored([&] {
    for (const AxleDesign& axle : axles) {
      if (axle.offset == 0) continue;  // the cab has its own
      float inner = axle.dual ? 0.62f : 0.85f;
      // A thin closed section of (radius, x) points whose outer edge bends 45 mm towards the hub,
      // swept from 12 degrees above ahead to 8 above behind.
      LatheAcross(kit, {0, kHub, -axle.offset},
                  {{kRadius, inner},
                   {kRadius + 0.012f, kOuter - 0.03f},
                   {kRadius - 0.045f, kOuter},
                   {kRadius, inner}},
                  7, 12, 172);
    }
  });
}

void BuildFifthWheel(MeshBuilder& kit, float z) {
  kit.Use(Materials::Matte(), kIron).Box({0, kFifthWheelHeight - 0.14f, z}, {0.95f, 0.14f, 0.4f});
  // Turned by 90 degrees, the outline lies flat with its slot open to the back, and the extrusion
  // goes down: the plate's top is at kFifthWheelHeight and its underside, 0.07 lower, meets the
  // box.
  kit.Use(Materials::Metal(), Color::Hex(0x4A4C52)).At({0, kFifthWheelHeight, z}, Euler(90, 0, 0), [&] {
    Outline plate = ArcPoints({}, 0.45f, -20, 200, 6);
    plate.insert(
        plate.end(),
        {{-0.3f, -0.55f}, {-0.18f, -0.55f}, {-0.04f, 0}, {0.04f, 0}, {0.18f, -0.55f}, {0.3f, -0.55f}});
    kit.Extrude(plate, 0, 0.07f);
  });
}

void BuildSideGuards(MeshBuilder& kit, float front, float back, float top) {
  if (front - back < 0.7f) return;
  kit.Mirrored([&] {
    kit.Use(Materials::Metal(), kAluminium);
    for (float y : {0.55f, 0.82f}) Block(kit, {1.22f, y, back}, {1.25f, y + 0.09f, front});
    kit.Use(Materials::Matte(), kIron);
    // The step never exceeds the distance between the end posts, so there are at least two. A
    // guard 0.7 long gets step 0.4; 1.6 would round to a single post in the middle.
    for (float z : Spaced(front - 0.15f, back + 0.15f, std::min(1.6f, front - back - 0.3f)))
      Block(kit, {1.17f, 0.55f, z - 0.025f}, {1.22f, top, z + 0.025f});
  });
}

void BuildTail(MeshBuilder& kit, float z, float y, bool guarded, const MaterialPtr& signs) {
  Block(kit.Use(Materials::Matte(), kIron), {-1.24f, y - 0.125f, z - 0.06f}, {1.24f, y + 0.125f, z + 0.08f},
        0.02f);
  if (guarded) {
    Block(kit, {-1.2f, kGuardBottom, z - 0.06f}, {1.2f, kGuardBottom + 0.14f, z + 0.04f});
    kit.Mirrored([&] {
      kit.Beam({kRail, y, z + 0.1f}, {kRail, kGuardBottom + 0.07f, z + 0.02f}, Vec2(0.08f));
    });
    kit.Use(Details()).Mirrored([&] {
      Sticker(kit, {0.6f, kGuardBottom + 0.07f, z - 0.064f}, -kForward, {1.2f, 0.13f},
              UvOf(Detail::Chevrons));
    });
  }
  // Lies 6 mm behind the bar so that it isn't hidden in it; 0.42 by 0.135 keeps the 3.1 to 1 shape
  // of the plate's area in Signs.
  Sticker(kit.Use(signs), {0, y, z - 0.066f}, -kForward, {0.42f, 0.135f}, UvOf(Sign::Plate));
}

void PlanTailLamps(LampPlan& plan, float z, float y) {
  plan.AddTailLamps({1.2f, y, z - 0.04f}, {0.2f, 0.18f}, false);
}

// The part's origin lies on its upper edge, so turning the object swings it about the hinge, and
// the lamp row, its child, goes along. Both parts are cached, so an owner must stand for one size
// and one signs material.
void AddMudFlap(VehicleRig& rig, const Parts& parts, Vec3 hinge, Vec2 size, const MaterialPtr& signs) {
  rig.mudFlap =
      &parts
           .Add(
               *rig.frame, "Lameiro_Nivel",
               [&](MeshBuilder& kit) {
                 Block(kit.Use(Materials::Matte(), kRubber), {-size.x / 2, -size.y, -0.008f},
                       {size.x / 2, 0, 0.008f});
                 Sticker(kit.Tint(Color::Grey(0.85f)), {0, 0.02f - size.y, -0.012f}, -kForward,
                         {size.x, 0.025f}, {});
                 // Flaps under about 0.31 m high get smaller, lower lettering; at 0.36 it is 0.22
                 // high, centred 0.18 above the bottom edge. 4.6 matches the shape of the MudFlap
                 // area.
                 Sticker(kit.Use(signs), {0, std::min(0.18f, size.y * 0.58f) - size.y, -0.012f}, -kForward,
                         Vec2(4.6f, 1) * std::min(0.22f, size.y * 0.7f), UvOf(Sign::MudFlap));
               },
               hinge)
           .Owner();
  MeshRenderer& lamp = parts.Add(*rig.mudFlap, "Flap lamp", [&](MeshBuilder& kit) {
    kit.Use(Materials::Unlit(), Color::Hex(0xFFB02E));
    for (float x : Spread(0.1f - size.x / 2, size.x / 2 - 0.1f, 9))
      RoundSticker(kit, {x, 0.02f - size.y, -0.016f}, -kForward, 0.024f, {}, 6);
  });
  lamp.castShadows = false;
  rig.mudFlapLamp = &lamp.Owner();
  rig.mudFlapLamp->SetActive(false);
}

void AddGuardFlap(VehicleRig& rig, const Parts& parts, float z, const MaterialPtr& signs) {
  AddMudFlap(rig, parts, {0, kGuardBottom, z - 0.04f}, {2.4f, 0.36f}, signs);
}

// Shifts the solids in place, so a second call would shift them again. Only the frame's position
// is applied, not a rotation.
void MeasureRig(VehicleRig& rig) {
  for (Bounds& solid : rig.solids) {
    solid = {solid.min + rig.frame->LocalPosition(), solid.max + rig.frame->LocalPosition()};
    rig.bounds.Include(solid);
  }
  // Takes the bounds down to the ground, though the solids may begin higher.
  rig.bounds.min.y = 0;
}

}  // namespace korvo
