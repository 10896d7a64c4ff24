/*
 * Builds the models of trucks, trailers and road traffic and checks their meshes, drawing cost,
 * cab interior, wipers and shop picture. Two helpers add up triangles below a root object: one
 * also validates the meshes and paints the textures, the other counts what is shown at a given
 * distance. The drawing budgets are upper limits on these sums, so a model that grows too heavy
 * fails here.
 */
#include <set>

#include "content/vehicles/Rigs.h"
#include "content/vehicles/TrafficModels.h"
#include "content/vehicles/TruckPicture.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Animation.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

using FleetModels = EngineTest;

/// Also paints every texture, which logs an error for a missing icon.
size_t CheckedTriangles(const Object& root, Search search = Search::Active) {
  size_t triangles = 0;
  for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>(search)) {
    triangles += renderer->mesh->TriangleCount();
    EXPECT_GT(renderer->mesh->TriangleCount(), 0u) << renderer->Owner().name;
    // One NaN or infinite coordinate makes the sum of lengths non-finite, so a single test covers
    // position and uv. A mesh without vertices would pass, which is why the triangle count is
    // checked separately.
    EXPECT_TRUE(std::ranges::all_of(renderer->mesh->vertices, [](const Vertex& vertex) {
      return std::isfinite(Length(vertex.position) + Length(vertex.uv)) && Length(vertex.normal) > 0.9f;
    })) << renderer->Owner().name;
    for (const MaterialPtr& material : renderer->materials)
      for (const char* property : {"_BaseMap", "_BaseTexture"})
        if (TexturePtr texture = material->GetTexture(property)) texture->Pixels();
  }
  return triangles;
}

TEST_F(FleetModels, CoverEveryCategoryTrailerTypeAndCargoWithinTheDrawingBudget) {
  // Sets drop repeats, so the sizes at the end count distinct kinds: two designs of one category
  // add one.
  std::set<VehicleType> categories;
  std::set<ReboqueEnum> trailers;
  std::set<CargaEnum> cargo;
  auto check = [&](const VehicleRig& rig) {
    // Validates inactive parts too, while the budgets below use the default search and count
    // active ones only.
    CheckedTriangles(*rig.root, Search::All);
    for (const CargoRig& load : rig.cargo) cargo.insert(load.model);
  };
  for (const TruckDesign& design : TruckDesigns()) {
    SCOPED_TRACE(design.id);
    TruckRig rig = BuildTruckModel(Object::Create(design.id), design);
    check(rig);
    categories.insert(design.category);
    EXPECT_EQ(design.free, design.index == 0);
    // The limit grows with the axles: two allow fewer than 7200 triangles, three fewer than 8300.
    EXPECT_LT(CheckedTriangles(*rig.root), 5000 + 1100 * design.axles.size());
  }
  for (const TrailerDesign& design : TrailerDesigns()) {
    SCOPED_TRACE(design.id);
    Object& root = Object::Create(design.id);
    for (const TrailerUnitRig& unit : BuildTrailerModel(root, design).units) check(unit);
    trailers.insert(design.type);
    EXPECT_LT(CheckedTriangles(root), 4500 * design.units.size());
  }
  EXPECT_EQ(categories.size(), 7u);
  EXPECT_EQ(trailers.size(), 10u);
  EXPECT_EQ(cargo.size(), 20u);

  // Relies on SemiTrailer having the highest value; a kind added after it would go unchecked.
  for (int kind = 0; kind <= static_cast<int>(TrafficKind::SemiTrailer); ++kind) {
    Object& root = Object::Create("Traffic");
    BuildTrafficModel(root, static_cast<TrafficKind>(kind), kind);
    EXPECT_LT(CheckedTriangles(root), 750u) << kind;
  }
}

size_t TrianglesAt(const Object& root, float distance) {
  size_t triangles = 0;
  for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>())
    if (const Mesh* mesh = renderer->MeshAt(distance)) triangles += mesh->TriangleCount();
  return triangles;
}

TEST_F(FleetModels, FarOffATruckIsLighterAndATwinIsFurnishedOnlyFromInside) {
  for (const TruckDesign& design : TruckDesigns()) {
    SCOPED_TRACE(design.id);
    TruckRig rig = BuildTruckModel(Object::Create(design.id), design);
    size_t near = TrianglesAt(*rig.root, 0), far = TrianglesAt(*rig.root, 80);
    // With 6000 triangles near by, fewer than 4320 may remain at 80. The near count is then taken
    // again, as asking about a far distance must not change the answer for a close one.
    EXPECT_LT(far, near * 0.72f);
    EXPECT_EQ(TrianglesAt(*rig.root, 0), near);

    EXPECT_EQ(rig.cab.interior->MeshAt(10), rig.cab.interior->mesh.get());
    // Changes the rig for good, so the check that the interior is shown in full at 10 has to come
    // before it.
    ShowInteriorOnlyInside(rig);
    EXPECT_NE(rig.cab.interior->MeshAt(2), rig.cab.interior->mesh.get());
    EXPECT_EQ(rig.cab.steeringWheel->GetInChildren<MeshRenderer>()->MeshAt(2), nullptr);
    EXPECT_EQ(rig.cab.interior->MeshAt(0), rig.cab.interior->mesh.get());
  }
}

TEST_F(FleetModels, WipersFinishTheirStrokeAndPark) {
  Animator& wipers = *BuildTruckModel(Object::Create("Truck"), TruckDesigns()[0]).cab.wipers;
  auto angle = [&] { return Angle(wipers.Owner().Find("Pivot/Wiper")->LocalRotation(), Quat()); };
  wipers.SetBool("WipersOn", true);
  ASSERT_TRUE(RunUntil([&] { return angle() > 40; }, 1));
  // Switched off in mid-stroke, just past 40 degrees: the blade must still swing on beyond 80
  // before it returns to rest.
  wipers.SetBool("WipersOn", false);
  EXPECT_TRUE(RunUntil([&] { return angle() > 80; }, 1));
  RunFor(2);
  EXPECT_LT(angle(), 0.1f);
}

TEST_F(FleetModels, APictureShowsTheWholeTruckAndLeavesNothingBehind) {
  const TruckDesign& design = TruckDesigns()[0];
  SpritePtr sprite = TruckPicture(design, {170, 90});
  const Picture& picture = sprite->texture->Pixels();
  // The channels are promoted to int, so r + 60 can't wrap round: with r at 220 no blue is high
  // enough. The picture has 15300 pixels, of which more than 1275 must match.
  auto painted = std::ranges::count_if(picture.pixels,
                                       [](Rgba8 pixel) { return pixel.a == 255 && pixel.b > pixel.r + 60; });
  EXPECT_GT(painted, 170 * 90 / 12);  // the starter is blue
  // Alpha can't be negative, so a sum of 0 means both the top and the bottom row are fully
  // transparent and the truck isn't cut off there.
  for (int x = 0; x < picture.width; ++x)
    EXPECT_EQ(picture.At(x, 0).a + picture.At(x, picture.height - 1).a, 0);
  Frames();
  EXPECT_TRUE(std::ranges::none_of(Object::Roots(), [](Object* root) { return root->name == "Portrait"; }));
}

}  // namespace
}  // namespace korvo
