// The screens' small widgets when their object is switched off halfway through what they were doing.
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "shell/widgets/ExpandingPanel.h"
#include "shell/widgets/ScreenEffects.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

class WidgetsTest : public EngineTest {
 protected:
  /// An open panel with delayed controls and a hint, all under one parent that can be switched off.
  UtilsUI& Help() {
    parent = Object::Create("Screen");
    return Make<UtilsUI>([this](UtilsUI& help) {
      help.Owner().SetParent(parent.Get());
      help.painelOther = ui::AddRect(help.Owner(), "Panel");
      help.toggle = help.Owner().AddChild("Toggle").Add<ui::Toggle>();
      help.hintLabel = help.Owner().AddChild("Hint").Add<ui::Label>();
      help.triggerButton = help.Owner().AddChild("Trigger").Add<ui::Button>();
      help.controles = help.Owner().AddChild("Controls");
      help.controles->SetActive(false);
    });
  }
  float Scale(UtilsUI& help) { return help.painelOther->Owner().LocalScale().x; }

  Ref<Object> parent;
};

TEST_F(WidgetsTest, AnOpenPanelSwitchedOffStillFoldsAwayOnceBackOn) {
  UtilsUI& help = Help();
  Frames();
  help.toggle->Set(true);
  RunFor(1);
  EXPECT_EQ(Scale(help), 1);
  parent->SetActive(false);
  RunFor(10);
  parent->SetActive(true);
  RunFor(4);
  EXPECT_TRUE(help.toggle->IsOn());
  RunFor(1.5);
  EXPECT_FALSE(help.toggle->IsOn());
  EXPECT_EQ(Scale(help), 0);
}

TEST_F(WidgetsTest, ControlsAndAHintCutOffHalfwayComeRightOnceBackOn) {
  UtilsUI& help = Help();
  Frames();
  help.ActivateFade();
  RunFor(0.5);
  EXPECT_FALSE(help.triggerButton->interactable);
  EXPECT_GT(help.hintLabel->color.a, 0);
  parent->SetActive(false);
  RunFor(10);
  EXPECT_FALSE(help.controles->ActiveSelf());
  parent->SetActive(true);
  EXPECT_TRUE(help.triggerButton->interactable);
  EXPECT_EQ(help.hintLabel->color.a, 0);
  RunFor(1.2);
  EXPECT_TRUE(help.controles->ActiveSelf());
}

TEST_F(WidgetsTest, AFadeSwitchedOffGoesOnceBackOn) {
  Ref<Object> screen = Object::Create("Screen");
  Fade& fade = Make<Fade>([&](Fade& fade) {
    fade.Owner().SetParent(screen.Get());
    fade.Owner().Add<ui::Group>();
    fade.delayBeforeFade = 2;
    fade.fadeDuration = 1;
  });
  Ref<Object> faded = fade.Owner();
  Frames();
  RunFor(1);
  screen->SetActive(false);
  RunFor(10);
  ASSERT_TRUE(faded);
  screen->SetActive(true);
  RunFor(3.5);
  EXPECT_FALSE(faded);
}

}  // namespace
}  // namespace korvo
