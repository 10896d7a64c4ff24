/*
 * Exercises the gift hunt, the ghosts' hours, the roadside ghost and the hitchhiker in small
 * scenes built by hand. No contact is simulated: a helper makes tagged trigger colliders, and the
 * tests hand these to OnTriggerEnter themselves. The shared sky supplies the clock, so setting its
 * hour is what opens or closes the ghosts' window. Walks that take time are stepped until a
 * condition holds or a time limit runs out.
 */
#include "platform/physics/Collider.h"
#include "platform/sky/Sky.h"
#include "platform/storage/Store.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "support/EngineTest.h"
#include "vehicle/onfoot/SetPlayer.h"
#include "world/eggs/NightEggs.h"
#include "world/gifts/GiftHunt.h"

namespace korvo {
namespace {

class EggsAndGifts : public EngineTest {
 protected:
  // Returns the collider because the handlers under test take the collider that entered, not its
  // object.
  static Collider& Trigger(Object& owner, const char* tag) {
    owner.tag = tag;
    Collider& collider = owner.Add<Collider>(BoxShape{Vec3(1)});
    collider.SetTrigger();
    return collider;
  }

  Sky& sky = Make<Sky>();
};

TEST_F(EggsAndGifts, AGiftCountsOnceAndOnlyAGiftCounts) {
  auto& collector = Make<ColetarPresente>([](ColetarPresente& made) {
    made.txtPresentes = made.Owner().AddChild("Counter").Add<ui::Label>();
    made.contadorPresentes = made.txtPresentes->Owner();
    made.totalPresentes = 2;
  });
  Collider *gift = nullptr, *lookalike = nullptr;
  Assemble([&] {
    gift = &Trigger(Object::Create("Gift"), "Presente");
    gift->Owner().Add<Presente>();
    // It has the gift's tag but no Presente component, so the tag alone must not be enough to
    // count.
    lookalike = &Trigger(Object::Create("Bauble"), "Presente");
  });
  Frames();
  // Two of the gift's contacts can arrive in one step, before hiding it has taken effect.
  for (Collider* entering : {gift, gift, lookalike, lookalike}) collector.OnTriggerEnter(*entering);
  EXPECT_EQ(collector.coletados, 1);
  EXPECT_EQ(Store::GetInt("PresentesColetados"), 1);
  EXPECT_EQ(Store::GetInt("Presente_Gift"), 1);
  EXPECT_EQ(collector.txtPresentes->text, "1 / 2");
  EXPECT_TRUE(collector.contadorPresentes->Active());
}

TEST_F(EggsAndGifts, TheGhostHoursWrapPastMidnightAndWaitForTheClockToTurn) {
  struct Case {
    float start, range;
    int hour;
    bool inside;
  };
  // The end hour is outside and wraps at 24: 23 + 4 = 27 ends at 3, so 2 is in and 3 is out. A
  // fractional end is cut to its whole hour: 10 + 4.9 = 14.9 leaves 14 out. A range of 0 admits 17
  // with a start of 5, just as a range of 24 admits 4.
  const Case cases[] = {{23, 4, 22, false},    {23, 4, 23, true}, {23, 4, 0, true},  {23, 4, 2, true},
                        {23, 4, 3, false},     {22, 3, 0, true},  {22, 3, 1, false}, {10, 4.9f, 13, true},
                        {10, 4.9f, 14, false}, {5, 0, 17, true},  {5, 24, 4, true}};
  for (auto [start, range, hour, inside] : cases) {
    AtivaFantasmaHorario window;
    window.horarioStart = start;
    window.horarioRange = range;
    EXPECT_EQ(window.InTimeRange(hour), inside) << start << "+" << range << " at " << hour;
  }

  sky.SetHour(0.5f);
  auto& window = Make<AtivaFantasmaHorario>(
      [](AtivaFantasmaHorario& made) { made.fantasmaParent = made.Owner().AddChild("Ghosts"); });
  Frames();
  EXPECT_FALSE(window.fantasmaParent->ActiveSelf());  // inside the hours, but the clock has not turned yet
  for (auto [hour, shown] : {std::pair(1.f, true), std::pair(3.f, false)}) {
    sky.SetHour(hour);
    EXPECT_EQ(window.fantasmaParent->ActiveSelf(), shown) << hour;
  }
}

TEST_F(EggsAndGifts, TheRoadsideGhostFindsTheCabFromAnyPartOfTheTruckAndGivesUpWhenItGoes) {
  sky.SetHour(2);
  Object& truck = Object::Create("Truck");
  truck.tag = "Player";
  Object& cab = truck.AddChild("CameraPos").AddChild("2", {0, 2, 1});
  // The bumper is a sibling of the camera points, so the ghost has to get from this collider to
  // the truck before it can find the cab.
  Collider& bumper = Trigger(truck.AddChild("Bumper", {0, 0.5f, 3}), "Player");
  auto& ghost = Make<Fantasma>([&](Fantasma& made) {
    made.manager = made.Owner();
    made.fantasma = made.Owner().AddChild("Figure");
    made.colisor2 = made.Owner().AddChild("Second trigger");
  });
  ghost.fantasma->SetPosition(cab.Position() + Vec3(0, 0, 1.3f));
  ghost.OnTriggerEnter(bumper);
  ASSERT_TRUE(ghost.passouTrigger1);
  ghost.FantasmaAndar();
  EXPECT_TRUE(ghost.isMoving);
  EXPECT_TRUE(RunUntil([&] { return !ghost.manager->ActiveSelf(); }, 30));
  EXPECT_FALSE(ghost.isMoving);

  auto& second = Make<Fantasma>([&](Fantasma& made) {
    made.manager = made.Owner();
    // At 50 m the walk is still under way when the truck is destroyed a second later.
    made.fantasma = made.Owner().AddChild("Figure", {0, 0, 50});
    made.colisor2 = made.Owner().AddChild("Second trigger");
  });
  second.OnTriggerEnter(bumper);
  second.FantasmaAndar();
  RunFor(1);
  truck.Destroy();
  EXPECT_TRUE(RunUntil([&] { return !second.isMoving; }, 2));
}

TEST_F(EggsAndGifts, TheHitchhikerLetsGoOfTheEnterButtonWithItsZone) {
  auto& door = Make<SetPlayer>([](SetPlayer& made) {
    made.entrar = made.Owner().AddChild("Enter").Add<ui::Button>();
    made.sair = made.Owner().AddChild("Leave").Add<ui::Button>();
    made.player = made.Owner().AddChild("Walker");
  });
  // With the door's own listener gone, Empty() tells whether the hitchhiker is listening.
  door.entrar->onClick.Remove(&door);
  auto& hitchhiker = Make<FantasmaLages>([](FantasmaLages& made) {
    made.fantasma = made.Owner().AddChild("Figure");
    made.sound = made.Owner().AddChild("Sound");
  });
  Frames();
  hitchhiker.OnTriggerEnter(Trigger(Object::Create("Walker"), "Personagem"));
  ASSERT_FALSE(door.entrar->onClick.Empty());
  hitchhiker.Owner().Destroy();
  Frames();
  EXPECT_TRUE(door.entrar->onClick.Empty());
  // Raising the event once more shows that no call reaches the destroyed hitchhiker.
  door.entrar->onClick.Raise();
}

}  // namespace
}  // namespace korvo
