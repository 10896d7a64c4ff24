/*
 * Builds walking figures and checks that their animator obeys both a parameter and a clip name,
 * and that a crowd draws on a limited set of meshes.
 */
#include "content/world/Figure.h"

#include <set>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Animation.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

using Figures = EngineTest;

TEST_F(Figures, AFigureFollowsItsParameterButAlsoPlaysClipsByName) {
  FigureRig figure = BuildFigure(Object::Create("Walker"), DriverLook());
  figure.animator->SetBool("Walk", true);
  Bounds swing;
  for (int frame = 0; frame < 60; ++frame) {
    Frames();
    swing.Include(figure.rightHand->Position());
  }
  EXPECT_GT(swing.Size().z, 0.3f);
  // Walk is still set here, so the named clip has to hold for five frames against the parameter.
  figure.animator->Play("run");
  Frames(5);
  EXPECT_EQ(figure.animator->Current(), "run");
}

TEST_F(Figures, ThePeopleInTheStreetsShareTheMeshesOfAFewLooks) {
  // Each look's meshes are kept once made, so every new look a walker wears stays in memory for good.
  std::set<const Mesh*> meshes;
  size_t perLook = 0;
  for (int person = 0; person < 300; ++person) {
    Object& walker = Object::Create("Pedestrian");
    BuildFigure(walker, AnyPedestrianLook());
    auto parts = walker.GetAllInChildren<MeshRenderer>();
    perLook = std::max(perLook, parts.size());
    for (const MeshRenderer* part : parts) meshes.insert(part->mesh.get());
    walker.Destroy();
  }
  // With 10 parts to the largest figure and 8 looks, 300 people may use at most 80 meshes between
  // them.
  EXPECT_LE(meshes.size(), perLook * kPedestrianLooks);
}

}  // namespace
}  // namespace korvo
