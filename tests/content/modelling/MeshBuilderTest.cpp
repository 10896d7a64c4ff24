/*
 * Measures the solids that the mesh builder makes by their signed volume, and checks the axes of a
 * side view. Each shape is built twice, once as given and once mirrored, away from the origin, so
 * that open surfaces, reversed faces and wrong normals show up in the result.
 */
#include "content/modelling/MeshBuilder.h"

#include <gtest/gtest.h>

namespace korvo {
namespace {

/// Negative for a solid that is inside out. Also checks that light falls on the side that is drawn.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (const auto& indices : mesh.slots) {
    for (size_t i = 0; i < indices.size(); i += 3) {
      const Vertex &a = mesh.vertices[indices[i]], &b = mesh.vertices[indices[i + 1]],
                   &c = mesh.vertices[indices[i + 2]];
      Vec3 facing = Cross(b.position - a.position, c.position - a.position);
      for (const Vertex* corner : {&a, &b, &c}) EXPECT_GT(Dot(facing, corner->normal), 0);
      // Each triangle forms a tetrahedron with the origin, and its sign tells which way it faces.
      // For a closed solid the parts outside cancel, wherever the origin lies.
      volume += Dot(a.position, facing) / 6;
    }
  }
  return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsOnBothSidesOfAMirror) {
  const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const Outline backwards(ell.rbegin(), ell.rend());
  // The build functions capture this one object by reference, so it is reset between shapes, not
  // replaced.
  MeshBuilder kit;
  const struct {
    const char* name;
    std::function<void()> build;
    float volume;
  } cases[] = {
      {"box",
       [&] {
         kit.Box({1, 2, 3}, {1, 2, 3});
       },
       6},
      {"bevelled box",
       [&] {
         // The bevel cuts about 0.05² / 2 from 24 m of edges, or 0.03 in all.
         kit.Box({1, 2, 3}, {1, 2, 3}, 0.05f);
       },
       5.97f},
      {"upright beam",
       [&] {
         kit.Beam({1, 0, 0}, {1, 3, 0}, {1, 2});
       },
       6},
      {"cone",
       [&] {
         kit.Cylinder({1, 0, 0}, {1, 0, -3}, 1, 0, 48);
       },
       kPi},
      {"ellipsoid",
       [&] {
         kit.Ellipsoid({1, 1, 1}, {1, 2, 3}, 48);
       },
       8 * kPi},
      {"tube",
       [&] {
         kit.Tube({{0, 0, 0}, {0, 5, 0}, {0.5f, 10, 0}}, 1, 48);
       },
       10 * kPi},
      {"concave", [&] { kit.Extrude(ell, 0, 2); }, 6},
      {"clockwise side", [&] { kit.ExtrudeSide(backwards, 3, 1, 0.02f); }, 6},
      {"lathe",
       [&] {
         kit.Lathe({{0, 0}, {1, 0}, {1, 2}, {0, 2}}, 48);
       },
       2 * kPi},
      {"loft",
       [&] {
         kit.Loft({{{0, 0, 2}, {1, 0, 2}, {0, 1, 2}}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}});
       },
       1},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(shape.name);
    kit = {};
    kit.At({4, 5, 6}, {}, [&] { kit.Mirrored(shape.build); });
    // Both copies add up to twice the volume; an inside-out mirror image would bring the sum to
    // nearly zero. The tolerance leaves room for flat facets: a circle of 48 sides loses about
    // 0.3% of its area.
    EXPECT_NEAR(Volume(*kit.Build().mesh), 2 * shape.volume, shape.volume * 0.03f);
  }
}

TEST(MeshBuilder, ASideViewIsZAndY) {
  // The outline's first number becomes z and its second y, while the two depths become x.
  Bounds bounds = MeshBuilder().ExtrudeSide({{4, 0}, {6, 0}, {6, 1}}, 1, 2).Build().mesh->bounds;
  EXPECT_LT(Distance(bounds.min, {1, 0, 4}) + Distance(bounds.max, {2, 1, 6}), 1e-4f);
}

}  // namespace
}  // namespace korvo
