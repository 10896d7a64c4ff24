#include "content/world/Figure.h"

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
  figure.animator->Play("run");
  Frames(5);
  EXPECT_EQ(figure.animator->Current(), "run");
}

}  // namespace
}  // namespace korvo
