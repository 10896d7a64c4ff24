#include "platform/render/Camera.h"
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
  EXPECT_LT(Distance(camera.WorldToViewport({10, 5, 0}), {0.25f, 0.75f, 10}), 1e-4f);
}

TEST_F(RenderComponents, ADetailLevelChangesOnlyOnceTheCameraIsClearlyPastItsEdge) {
  auto mesh = [] { return std::make_shared<Mesh>(); };
  MeshRenderer renderer(mesh(), {});
  MeshPtr middle = mesh(), far = mesh();
  renderer.details = {{10, middle}, {40, far}};
  renderer.drawDistance = 100;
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
  mesh->bounds.max = Vec3(3);
  EXPECT_EQ(renderer.WorldBounds().max, Vec3(5, 3, 13));
  wheel.SetLocalPosition({});
  EXPECT_EQ(renderer.WorldBounds().min, Vec3(-1, -1, 9));
}

TEST_F(RenderComponents, AnOwnMaterialIsCopiedOnceAndSparesTheSharedOne) {
  MaterialPtr shared = Material::Make(Shading::Vehicle);
  MeshRenderer& renderer = Make<MeshRenderer>();
  renderer.materials = {shared};
  Material& own = renderer.OwnMaterial();
  EXPECT_EQ(own.Resolved().dirt, 0);
  own.Set("_DirtLevel", 1.6f);
  EXPECT_EQ(&renderer.OwnMaterial(), &own);
  EXPECT_EQ(own.Resolved().dirt, 1);
  EXPECT_EQ(own.GetFloat("_DirtLevel"), 1.6f);
  EXPECT_FALSE(shared->Has("_DirtLevel"));

  renderer.materials[0] = shared;
  EXPECT_NE(&renderer.OwnMaterial(), shared.get());
}

TEST_F(RenderComponents, ParticlesKeepTheirRateAndOutliveAStop) {
  ParticleEmitter& emitter = Make<ParticleEmitter>();
  RunFor(3);
  EXPECT_NEAR(emitter.Particles().size(), 20, 2);
  emitter.Stop();
  RunFor(0.5);
  EXPECT_NEAR(emitter.Particles().size(), 10, 2);

  emitter.settings.rate = 1e9f;
  emitter.Play();
  Frames();
  EXPECT_NEAR(emitter.Particles().size(), emitter.settings.limit, 1);
}

}  // namespace
}  // namespace korvo
