// Where a building or prop is modelled. Its frame has the ground at y = 0 and the front facing +Z.
#pragma once

#include "content/map/art/Decals.h"
#include "content/map/art/SignSheet.h"
#include "content/modelling/MeshBuilder.h"
#include "platform/core/Random.h"

namespace korvo::mapping {

struct Site {
  MeshBuilder& body;   ///< seen from afar
  MeshBuilder& trim;   ///< seen from near by only
  MeshBuilder& night;  ///< seen after dark only
  MeshBuilder& solid;  ///< collided with
  MeshBuilder& roofs;  ///< their undersides, which nothing collides with but the cameras look for
  SignSheet& signs;
  Random& random;

  /// Runs `build` in a frame moved and turned by `yaw` degrees from the present one.
  void At(Vec3 position, float yaw, const std::function<void()>& build);
  /// Makes a box solid, given the middle of its base.
  void Block(Vec3 base, Vec3 size);
  /// Lettering that faces +Z, a quarter as high as it is wide.
  void Sign(Vec3 center, float width, const Lettering& lettering);
  /// The glow of a lamp that points down, and its pool of light on the ground.
  void LampGlow(Vec3 lamp, float poolRadius);
};

// Shapes that leave out the faces nobody sees.
/// A picture that faces +Z.
void Panel(MeshBuilder& kit, Vec3 center, Vec2 size, Vec4 uv);
void Panel(MeshBuilder& kit, Vec3 center, Vec2 size, Decal decal, Color tint = kWhite);
/// A level rectangle; it faces down when `size.x` is negative.
void Slab(MeshBuilder& kit, Vec3 center, Vec2 size);
/// The four sides of a box, given the middle of its base.
void Walls(MeshBuilder& kit, Vec3 base, Vec3 size);
/// The same with a top.
void Cuboid(MeshBuilder& kit, Vec3 base, Vec3 size);
/// A box with a picture on its sides and top.
void PictureBox(MeshBuilder& kit, Vec3 base, Vec3 size, Decal decal, Color tint = kWhite);
/// An upright, open-ended prism.
void Post(MeshBuilder& kit, Vec3 foot, float height, float radius, int sides = 4);
/// An upright strip from one point to another, reaching `height` above them.
void Ribbon(MeshBuilder& kit, Vec3 from, Vec3 to, float height);

}  // namespace korvo::mapping
