/*
 * Models a forklift, a farm tractor and an excavator from boxes, cylinders, lathed wheels and side
 * outlines. The mesh builder carries the current material and tint from one call to the next, so
 * the order of the calls decides what colour a part gets. Side outlines are written as (z, y)
 * pairs and extruded between two x values. BuildWheels and BuildOpenCab serve the forklift and the
 * tractor, while the excavator has its own tracks and closed cab.
 */
#include "content/modelling/Materials.h"
#include "content/modelling/Palette.h"
#include "content/vehicles/cargo/Cargo.h"
#include "content/vehicles/parts/Finishes.h"
#include "content/vehicles/parts/Parts.h"

namespace korvo {
namespace {

using namespace Finishes;

constexpr Color kWindow = Color::Hex(0x26404E);

// Builds a pair of wheels that touch the ground, since the centre is as high as the radius. Here x
// is the middle of the tread: 0.5 with a width of 0.24 reaches from 0.38 to 0.62. The profiles are
// (radius, offset along the axle) pairs; the tyre ends and the hub starts at the same point (rim,
// half), so no gap opens between them.
void BuildWheels(MeshBuilder& kit, float x, float z, float radius, float width, Color hub) {
  kit.Mirrored([&] {
    Vec3 center(x, radius, z);
    float half = width / 2, rim = radius * 0.55f;
    LatheAcross(kit.Use(Materials::Matte(), kPlastic), center,
                {{0, -half}, {radius, -half}, {radius, half * 0.6f}, {radius * 0.86f, half}, {rim, half}},
                12);
    LatheAcross(kit.Use(Materials::Glossy(), hub), center,
                {{rim, half}, {rim * 0.7f, half * 0.4f}, {0, half * 0.8f}}, 12);
  });
}

/// A seat and a steering wheel under a roof on four posts.
void BuildOpenCab(MeshBuilder& kit, Vec3 seat, float halfWidth, float roof, Color roofColor) {
  kit.Use(Materials::Matte(), kRubber)
      .Box(seat, {0.5f, 0.12f, 0.45f}, 0.04f)
      .Box(seat + Vec3(0, 0.25f, -0.22f), {0.5f, 0.45f, 0.1f}, 0.04f);
  // The short, wide cylinder is the steering wheel. It goes on from the column's upper end in
  // nearly the same direction, so it sits square to the column.
  kit.Cylinder(seat + Vec3(0, -0.1f, 0.75f), seat + Vec3(0, 0.38f, 0.52f), 0.04f, 0.03f, 5)
      .Cylinder(seat + Vec3(0, 0.38f, 0.52f), seat + Vec3(0, 0.41f, 0.505f), 0.18f, 0.18f, 8);
  kit.Mirrored([&] {
    kit.Beam({halfWidth, seat.y - 0.3f, seat.z + 0.9f}, {halfWidth, roof, seat.z + 0.65f}, Vec2(0.06f));
    kit.Beam({halfWidth, seat.y - 0.2f, seat.z - 0.4f}, {halfWidth, roof, seat.z - 0.36f}, Vec2(0.06f));
  });
  // The roof is 0.16 m wider than the distance between the posts: a halfWidth of 0.47 gives 1.1 m.
  // Unlike the other heights, which follow the seat, roof is measured from the ground.
  kit.Use(Materials::Glossy(), roofColor)
      .Box({0, roof, seat.z + 0.15f}, {2 * halfWidth + 0.16f, 0.08f, 1.25f}, 0.03f);
}

}  // namespace

void BuildForklift(MeshBuilder& kit) {
  kit.Use(Materials::Glossy(), Color::Hex(0xF08A1C))
      .ExtrudeSide({{0.55f, 0.2f},
                    {0.55f, 0.95f},
                    {0.35f, 0.95f},
                    {0.25f, 0.55f},
                    {-0.15f, 0.55f},
                    {-0.2f, 1.0f},
                    {-1.05f, 1.05f},
                    {-1.05f, 0.2f}},
                   -0.5f, 0.5f, 0.04f);
  kit.Tint(kPlastic).Box({0, 0.68f, -1.25f}, {1.08f, 0.85f, 0.5f}, 0.14f);
  // The bottle lies on the counterweight: its underside is at 1.26 - 0.16 = 1.10, and the weight's
  // top is at about 1.105.
  kit.Use(Materials::Metal(), Palette::kSteel)
      .Cylinder({-0.4f, 1.26f, -1.15f}, {0.4f, 1.26f, -1.15f}, 0.16f, 0.16f, 8);
  BuildWheels(kit, 0.5f, 0.3f, 0.33f, 0.24f, Palette::kSteel);
  BuildWheels(kit, 0.48f, -0.95f, 0.27f, 0.2f, Palette::kSteel);
  BuildOpenCab(kit, {0, 1.08f, -0.45f}, 0.47f, 2.1f, kPlastic);
  kit.Use(Materials::Matte(), kIron).Mirrored([&] {
    kit.Box({0.3f, 1.2f, 0.72f}, {0.1f, 2.3f, 0.14f});
    // The fork's back starts at z = 0.8, just ahead of the mast rails, which end at 0.79.
    kit.ExtrudeSide({{0.8f, 0.04f}, {1.75f, 0.04f}, {0.86f, 0.1f}, {0.86f, 0.8f}, {0.8f, 0.8f}}, 0.2f, 0.32f);
  });
  // These bars cross the middle, so they are built once, outside Mirrored. Their 0.7 m reaches the
  // outer faces of the rails at 0.3 + 0.05 on either side.
  for (float y : {0.7f, 1.4f, 2.3f}) kit.Box({0, y, 0.74f}, {0.7f, 0.1f, 0.1f});
}

void BuildFarmTractor(MeshBuilder& kit) {
  constexpr Color kPaint = Color::Hex(0x1F7FA8), kHub = Color::Hex(0xEFE6CC);
  kit.Use(Materials::Glossy(), kPaint)
      .ExtrudeSide({{1.75f, 0.85f}, {1.75f, 1.3f}, {1.5f, 1.46f}, {0.05f, 1.58f}, {0.05f, 0.85f}}, -0.34f,
                   0.34f, 0.07f);
  kit.Mirrored([&] {
    // The mudguard is an arc round the rear wheel's axle at (0.78, -0.85), with 0.08 m of room
    // over the tyre's 0.78 m radius. Move or resize it together with the wheel below.
    LatheAcross(kit, {0, 0.78f, -0.85f},
                {{0, 0.45f}, {0.86f, 0.46f}, {0.86f, 0.98f}, {0.82f, 0.98f}, {0, 0.48f}}, 6, 25, 165);
  });
  // The grille stands 6 mm ahead of the bonnet's nose at z = 1.75, or the two would flicker in the
  // same plane.
  Sticker(kit.Use(Details()), {0, 1.08f, 1.756f}, kForward, {0.5f, 0.34f}, UvOf(Detail::Slats));
  kit.Use(Materials::Matte(), kIron)
      .Box({0, 0.72f, 0.35f}, {0.5f, 0.5f, 3.1f}, 0.05f)
      .Box({0, 0.48f, 1.2f}, {1.4f, 0.14f, 0.14f});
  // The exhaust starts at 1.4, below the bonnet's top, which is at about 1.51 there, so no gap
  // shows at its foot.
  kit.Cylinder({0.24f, 1.4f, 0.9f}, {0.24f, 2.3f, 0.9f}, 0.05f, 0.035f, 6)
      .Box({0, 1.05f, -0.85f}, {0.9f, 0.4f, 0.7f});
  BuildWheels(kit, 0.8f, -0.85f, 0.78f, 0.48f, kHub);
  BuildWheels(kit, 0.76f, 1.2f, 0.48f, 0.3f, kHub);
  BuildOpenCab(kit, {0, 1.34f, -0.8f}, 0.48f, 2.45f, kHub);
}

void BuildExcavator(MeshBuilder& kit) {
  constexpr Color kPaint = Color::Hex(0xEE6F1E);
  kit.Use(Materials::Matte(), kIron).Mirrored([&] {
    kit.ExtrudeSide(RoundedRectangle({-1.5f, 0.42f}, {3.9f, 0.84f}, 0.41f, 3), 0.72f, 1.28f);
    kit.Tint(Color::Hex(0x55585E));
    // The two end wheels are drawn larger than those between them. The exact comparison relies on
    // Spread returning its end values unrounded.
    for (float z : Spread(-3, 0, 5))
      RoundSticker(kit, {1.286f, 0.42f, z}, kRight, z == 0 || z == -3 ? 0.3f : 0.17f, {}, 8);
  });
  kit.Cylinder({0, 0.4f, -1.5f}, {0, 1, -1.5f}, 0.8f, 0.7f, 8)
      .Box({0, 1.5f, -3.55f}, {2.4f, 1.05f, 0.7f}, 0.2f);
  kit.Use(Materials::Glossy(), kPaint)
      .Box({0, 1.52f, -2.45f}, {2.4f, 1.05f, 1.7f}, 0.08f)
      .Box({0.75f, 1.35f, -1}, {0.9f, 0.7f, 1.4f}, 0.08f);
  const Outline cab{{0, 1}, {0.05f, 1.7f}, {-0.3f, 2.65f}, {-1.6f, 2.65f}, {-1.6f, 1}};
  kit.ExtrudeSide(cab, -1.2f, -0.25f, 0.05f);
  kit.ExtrudeSide({{-0.9f, 1.2f}, {-0.5f, 1.15f}, {1.1f, 2.3f}, {3.8f, 2.05f}, {3.85f, 2.35f}, {0.9f, 2.9f}},
                  -0.2f, 0.24f, 0.03f);
  kit.ExtrudeSide({{4.1f, 2.75f}, {3.55f, 2.3f}, {2.3f, 0.75f}, {2.5f, 0.6f}, {4.05f, 2.1f}}, -0.14f, 0.18f,
                  0.03f);
  // One block of glass runs right through the cab and stands out 6 mm on either side, which makes
  // both side windows at once. The windscreen below works the same way: just its front edge comes
  // through the sloping face.
  kit.Tint(kWindow).ExtrudeSide({{-0.05f, 1.68f}, {-0.37f, 2.55f}, {-1.45f, 2.55f}, {-1.45f, 1.68f}}, -1.206f,
                                -0.244f);
  kit.ExtrudeSide({{0.058f, 1.72f}, {-0.255f, 2.56f}, {-0.5f, 1.72f}}, -1.11f, -0.34f);
  kit.Use(Materials::Matte(), kIron)
      .ExtrudeSide({{2.6f, 0.8f}, {2.65f, 0.3f}, {2.25f, 0.02f}, {1.6f, 0.05f}, {1.15f, 0.6f}}, -0.5f, 0.54f,
                   0.03f);
  // The boom, the arm, the bucket and this ram are all centred on x = 0.02, beside the cab, whose
  // inner wall is at -0.25.
  kit.Use(Materials::Chrome()).Cylinder({0.02f, 2.98f, 1.3f}, {0.02f, 2.72f, 4.05f}, 0.08f, 0.04f, 6);
  kit.Mirrored([&] { kit.Cylinder({0.3f, 1.1f, -0.1f}, {0.28f, 2.45f, 0.9f}, 0.08f, 0.045f, 6); });
}

}  // namespace korvo
