/*
 * Checks the render components through their answers rather than through drawn pixels: which
 * camera is chosen, which mesh a renderer shows at a distance, where its bounds lie, and how many
 * particles or debug lines are alive. Several answers depend on earlier calls, such as the detail
 * level last shown or a material already copied, so the order of steps within a test matters.
 * Where time plays a part, frames are run before the result is read.
 */
#include "platform/render/Camera.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Particles.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

using RenderComponents = EngineTest;

TEST_F(RenderComponents, TheMainCameraIsTheHighestLiveOneWithoutATarget) {
  Camera &low = Make<Camera>(), &high = Make<Camera>(), &mirror = Make<Camera>();
  high.priority = 1;
  mirror.priority = 2;
  mirror.target = Texture::Target(8, 8);
  // The mirror has the highest priority, 2, but its target rules it out, which leaves high with 1.
  // Once that is destroyed, low is next.
  EXPECT_EQ(Camera::Main(), &high);
  EXPECT_FALSE(Graphics::Photograph(high, 8, 8));
  high.Owner().Destroy();
  Frames();
  EXPECT_EQ(Camera::Main(), &low);
}

TEST_F(RenderComponents, LensAndShiftPlaceAPointInTheView) {
  Camera& camera = Make<Camera>();
  camera.Owner().SetRotation(Euler(0, 90, 0));
  camera.SetFocalLength(12);  // 90 degrees on the 24 mm sensor
  camera.lensShift = {0.25f, 0};
  // The camera looks along +x, so the point is 10 deep and 5 up. The view is 20 high there, giving
  // 0.5 + 5 / 20 = 0.75; the shift moves x from 0.5 to 0.25, and z returns the depth.
  EXPECT_LT(Distance(camera.WorldToViewport({10, 5, 0}), {0.25f, 0.75f, 10}), 1e-4f);
}

TEST_F(RenderComponents, ADetailLevelChangesOnlyOnceTheCameraIsClearlyPastItsEdge) {
  auto mesh = [] { return std::make_shared<Mesh>(); };
  MeshRenderer renderer(mesh(), {});
  MeshPtr middle = mesh(), far = mesh();
  renderer.details = {{10, middle}, {40, far}};
  renderer.drawDistance = 100;
  // The steps run on one renderer, as the answer depends on the level shown before. Around the
  // edge at 10, 10.5 and 9.5 keep the current mesh, while 11 and 9 change it. The draw distance
  // has no such slack: 101 already hides the mesh.
  const struct {
    float distance;
    const Mesh* shown;
  } kWalk[] = {{5, renderer.mesh.get()},
               {10.5f, renderer.mesh.get()},
               {11, middle.get()},
               {9.5f, middle.get()},
               {9, renderer.mesh.get()},
               {50, far.get()},
               {38, far.get()},
               {36, middle.get()},
               {0, renderer.mesh.get()},
               {60, far.get()},
               {101, nullptr}};
  for (const auto& step : kWalk) EXPECT_EQ(renderer.MeshAt(step.distance), step.shown) << step.distance;
}

TEST_F(RenderComponents, WorldBoundsFollowAMovedAncestorAndAReshapedMesh) {
  Object& truck = Object::Create("Truck");
  Object& wheel = truck.AddChild("Axle").AddChild("Wheel", {2, 0, 0});
  auto mesh = std::make_shared<Mesh>();
  mesh->bounds = {Vec3(-1), Vec3(1)};
  MeshRenderer& renderer = wheel.Add<MeshRenderer>(mesh, std::vector<MaterialPtr>{});
  EXPECT_EQ(renderer.WorldBounds().min, Vec3(1, -1, -1));
  truck.SetPosition({0, 0, 10});
  EXPECT_EQ(renderer.WorldBounds().min, Vec3(1, -1, 9));
  // The mesh is edited in place, so its pointer stays the same and nothing on the object moves;
  // bounds kept from the last call would be stale here.
  mesh->bounds.max = Vec3(3);
  EXPECT_EQ(renderer.WorldBounds().max, Vec3(5, 3, 13));
  wheel.SetLocalPosition({});
  EXPECT_EQ(renderer.WorldBounds().min, Vec3(-1, -1, 9));
}

