// The modelling kit. Shapes are added with the builder's present material, colour and frame:
//
//   MeshBuilder kit;
//   kit.Use(Materials::Matte(), Palette::kWhitewash).Box({0, 1.5f, 0}, {8, 3, 6}, 0.05f);
//   kit.Mirrored([&] { kit.Use(Materials::Chrome()).Tube(rail, 0.02f); });
//   kit.Build().AddTo(object);
//
// Texture coordinates are in metres times `uvScale`, unless a shape says otherwise. Builders touch no
// object, so they may run on a worker.
#pragma once

#include <functional>
#include <vector>

#include "content/modelling/Outline.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace korvo {

class MeshRenderer;
class Object;
class Facets;

/// A mesh with the materials of its slots.
struct Model {
  MeshPtr mesh;
  std::vector<MaterialPtr> materials;

  MeshRenderer& AddTo(Object& object) const;
};

class MeshBuilder {
 public:
  float uvScale = 1;
  /// Faces of one shape that meet at less than this many degrees are shaded as one curved surface.
  float creaseAngle = 40;
  /// Builds the far level of a model: rounds get half their sides, bevels go, and boxes and rounds smaller
  /// than kFarSmallest are left out. The slots stay as they would be, so the two levels share materials.
  bool far = false;
  static constexpr float kFarSmallest = 0.07f;  ///< m

  /// Slots are numbered in the order in which materials are first used.
  MeshBuilder& Use(const MaterialPtr& material, Color color = kWhite);
  MeshBuilder& Tint(Color color);
  Color PresentColor() const { return color; }

  /// Runs `build` in a frame moved, turned and scaled from the present one.
  MeshBuilder& At(Vec3 position, Quat rotation, const std::function<void()>& build, Vec3 scale = Vec3(1));
  /// Runs `build` twice: as written, and mirrored in X.
  MeshBuilder& Mirrored(const std::function<void()>& build);

  /// Faces along Cross(b - a, c - a).
  MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
  MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
  /// A picture: seen from its front the corners are bottom left, top left, top right, bottom right.
  /// `uv` is left, bottom, right, top.
  MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec4 uv);
  /// A flat face, concave or not, that looks to the side where `facing` points.
  MeshBuilder& Polygon(const std::vector<Vec3>& points, Vec3 facing);
  MeshBuilder& Box(Vec3 center, Vec3 size, float bevel = 0);
  /// A box from one point to another.
  MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 section);
  /// A capped cylinder or cone.
  MeshBuilder& Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int segments = 10);
  MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int segments = 10);
  MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, int segments = 6);
  /// A closed outline in XY (concave and either way round are fine), capped, between two values of Z.
  MeshBuilder& Extrude(const Outline& outline, float fromZ, float toZ, float bevel = 0);
  /// The same for a side view, whose points are (z, y), between two values of X.
  MeshBuilder& ExtrudeSide(const Outline& outline, float fromX, float toX, float bevel = 0);
  /// Spins a profile of (radius, height) points about Y; the surface faces outwards where the height rises.
  /// Angle 0 is +Z and 90 is +X.
  MeshBuilder& Lathe(const Outline& profile, int segments = 12, float fromAngle = 0, float toAngle = 360);
  /// Skins closed rings that have the same number of points; the surface faces outwards.
  MeshBuilder& Loft(const std::vector<std::vector<Vec3>>& rings, bool caps = true);
  /// An open surface through rows of equal length; it faces along Cross(along a row, to the next row).
  MeshBuilder& Sheet(const std::vector<std::vector<Vec3>>& rows);
  /// Ready-made triangles, kept as they are but for the frame.
  MeshBuilder& Add(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices);
  /// Merges a model in with its own materials, its colours multiplied by `tint`.
  MeshBuilder& Add(const Model& model, const Mat4& placement = Mat4(1), Color tint = kWhite);

  bool Empty() const { return mesh.vertices.empty(); }
  Model Build() const;

 private:
  MeshBuilder& Add(const Facets& surface, float crease);
  float CreaseOfRound(int segments) const;
  int Sides(int segments, int fewest = 4) const;
  /// On the far level, whether a shape of this size is left out; its slot is kept all the same.
  bool LeftOut(Vec3 size);
  std::vector<uint32_t>& Slot(const MaterialPtr& slotMaterial);
  uint32_t AddVertices(const std::vector<Vertex>& vertices, const Mat4& placement, Color tint);

  Mesh mesh;
  std::vector<MaterialPtr> materials;
  MaterialPtr material;
  Color color;
  Mat4 frame{1};
};

}  // namespace korvo
