/*
 * Builds animals from a few low-sided shapes, standing on y = 0 and facing +z. The trunk has to
 * come first: it sets the material and coat in the builder, and the legs and ears after it name no
 * colour of their own.
 */
#include "content/modelling/Materials.h"
#include "content/vehicles/cargo/Cargo.h"

namespace korvo {
namespace {

constexpr Color kDark = Color::Hex(0x26201C);

/// Skins an animal from tail to muzzle. Each station is (z, y, half height, half width).
void BuildTrunk(MeshBuilder& kit, Color coat, const std::vector<Vec4>& stations) {
  std::vector<std::vector<Vec3>> rings;
  // The circle's x becomes height and its y width. A hexagon measures 1 to its corners but 0.866
  // to its flats, which the 1.15 makes up for: 0.866 * 1.15 = 0.996.
  for (Vec4 station : stations) {
    auto& ring = rings.emplace_back();
    for (Vec2 point : Circle({}, 1, 6))
      ring.emplace_back(point.y * station.w * 1.15f, station.y + point.x * station.z, station.x);
  }
  kit.creaseAngle = 85;
  kit.Use(Materials::Matte(), coat).Loft(rings);
}

// The legs have to end inside the trunk, or a gap shows: the pig's reach 0.45, where its belly is
// at about 0.6 - 0.31 = 0.29.
void BuildLegs(MeshBuilder& kit, float x, Vec2 z, float height, float girth) {
  kit.Mirrored([&] {
    for (float at : {z.x, z.y}) kit.Cylinder({x, 0, at}, {x, height, at}, girth * 0.42f, girth, 4);
  });
}

// The eye is a small spike pointing outwards from 0.02 inside the given point, so that point has
// to lie close to the head's surface.
void BuildFace(MeshBuilder& kit, Vec3 ear, Vec3 earTip, Vec3 eye) {
  kit.Mirrored([&] {
    kit.Cylinder(ear, earTip, 0.055f, 0, 3);
    kit.Tint(kDark).Cylinder(eye - kRight * 0.02f, eye + kRight * 0.02f, 0.028f, 0, 3);
  });
}

}  // namespace

void BuildZebu(MeshBuilder& kit, Color coat) {
  // The station at z = 0.25 makes the hump: it tops out at 1.1 + 0.52 = 1.62, between neighbours
  // at 1.38 and 1.43.
  BuildTrunk(kit, coat,
             {{-0.9f, 1.15f, 0.14f, 0.14f},
              {-0.7f, 1.05f, 0.36f, 0.3f},
              {-0.1f, 0.98f, 0.4f, 0.36f},
              {0.25f, 1.1f, 0.52f, 0.3f},
              {0.48f, 1.1f, 0.33f, 0.17f},
              {0.72f, 1.36f, 0.19f, 0.13f},
              {1.02f, 1.15f, 0.08f, 0.075f}});
  BuildLegs(kit, 0.19f, {-0.65f, 0.25f}, 0.9f, 0.13f);
  BuildFace(kit, {0.1f, 1.42f, 0.68f}, {0.34f, 1.3f, 0.66f}, {0.125f, 1.36f, 0.8f});
  kit.Tint(kDark).Mirrored([&] { kit.Cylinder({0.08f, 1.48f, 0.7f}, {0.2f, 1.72f, 0.62f}, 0.035f, 0, 3); });
  kit.Cylinder({0, 1.15f, 1}, {0, 1.13f, 1.05f}, 0.085f, 0.06f, 5)
      .Cylinder({0, 0.5f, -0.95f}, {0, 1.2f, -0.9f}, 0.04f, 0.015f, 3);
}

void BuildHorse(MeshBuilder& kit, Color coat) {
  BuildTrunk(kit, coat,
             {{-0.95f, 1.25f, 0.12f, 0.12f},
              {-0.72f, 1.2f, 0.32f, 0.27f},
              {-0.1f, 1.13f, 0.3f, 0.28f},
              {0.4f, 1.2f, 0.36f, 0.24f},
              {0.68f, 1.55f, 0.3f, 0.11f},
              {0.92f, 1.82f, 0.17f, 0.1f},
              {1.25f, 1.56f, 0.08f, 0.06f}});
  BuildLegs(kit, 0.16f, {-0.68f, 0.35f}, 1.05f, 0.12f);
  BuildFace(kit, {0.06f, 1.9f, 0.88f}, {0.09f, 2.08f, 0.88f}, {0.095f, 1.8f, 1});
  // The mane is rooted in the neck: at z = 0.68 its edges are at about 1.78 and 1.94, and the
  // neck's top is at 1.85.
  kit.Tint(kDark).ExtrudeSide({{0.3f, 1.5f}, {0.88f, 1.92f}, {0.82f, 2.02f}, {0.55f, 1.86f}}, -0.03f, 0.03f);
  kit.Cylinder({0, 0.55f, -1.1f}, {0, 1.35f, -0.93f}, 0.09f, 0.04f, 4);
}

void BuildPig(MeshBuilder& kit, Color coat) {
  BuildTrunk(kit, coat,
             {{-0.62f, 0.62f, 0.1f, 0.1f},
              {-0.42f, 0.6f, 0.31f, 0.27f},
              {0.25f, 0.6f, 0.32f, 0.28f},
              {0.52f, 0.6f, 0.19f, 0.16f},
              {0.7f, 0.54f, 0.075f, 0.07f}});
  BuildLegs(kit, 0.15f, {-0.38f, 0.22f}, 0.45f, 0.11f);
  BuildFace(kit, {0.11f, 0.74f, 0.42f}, {0.2f, 0.88f, 0.54f}, {0.135f, 0.65f, 0.55f});
}

}  // namespace korvo
