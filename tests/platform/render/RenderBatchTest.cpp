#include "platform/render/RenderBatch.h"

#include "content/modelling/MeshBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

/// A rig: a root with a batch, a body in two materials, a wheel under an axle, and a translucent window.
class RenderBatches : public EngineTest {
 protected:
  RenderBatches() {
    Assemble([&] {
      root = &Object::Create("Rig");
      batch = &root->Add<RenderBatch>();
      body = &Part(*root, "Body", {0, 1, 0}, {paint, metal});
      wheel = &Part(root->AddChild("Axle", {0, 0, -2}), "Wheel", {1, 0.5f, 0}, {metal});
      window = &Part(*root, "Window", {0, 2, 1}, {glass});
    });
    glass->blend = Blend::Alpha;
    Refreshed();
  }

  /// A unit box: a square facing +Z in the first slot and another facing +X in the second.
  static MeshRenderer& Part(Object& parent, std::string name, Vec3 at, std::vector<MaterialPtr> materials) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{{0, 0, 0}}, {{0, 1, 0}}, {{1, 1, 0}}, {{1, 0, 0}}};
    mesh->slots = {{0, 1, 2, 0, 2, 3}, {0, 2, 1}};
    mesh->bounds = {{0, 0, 0}, {1, 1, 0}};
    mesh->slots.resize(materials.size());
    return parent.AddChild(std::move(name), at).Add<MeshRenderer>(mesh, std::move(materials));
  }

  /// A frame, and the batch brought up to it as the renderer would.
  void Refreshed(int frames = 1) {
    Frames(frames);
    batch->Refresh();
  }

  /// The draws of one picture in which every renderer of the batch is chosen at its nearest level.
  const RenderBatch::Picture& Picture(RenderBatch::Pass pass = RenderBatch::Pass::View,
                                      const std::vector<const MeshRenderer*>& left = {}) {
    batch->Begin(this, pass);
    for (size_t i = 0; i < batch->MemberCount(); ++i)
      if (batch->Member(i)->Live() && std::ranges::find(left, batch->Member(i)) == left.end())
        batch->Choose(*batch->Member(i), batch->Member(i)->mesh.get());
    return batch->Finish();
  }

  /// The corners of a draw's triangles, placed in the batch's space.
  std::vector<Vec3> Corners(const RenderBatch::Picture& picture, const RenderBatch::Draw& draw) const {
    const auto& vertices = (draw.moving ? batch->MovingVertices() : batch->Still()).list;
    const auto& indices = draw.moving ? picture.movingIndices : picture.stillIndices;
    std::vector<Vec3> corners;
    for (uint32_t i = draw.first; i < draw.first + draw.count; ++i)
      corners.push_back(vertices.at(indices.at(i)).vertex.position);
    return corners;
  }

  MaterialPtr paint = Material::Make(Shading::Vehicle), metal = Material::Make(Shading::Lit),
              glass = Material::Make(Shading::Lit);
  Object* root = nullptr;
  RenderBatch* batch = nullptr;
  MeshRenderer *body = nullptr, *wheel = nullptr, *window = nullptr;
};

TEST_F(RenderBatches, DrawsEachMaterialOnceInTheRootsSpaceAndLeavesTranslucentSlotsAlone) {
  ASSERT_EQ(batch->MemberCount(), 3u);
  EXPECT_TRUE(batch->Takes(*body, 0) && batch->Takes(*body, 1) && batch->Takes(*wheel, 0));
  EXPECT_FALSE(batch->Takes(*window, 0));

  root->SetPose({100, 0, 50}, Euler(0, 90, 0));
  const RenderBatch::Picture& picture = Picture();
  ASSERT_EQ(picture.draws.size(), 2u);
  const RenderBatch::Draw& painted = picture.draws[0];
  const RenderBatch::Draw& bare = picture.draws[1];
  EXPECT_EQ(painted.material, paint.get());
  EXPECT_EQ(bare.material, metal.get());
  EXPECT_EQ(painted.count, 6u);
  EXPECT_EQ(bare.count, 9u);  // the body's second slot and the wheel's
  EXPECT_EQ(Corners(picture, painted).front(), Vec3(0, 1, 0));
  EXPECT_EQ(Corners(picture, bare).back(), Vec3(2, 0.5f, -2));
  // Bounds are the world's, round the renderers in the draw.
  EXPECT_LT(Distance(bare.bounds.min, wheel->WorldBounds().min), 1e-4f);
  EXPECT_LT(Distance(bare.bounds.max, body->WorldBounds().max), 1e-4f);

  // Moving the whole rig places nothing anew.
  uint64_t version = batch->Still().version;
  root->SetPosition({0, 0, 0});
  Refreshed();
  EXPECT_EQ(batch->Still().version, version);
  EXPECT_FALSE(batch->Moving(1));
}

