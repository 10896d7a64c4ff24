/*
 * Checks how keys, pads and sticks are bound to actions, read, saved, captured and handed to the
 * driving controls. Most tests reach the shared G::I, change its slots and feed it simulated
 * input; a frame has to run before stick values and held keys show in its readings. Bindings are
 * strings with a prefix for their kind, such as k: for a key, b: for a button and a: or a-: for
 * one direction of an axis.
 */
#include "controls/DrivingTest.h"
#include "controls/GamepadBindUI.h"
#include "platform/storage/Store.h"
#include "platform/ui/ScrollView.h"
#include "support/VirtualPad.h"

namespace korvo {
namespace {

using BindingsTest = DrivingTest;

TEST(BindingText, ReadsAsThePlayerKnowsIt) {
  const std::pair<const char*, const char*> cases[] = {{"", "None"},
                                                       {"k:Home", "Home"},
                                                       {"b:buttonWest", "X / □"},
                                                       {"b:button7", "button7"},
                                                       {"a:axis2", "axis2 (+)"},
                                                       {"a-:rightStick/y", "Analógico Dir. Y (-)"}};
  for (auto [bind, shown] : cases) EXPECT_EQ(Amigavel(bind), shown);
  // Numbered axes pair an even number with the odd one above it, 2 with 3 and 4 with 5. A name
  // that is no axis yields an empty result.
  EXPECT_EQ(EixoIrmao("leftStick/x"), "leftStick/y");
  EXPECT_EQ(EixoIrmao("axis3"), "axis2");
  EXPECT_EQ(EixoIrmao("axis4"), "axis5");
  EXPECT_FALSE(EixoIrmao("trigger"));
}

TEST_F(BindingsTest, ActionsReadTheirSlotsAsAxesPedalsAndKeys) {
  VirtualPad pad;
  // Writes the slots directly instead of through Definir, which would take a binding away from its
  // earlier action; below, three actions share one stick.
  auto bind = [](G::Id id, const char* first, const char* second) {
    G::I->Acao(id)->bind1 = first;
    G::I->Acao(id)->bind2 = second;
  };
  // The first slot steers towards +1 and the second towards -1, so both held together give 0.
  bind(G::DIRECAO, "k:X", "k:Z");
  const std::pair<std::vector<const char*>, float> keys[] = {
      {{"X"}, 1}, {{"Z"}, -1}, {{"X", "Z"}, 0}, {{}, 0}};
  for (const auto& [held, steering] : keys) {
    for (const char* key : held) Hold(key);
    Frames();
    EXPECT_EQ(G::I->Eixo(G::DIRECAO), steering) << held.size();
    EXPECT_EQ(G::I->EixoDuplo(G::DIRECAO).y, 0);
    for (const char* key : held) Release(key);
  }

  // A pedal on one half of a stick counts how far it is pushed, whichever way.
  bind(G::ACELERADOR, "a-:leftStick/x", "k:W");
  bind(G::BUZINA, "a:leftStick/x", "");
  bind(G::ALERTA, "a-:leftStick/x", "");
  // W stays held through all the stick cases, yet the pedal reads 0.8 and not 1: the deflected
  // stick in the first slot wins over the key in the second. Once that slot is emptied, the key
  // gives 1.
  Hold("W");
  const std::tuple<float, float, bool, bool> sticks[] = {{-0.8f, 0.8f, false, true},
                                                         {0.8f, 0.8f, true, false},
                                                         {0.5f, 0.5f, false, false},
                                                         {0.51f, 0.51f, true, false}};
  for (auto [x, pedal, horn, hazard] : sticks) {
    pad.Stick(SDL_CONTROLLER_AXIS_LEFTX, x);
    Frames();
    EXPECT_NEAR(G::I->Valor01(G::ACELERADOR), pedal, 0.001f) << x;
    // A half axis counts as pressed only beyond 0.5 on its own side: 0.5 sounds nothing, 0.51 the
    // horn, and -0.8 only the hazard lights.
    EXPECT_EQ(G::I->Pressed(G::BUZINA), horn) << x;
    EXPECT_EQ(G::I->Pressed(G::ALERTA), hazard) << x;
  }
  bind(G::ACELERADOR, "", "k:W");
  Frames();
  EXPECT_EQ(G::I->Valor01(G::ACELERADOR), 1);
  Release("W");

  bind(G::DIRECAO, "a:leftStick/x", "");
  pad.Stick(SDL_CONTROLLER_AXIS_LEFTY, 0.6f);
  Frames();
  EXPECT_NEAR(std::abs(G::I->EixoDuplo(G::DIRECAO).y), 0.6f, 0.001f);
  // An action with empty slots reads as 0 and as not pressed through each kind of query.
  EXPECT_EQ(G::I->Valor01(G::EMBREAGEM) + G::I->Eixo(G::EMBREAGEM), 0);
  EXPECT_FALSE(G::I->Down(G::EMBREAGEM) || G::I->Pressed(G::EMBREAGEM));
  EXPECT_EQ(G::I->Bind(G::EMBREAGEM, 0), "");
}

TEST_F(BindingsTest, SavesLoadByIdAndBrokenOnesCountAsNone) {
  // The three lists are matched by position. The unknown id takes k:A and k:C with it, freio gets
  // k:B and k:D, and buzina, for which b1 is too short, keeps an empty first slot and gets k:E.
  Store::SetString(G::CHAVE,
                   R"({"ids":["gone","freio","buzina"],"b1":["k:A","k:B"],"b2":["k:C","k:D","k:E"]})");
  G::I->Carregar();
  EXPECT_TRUE(G::TemSalvo());
  EXPECT_EQ(G::I->Bind(G::FREIO, 0) + G::I->Bind(G::FREIO, 1), "k:Bk:D");
  EXPECT_EQ(G::I->Bind(G::BUZINA, 0) + G::I->Bind(G::BUZINA, 1), "k:E");
  EXPECT_EQ(G::I->Bind(G::ACELERADOR, 1), "");
  // Text cut short, a list at the top, an object without fields and a number in place of a string.
  // Each must also wipe what the previous load had set.
  for (const char* broken : {"{", "[1]", "{}", R"({"ids":["freio"],"b1":[7]})"}) {
    Store::SetString(G::CHAVE, broken);
    G::I->Carregar();
    EXPECT_EQ(G::I->Bind(G::FREIO, 0), "") << broken;
    // So the driving screen gives a spoiled save's player the usual keys again.
    EXPECT_FALSE(G::TemSalvo()) << broken;
  }
}

TEST_F(BindingsTest, ABindingHandedOnFromAnotherActionMovesToTheNewOne) {
  G::I->Definir(G::FREIO, 0, "k:B");
  // The very string that Definir clears on its way.
  G::I->Definir(G::BUZINA, 1, G::I->Acao(G::FREIO)->bind1);
  EXPECT_EQ(G::I->Bind(G::BUZINA, 1), "k:B");
  EXPECT_EQ(G::I->Bind(G::FREIO, 0), "");
}

TEST_F(BindingsTest, CaptureTakesTriggersAsButtonsAndAxesFromWhereTheyRested) {
  VirtualPad pad;
  pad.Stick(SDL_CONTROLLER_AXIS_LEFTX, 0.3f);
  Frames();
  // The stick rests at 0.3 when capture begins, and only its distance from there counts: 0.85 is
  // 0.55 away and not enough, -0.35 is 0.65 away and is taken. The direction of the move chooses
  // the a-: form.
  G::I->IniciarCaptura(G::BUZINA, 0);
  Tap("U");
  pad.Stick(SDL_CONTROLLER_AXIS_LEFTX, 0.85f);
  RunFor(0.2);
  ASSERT_TRUE(G::I->Capturando()) << "the key came too soon, and the stick has not moved far enough";
  pad.Stick(SDL_CONTROLLER_AXIS_LEFTX, -0.35f);
  Frames();
  EXPECT_EQ(G::I->Bind(G::BUZINA, 0), "a-:leftStick/x");

  G::I->IniciarCaptura(G::FREIO, 0);
  // Gets past the first moment of a capture, in which input such as the U above is ignored.
  RunFor(0.1);
  pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
  Frames();
  EXPECT_EQ(G::I->Bind(G::FREIO, 0), "b:rightTrigger");
}

TEST_F(BindingsTest, OnlyTheMenuActionIsReadWhileInputIsOffOrBlocked) {
  Object& chat = Object::Create("Chat");
  G::I->scene.bloquearSeAtivo = {chat};
  Hold("W");
  EXPECT_EQ(truck->input.throttle, 0);
  // W is still down, so hiding the chat must let it through without a new press.
  chat.SetActive(false);
  Frames();
  EXPECT_EQ(truck->input.throttle, 1);
  G::I->SetUsarGamepad(false);
  Tap("Tab");
  EXPECT_EQ(truck->input.throttle, 0);
  EXPECT_TRUE(G::I->ConfigAberta());
}

TEST_F(BindingsTest, TheOpenScreenSwitchesOffOnlyTheTouchInputThatWasOn) {
  screen->steeringWheel->Owner().SetActive(true);
  // The wheel is visible but already off. Closing the screen must restore only what opening it
  // switched off, so the wheel has to stay disabled.
  screen->steeringWheel->SetEnabled(false);
  Tap("Tab");
  EXPECT_FALSE(screen->Enabled());
  G::I->IniciarCaptura(G::BUZINA, 1);
  G::I->FecharConfig();
  EXPECT_TRUE(screen->Enabled());
  EXPECT_FALSE(screen->steeringWheel->Enabled());
  EXPECT_FALSE(G::I->Capturando());
  EXPECT_EQ(G::I->Bind(G::BUZINA, 1), "k:H");
}

// A second click on the slot being captured clears it only when it comes late, as the clicks themselves
// tell: at a few frames a second the frames that see them lie further apart.
TEST_F(BindingsTest, ASecondClickOnASlotIsTimedByTheClicksNotByTheSlowFrames) {
  constexpr double kSlowFrame = 0.2;  // s
  G::I->AbrirConfig();
  Frames(2);
  Object& slot = Named("Linha_buzina/Slot1");
  // The slot may lie outside the visible part of the list, where a click at its centre would miss
  // it.
  slot.GetInParents<ui::ScrollView>()->Reveal(*slot.Get<ui::Rect>());
  auto clickAt = [&](double time) {
    for (Kind kind : {Kind::MouseDown, Kind::MouseUp})
      Input::Push({.kind = kind, .position = CenterOf(*slot.Get<ui::Rect>()), .time = time});
    // Three frames of 0.2 s pass after each click in both cases, so only the time stamps of the
    // events tell them apart.
    for (int frame = 0; frame < 3; ++frame) engine->Frame(kSlowFrame);
  };
  const std::pair<double, bool> cases[] = {{0.2, false}, {0.5, true}};  // s apart, and whether it clears
  for (auto [apart, clears] : cases) {
    G::I->Definir(G::BUZINA, 1, "k:H");
    double first = Time::RealNow();
    clickAt(first);
    ASSERT_TRUE(G::I->Capturando());
    clickAt(first + apart);
    EXPECT_EQ(G::I->Bind(G::BUZINA, 1), clears ? "" : "k:H") << apart;
    EXPECT_EQ(G::I->Capturando(), !clears) << apart;
    // A capture left running would make the next case's first click count as a second one.
    G::I->CancelarCaptura();
  }
}

TEST_F(BindingsTest, TheSurvivingCoreWorksTheNextScenesControls) {
  const Ref<G> first = G::I;
  G::I->SetEsconderUIToque(true);
  G::I->AbrirConfig();
  // The old screen goes while the settings are open, the hardest moment for a core that outlives
  // it. The same core must then take up the new sticks and buttons and still hide the touch
  // controls as set before.
  hud->Owner().Destroy();
  Frames();
  BuildHud();
  EXPECT_EQ(G::I.Get(), first.Get());
  EXPECT_EQ(Object::FindAll<G>().size(), 1u);
  EXPECT_EQ(G::I->scene.joyStick.Get(), hud->walkStick.Get());
  EXPECT_FALSE(hud->buttons->Active());
  // BuildHud has replaced screen, so this counts clicks on the new button.
  const int& clicks = Clicks(*screen->enginebrakeButton);
  Tap("B");
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace korvo
