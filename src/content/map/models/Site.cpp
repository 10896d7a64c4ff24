/*
 * Supplies the frame and the basic shapes that props are built from. Site::At moves several
 * builders together, and the free functions append quads to whichever builder they are given, in
 * its present frame. Some of them choose a material and leave it chosen, while Slab, Walls,
 * Cuboid, Post and Ribbon use the one already set.
 */
#include "content/map/models/Site.h"

#include "content/map/art/MapMaterials.h"

namespace korvo::mapping {
namespace {

/// Calls `face` with the corners of each side, as Quad takes a picture's.
template <class Face>
void EachSide(Vec3 base, Vec3 size, const Face& face) {
  Vec3 half = Flat(size) / 2.f, up = kUp * size.y;
  // Goes round from the +X +Z corner, so the first side is the one that faces +Z, with its corners
  // in the same order as in Panel. Reversing the order would turn the sides inwards.
  const Vec3 corners[] = {half, half * Vec3(-1, 0, 1), -half, half * Vec3(1, 0, -1)};
  for (int i = 0; i < 4; ++i) {
    Vec3 left = base + corners[i], right = base + corners[(i + 1) % 4];
    face(left, left + up, right + up, right);
  }
}

void LevelPicture(MeshBuilder& kit, Vec3 center, Vec2 half, Vec4 uv) {
  kit.Quad(center + Vec3(-half.x, 0, -half.y), center + Vec3(-half.x, 0, half.y),
           center + Vec3(half.x, 0, half.y), center + Vec3(half.x, 0, -half.y), uv);
}

}  // namespace

// The calls are nested so that `build` runs once, inside the frames of all five builders. One left
// out would stay behind while the rest of the prop moved.
void Site::At(Vec3 position, float yaw, const std::function<void()>& build) {
  Quat turn = Euler(0, yaw, 0);
  body.At(position, turn, [&] {
    trim.At(position, turn, [&] {
      night.At(position, turn, [&] { solid.At(position, turn, [&] { roofs.At(position, turn, build); }); });
    });
  });
}

// The top stays at `base.y` + `size.y`; the extra metre goes below. A height of 4 on the ground is
// solid from -1 to 4.
void Site::Block(Vec3 base, Vec3 size) { Cuboid(solid, base - kUp, size + kUp); }

void Site::Sign(Vec3 center, float width, const Lettering& lettering) {
  Panel(body.Use(signs.material), center, {width, width / 4}, signs.Add(lettering));
}

void Site::LampGlow(Vec3 lamp, float poolRadius) {
  PictureBox(night.Use(MapMaterials::LitDecals()), lamp - kUp * 0.16f, {0.45f, 0.16f, 0.8f}, Decal::Lamp);
  // PictureBox has no underside, so the lamp's is added here. The negative half width reverses the
  // winding and makes it face down.
  LevelPicture(night, lamp - kUp * 0.16f, {-0.22f, 0.4f}, UvOf(Decal::Lamp));
  LevelPicture(night.Use(MapMaterials::LampPool()), Flat(lamp) + kUp * 0.15f, Vec2(poolRadius), {0, 0, 1, 1});
}

void Panel(MeshBuilder& kit, Vec3 center, Vec2 size, Vec4 uv) {
  Vec3 across = kRight * (size.x / 2), up = kUp * (size.y / 2);
  kit.Quad(center + across - up, center + across + up, center - across + up, center - across - up, uv);
}

void Panel(MeshBuilder& kit, Vec3 center, Vec2 size, Decal decal, Color tint) {
  // Lit pictures need the other material and stand 2 cm further out, so one laid over an ordinary
  // picture at the same centre is in front of it.
  bool lit = decal == Decal::LitWindow || decal == Decal::LitShopFront;
  Panel(kit.Use(lit ? MapMaterials::LitDecals() : MapMaterials::Decals(), tint),
        center + kForward * (lit ? 0.05f : 0.03f), size, UvOf(decal));
}

void Slab(MeshBuilder& kit, Vec3 center, Vec2 size) {
  Vec3 across = kRight * (size.x / 2), along = kForward * (size.y / 2);
  kit.Quad(center - across - along, center - across + along, center + across + along,
           center + across - along);
}

void Walls(MeshBuilder& kit, Vec3 base, Vec3 size) {
  EachSide(base, size, [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) { kit.Quad(a, b, c, d); });
}

void Cuboid(MeshBuilder& kit, Vec3 base, Vec3 size) {
  Walls(kit, base, size);
  Slab(kit, base + kUp * size.y, {size.x, size.z});
}

void PictureBox(MeshBuilder& kit, Vec3 base, Vec3 size, Decal decal, Color tint) {
  kit.Use(decal == Decal::Lamp ? MapMaterials::LitDecals() : MapMaterials::Decals(), tint);
  EachSide(base, size, [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) { kit.Quad(a, b, c, d, UvOf(decal)); });
  LevelPicture(kit, base + kUp * size.y, Vec2(size.x, size.z) / 2.f, UvOf(decal));
}

void Post(MeshBuilder& kit, Vec3 foot, float height, float radius, int sides) {
  auto corner = [&](int i) {
    // The half step turns a flat side, not an edge, to the axes when there are four sides.
    // `radius` reaches to the corners, so a square post of 0.3 is 0.42 wide.
    float angle = 2 * kPi * (i + 0.5f) / sides;
    return foot + Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
  };
  for (int i = 0; i < sides; ++i) Ribbon(kit, corner(i), corner(i + 1), height);
}

void Ribbon(MeshBuilder& kit, Vec3 from, Vec3 to, float height) {
  kit.Quad(from, from + kUp * height, to + kUp * height, to);
}

}  // namespace korvo::mapping