TEST_F(RenderBatches, APartThatMovesIsPlacedAgainEachFrameAndRejoinsOnceAtRest) {
  Object& axle = *wheel->Owner().Parent();
  axle.SetLocalPosition({0, 0, -3});
  Refreshed();
  ASSERT_TRUE(batch->Moving(1));
  const RenderBatch::Picture* picture = &Picture();
  ASSERT_EQ(picture->draws.size(), 3u);  // the moving wheel's metal is a draw of its own
  const RenderBatch::Draw& spinning = picture->draws[2];
  EXPECT_TRUE(spinning.moving);
  EXPECT_EQ(spinning.members, std::vector<uint32_t>{1});
  EXPECT_EQ(Corners(*picture, spinning).back(), Vec3(2, 0.5f, -3));

  axle.SetLocalPosition({0, 0, -4});
  Refreshed();
  picture = &Picture();
  EXPECT_EQ(Corners(*picture, picture->draws[2]).back(), Vec3(2, 0.5f, -4));

  Refreshed(RenderBatch::kRestFrames + 2);
  EXPECT_FALSE(batch->Moving(1));
  picture = &Picture();
  ASSERT_EQ(picture->draws.size(), 2u);
  EXPECT_EQ(Corners(*picture, picture->draws[1]).back(), Vec3(2, 0.5f, -4));
}

TEST_F(RenderBatches, PartsSwitchedOffSwappedOrLeftOutAreNotDrawn) {
  auto metalCount = [&](const RenderBatch::Picture& picture) {
    for (const RenderBatch::Draw& draw : picture.draws)
      if (draw.material == metal.get()) return draw.count;
    return 0u;
  };
  // Switched off, a part stays in the batch undrawn, so that switching it back costs nothing.
  uint64_t baked = batch->Still().version;
  wheel->Owner().SetActive(false);
  Refreshed();
  EXPECT_EQ(batch->MemberCount(), 3u);
  EXPECT_EQ(metalCount(Picture()), 3u);
  wheel->Owner().SetActive(true);
  Refreshed();
  EXPECT_EQ(metalCount(Picture()), 9u);
  EXPECT_EQ(batch->Still().version, baked);

  // One that the view culls, or whose layer its camera leaves out, is not chosen.
  EXPECT_EQ(metalCount(Picture(RenderBatch::Pass::View, {wheel})), 3u);

  // A material given to a slot, and a material turned see-through.
  MaterialPtr chrome = Material::Make(Shading::Lit, Color::Hex(0xD0D4D8));
  wheel->materials[0] = chrome;
  Refreshed();
  EXPECT_EQ(metalCount(Picture()), 3u);
  EXPECT_EQ(Picture().draws.size(), 3u);
  paint->blend = Blend::Alpha;
  Refreshed();
  EXPECT_FALSE(batch->Takes(*body, 0));
  EXPECT_EQ(Picture().draws.size(), 2u);

  wheel->Owner().Destroy();
  Refreshed();
  EXPECT_EQ(batch->MemberCount(), 2u);
}

TEST_F(RenderBatches, AMirroredPartIsTurnedSoThatItStillFacesOutwards) {
  // As built, the wheel's first triangle faces along -Z; mirrored in X, it must face that way still.
  auto facing = [&] {
    const RenderBatch::Picture& picture = Picture();
    std::vector<Vec3> corners = Corners(picture, picture.draws.back());
    return Cross(corners[4] - corners[3], corners[5] - corners[3]).z;
  };
  EXPECT_LT(facing(), 0);
  wheel->Owner().SetLocalScale({-1, 1, 1});
  Refreshed();
  EXPECT_LT(facing(), 0);
  wheel->Owner().SetLocalPosition({1, 0.6f, 0});
  Refreshed();
  ASSERT_TRUE(batch->Moving(1));
  EXPECT_LT(facing(), 0);
  Refreshed(RenderBatch::kRestFrames + 2);
  ASSERT_FALSE(batch->Moving(1));
  EXPECT_LT(facing(), 0);
}

TEST_F(RenderBatches, ShadowsMergeSolidMaterialsOfOneSidednessButKeepHoles) {
  metal->twoSided = true;
  Refreshed();
  EXPECT_EQ(Picture(RenderBatch::Pass::Shadows).draws.size(), 2u);
  metal->twoSided = false;
  Refreshed();
  EXPECT_EQ(Picture(RenderBatch::Pass::Shadows).draws.size(), 1u);
  metal->blend = Blend::Cutout;
  Refreshed();
  EXPECT_EQ(Picture(RenderBatch::Pass::Shadows).draws.size(), 2u);
}