TEST_F(RenderComponents, PiecesThatTakeTurnsOverAGroupAreNeverBothOrNeitherDrawn) {
  // A far corner piece of a 100 m block, and the coarse piece that stands for the whole block beyond 50 m.
  Object& ground = Object::Create("Ground");
  Bounds block{Vec3(0), Vec3(100, 10, 100)};
  auto piece = [&](const Bounds& bounds) {
    auto mesh = std::make_shared<Mesh>();
    mesh->bounds = bounds;
    MeshRenderer& renderer = ground.AddChild("Piece").Add<MeshRenderer>(mesh, std::vector<MaterialPtr>{});
    renderer.groupBounds = block;
    return &renderer;
  };
  MeshRenderer* corner = piece({Vec3(80, 0, 80), Vec3(100, 10, 100)});
  MeshRenderer* whole = piece(block);
  // One shared edge separates the two: the corner piece is drawn on the near side of 50 m and the
  // whole block on the far side, both measured to the group's bounds.
  corner->drawDistance = whole->drawFrom = 50;
  auto drawn = [](const MeshRenderer& renderer, Vec3 eye) {
    Bounds bounds = renderer.WorldBounds();
    // Clamping the eye to the box gives the nearest point of the box, so the distance is 0 inside
    // it.
    float distance = Distance(glm::clamp(eye, bounds.min, bounds.max), eye);
    return renderer.MeshAt(distance, renderer.GroupDistance(eye, distance)) != nullptr;
  };
  // The walk lands exactly on x = -50, where the block is 50 m away, so the edge itself must
  // belong to just one of the two.
  for (float x = -120; x <= 0; x += 0.5f) {
    Vec3 eye(x, 5, 50);
    EXPECT_NE(drawn(*corner, eye), drawn(*whole, eye)) << x;
  }
  EXPECT_TRUE(drawn(*corner, {-49.5f, 5, 90}));  // 130 m from the corner piece itself
  // The group moves with its object.
  ground.SetPosition({1000, 0, 0});
  EXPECT_TRUE(drawn(*whole, {-49.5f, 5, 90}));
  EXPECT_TRUE(drawn(*corner, {960, 5, 90}));
}

TEST_F(RenderComponents, AnOwnMaterialIsCopiedOnceAndSparesTheSharedOne) {
  MaterialPtr shared = Material::Make(Shading::Vehicle);
  MeshRenderer& renderer = Make<MeshRenderer>();
  renderer.materials = {shared};
  Material& own = renderer.OwnMaterial();
  EXPECT_EQ(own.Resolved().dirt, 0);
  own.Set("_DirtLevel", 1.6f);
  EXPECT_EQ(&renderer.OwnMaterial(), &own);
  // Resolving limits the dirt to 1, while the material still keeps the 1.6 it was given.
  EXPECT_EQ(own.Resolved().dirt, 1);
  EXPECT_EQ(own.GetFloat("_DirtLevel"), 1.6f);
  EXPECT_FALSE(shared->Has("_DirtLevel"));

  // With the shared material back in the slot, a new copy is due. Merely remembering that a copy
  // was once made would hand out the shared one.
  renderer.materials[0] = shared;
  EXPECT_NE(&renderer.OwnMaterial(), shared.get());
}

TEST_F(RenderComponents, ParticlesKeepTheirRateAndOutliveAStop) {
  ParticleEmitter& emitter = Make<ParticleEmitter>();
  RunFor(3);
  EXPECT_NEAR(emitter.Particles().size(), 20, 2);
  emitter.Stop();
  RunFor(0.5);
  // Half a second without new particles halves the count, which fits 20 a second living for one
  // second each.
  EXPECT_NEAR(emitter.Particles().size(), 10, 2);

  emitter.settings.rate = 1e9f;
  emitter.Play();
  Frames();
  // At this rate a single frame owes millions of particles; the limit has to cut that short, yet
  // still be reached.
  EXPECT_NEAR(emitter.Particles().size(), emitter.settings.limit, 1);
}

TEST_F(RenderComponents, LinesDrawnEveryFrameWhileThePauseLastsStayFew) {
  Time::SetScale(0);
  for (int frame = 0; frame < 500; ++frame) {
    DebugDraw::Line({0, 0, 0}, {0, 1, 0}, kWhite);
    Frames();
  }
  // A quarter of a second's worth, at 50 frames a second.
  EXPECT_LE(DebugDraw::Showing(), 14);
  // Lines have to expire even at scale 0, or 500 would be showing by now. With time running again
  // and nothing redrawn, the rest must go too.
  Time::SetScale(1);
  RunFor(0.5);
  EXPECT_EQ(DebugDraw::Showing(), 0);
}

}  // namespace
}  // namespace korvo