TEST_F(RenderBatches, ARendererBelongsToTheNearestBatchAboveIt) {
  Object* trailer = nullptr;
  MeshRenderer* axle = nullptr;
  Assemble([&] {
    trailer = &root->AddChild("Trailer", {0, 0, -10});
    trailer->Add<RenderBatch>();
    axle = &Part(*trailer, "Axle", {}, {metal});
  });
  Refreshed();
  trailer->Get<RenderBatch>()->Refresh();
  EXPECT_EQ(batch->MemberCount(), 3u);
  EXPECT_NE(axle->Batch(), batch);
  ASSERT_NE(axle->Batch(), nullptr);

  // Unhitched, it keeps its own; and a part moved across goes with its new rig.
  trailer->SetParent(nullptr);
  wheel->Owner().SetParent(trailer);
  Refreshed();
  trailer->Get<RenderBatch>()->Refresh();
  EXPECT_EQ(batch->MemberCount(), 2u);
  EXPECT_EQ(wheel->Batch(), axle->Batch());
  trailer->Get<RenderBatch>()->SetEnabled(false);
  Frames();
  EXPECT_EQ(axle->Batch(), nullptr);
}

}  // namespace
}  // namespace korvo

namespace korvo {
namespace {

/// A rig in the sun, in front of a camera at the origin that looks along +Z.
class WindowBatches : public WindowTest {
 protected:
  WindowBatches() {
    Light& sun = Make<Light>();
    sun.kind = Light::Kind::Sun;
    sun.shadows = Shadows::Hard;
    sun.Owner().SetRotation(Euler(40, 30, 0));
    MeshBuilder()
        .Use(Material::Make(Shading::Lit))
        .Box({0, -1.5f, 14}, {20, 0.2f, 20})
        .Build()
        .AddTo(Object::Create("Ground"));

    MaterialPtr paint = Material::Make(Shading::Vehicle, Color::Hex(0xC03020));
    paint->Set("_DirtLevel", 0.7f);
    paint->Set("_Smoothness", 0.6f);
    MaterialPtr metal = Material::Make(Shading::Lit, Color::Hex(0x9098A0));
    Assemble([&] {
      rig = &Object::Create("Rig");
      rig->SetPose({0.5f, -0.5f, 10}, Euler(0, 35, 0));
      batch = &rig->Add<RenderBatch>();
      MeshBuilder()
          .Use(paint)
          .Box({0, 0.5f, 0}, {1.6f, 1, 3}, 0.1f)
          .Use(metal)
          .Box({0, 1.1f, 1}, {1, 0.3f, 0.6f})
          .Build()
          .AddTo(rig->AddChild("Body"));
      for (float side : {-1.f, 1.f}) {
        Object& wheel = rig->AddChild("Wheel", {side, -0.1f, 1}, Euler(20, 0, 0));
        wheel.SetLocalScale({side, 1, 1});  // the left one is the right one mirrored
        MeshBuilder()
            .Use(paint)
            .Box({0.2f, 0, 0}, {0.3f, 0.7f, 0.7f})
            .Use(metal)
            .Box({0.4f, 0.1f, 0}, {0.1f, 0.3f, 0.3f})
            .Build()
            .AddTo(wheel);
      }
      marker =
          &MeshBuilder().Use(metal).Box({}, Vec3(0.3f)).Build().AddTo(rig->AddChild("Marker", {0, 1.6f, -1}));
      marker->Owner().layer = 5;
    });
    Frames();
  }

  /// The picture as it is, and as the parts drawn alone would make it.
  std::pair<Picture, Picture> Both() {
    Picture batched = *Graphics::Photograph(camera, 320, 180);
    batch->SetEnabled(false);
    Picture alone = *Graphics::Photograph(camera, 320, 180);
    batch->SetEnabled(true);
    return {std::move(batched), std::move(alone)};
  }

  static int Differing(const Picture& a, const Picture& b) {
    int count = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
      Rgba8 p = a.pixels[i], q = b.pixels[i];
      count += std::abs(p.r - q.r) > 2 || std::abs(p.g - q.g) > 2 || std::abs(p.b - q.b) > 2;
    }
    return count;
  }

  Camera& camera = Make<Camera>();
  Object* rig = nullptr;
  RenderBatch* batch = nullptr;
  MeshRenderer* marker = nullptr;
};

TEST_F(WindowBatches, DrawTheSamePictureInFewerDraws) {
  Frames();
  int batchedDraws = Graphics::LastFrame().drawCalls;
  batch->SetEnabled(false);
  Frames();
  EXPECT_LT(batchedDraws, Graphics::LastFrame().drawCalls - 4);
  batch->SetEnabled(true);

  // Still, moving, mirrored, dirty and shadowed; and with a layer that the camera leaves out.
  auto [still, stillAlone] = Both();
  EXPECT_LE(Differing(still, stillAlone), 20);
  rig->Find("Wheel")->SetLocalRotation(Euler(60, 0, 0));
  Frames();
  auto [moved, movedAlone] = Both();
  EXPECT_LE(Differing(moved, movedAlone), 20);
  EXPECT_GT(Differing(moved, still), 100);
  camera.cullingMask = ~MaskOf(5);
  auto [masked, maskedAlone] = Both();
  EXPECT_LE(Differing(masked, maskedAlone), 20);
  EXPECT_GT(Differing(masked, moved), 20);
}

}  // namespace
}  // namespace korvo
