/*
 * Compares the vehicles that a player drives or tows with the twins that stand for them on other
 * players' screens. Template tests instantiate both sides of each design and check that parts,
 * wheels and accessories match in number and order. Further tests bind a twin to a sync object to
 * see its name and paint, operate a driven truck to see the state it would send, and inspect the
 * walker's twin.
 */
#include <gtest/gtest.h>

#include "content/Catalogue.h"
#include "content/online/Twins.h"
#include "content/vehicles/Templates.h"
#include "freight/REALCarga.h"
#include "garage/skins/AccessorySkin.h"
#include "garage/wheels/VisualWheel.h"
#include "online/remote/PlayerReceive.h"
#include "online/remote/PlayerTag.h"
#include "online/remote/ReceiverSounds.h"
#include "online/remote/RemoteLights.h"
#include "online/remote/Representation.h"
#include "online/remote/StyleReceive.h"
#include "online/senders/ReboqueSender.h"
#include "online/senders/TruckSend.h"
#include "platform/audio/AudioSource.h"
#include "platform/dynamics/Vehicle.h"
#include "platform/render/WorldGraphics.h"
#include "platform/scene/Animation.h"
#include "support/EngineTest.h"
#include "vehicle/cab/SireneController.h"

namespace korvo {
namespace {

class TwinsTest : public EngineTest {
 protected:
  TwinsTest() { InstallCatalogue(); }
};

/// A twin's tuning parts stand where the driven vehicle's do, so that one mask serves both.
void ExpectSameTuning(const std::vector<Ref<Object>>& sent, const std::vector<Ref<Object>>& received) {
  EXPECT_LE(sent.size(), 64u);
  ASSERT_EQ(sent.size(), received.size());
  // Parts are matched by index, so a slot that is empty on one side must be empty on the other.
  // Equal counts alone would let a bit switch on the wrong part.
  for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(bool(sent[i]), bool(received[i])) << i;
  EXPECT_EQ(TuningMask(sent), TuningMask(received));  // both as they come
}

TEST_F(TwinsTest, EveryTruckTwinAgreesWithTheDrivenTruckAndHasItsLampsSoundsAndTag) {
  for (const TruckDesign& design : TruckDesigns()) {
    SCOPED_TRACE(design.id);
    // Everything stays in the scene until the test ends, so designs stand 50 m apart and each twin
    // 30 m from its original.
    Object& driven = Instantiate(TruckTemplate(design), {design.index * 50.f, 0, 0});
    Object& twin = Instantiate(TruckTwinTemplate(design), {design.index * 50.f, 0, 30});
    auto* send = driven.Get<TruckSend>();
    auto* receive = twin.Get<TruckReceive>();
    ASSERT_TRUE(send && receive);
    EXPECT_EQ(send->truckID, design.index);
    ExpectSameTuning(send->tunning, receive->tunning);

    // Lists axle number and front flag in the order in which the wheels are found. Comparing the
    // lists thus checks the order of the wheels as well as their number.
    auto axlesOf = [](const Object& root) {
      std::vector<std::pair<int, bool>> wheels;
      for (VisualWheel* wheel : root.GetAllInChildren<VisualWheel>(Search::All))
        wheels.emplace_back(wheel->eixo, wheel->front);
      return wheels;
    };
    EXPECT_EQ(axlesOf(driven), axlesOf(twin));
    // The pointer argument is never read; it only carries the component type, because the driven
    // truck and its twin use different classes for the same accessories.
    auto accessoriesOf = [](const Object& root, auto* type) {
      std::vector<int> numbers;
      for (auto* skin : root.GetAllInChildren<std::remove_pointer_t<decltype(type)>>(Search::All))
        numbers.push_back(skin->accessory);
      return numbers;
    };
    EXPECT_EQ(accessoriesOf(driven, static_cast<AccessorySkin*>(nullptr)),
              accessoriesOf(twin, static_cast<GhostAccessorySkin*>(nullptr)));
    // Two wheels per axle, and one start position for each wheel.
    EXPECT_EQ(receive->wheelRay.wheels.size(), 2 * design.axles.size());
    EXPECT_EQ(receive->wheelRay.startpos3.size(), receive->wheelRay.wheels.size());
    // A twin must not carry a vehicle simulation of its own anywhere in its tree.
    EXPECT_TRUE(twin.GetAllInChildren<Vehicle>(Search::All).empty());

    ASSERT_TRUE(receive->sounds);
    // The engine sound's object is on from the start, unlike those of the sounds below.
    EXPECT_TRUE(receive->sounds->ronco->Owner().ActiveSelf());
    for (const Ref<AudioSource>& source :
         {receive->sounds->freioMotor, receive->sounds->ligarCaminhao, receive->sounds->desligarCaminhao,
          receive->sounds->buzina, receive->sounds->turbina, receive->sounds->marchaRe,
          receive->sounds->sirene}) {
      ASSERT_TRUE(source);
      // These sources play when enabled and their objects start switched off, so switching an
      // object on is enough to sound it. Without the flag or the clip it would stay silent.
      EXPECT_TRUE(source->playOnEnable && source->clip);
      EXPECT_FALSE(source->Owner().ActiveSelf());
    }
    ASSERT_TRUE(receive->lights);
    EXPECT_EQ(receive->lights->lowBeam.size(), 2u);
    EXPECT_EQ(receive->lights->brakeLight.size(), 2u);
    EXPECT_EQ(receive->lights->leftLight.size(), 1u);
    // The side is read from the lamp's name, so the names and their order matter: the first high
    // beam must give -1 and the second 1.
    EXPECT_EQ(ReceiveTruckLight::SideOf(receive->lights->highBeam[0]->name), -1);
    EXPECT_EQ(ReceiveTruckLight::SideOf(receive->lights->highBeam[1]->name), 1);
    // The beacon mesh must be there exactly when the design has a siren; a spare one fails too.
    EXPECT_EQ(bool(receive->lights->giroflexMesh), design.equipment.siren);
    ASSERT_TRUE(receive->playerTag);
    EXPECT_TRUE(receive->playerTag->rend);
    EXPECT_TRUE(receive->cargaComponent);
    int styles = 0;
    // Only style receivers that have a view to paint are counted: one on a tractor, two on any
    // other truck.
    for (StyleReceive* style : twin.GetAllInChildren<StyleReceive>(Search::All))
      styles += style->skinView != nullptr;
    EXPECT_EQ(styles, design.IsTractor() ? 1 : 2);
  }
}

TEST_F(TwinsTest, EveryTrailerTwinAgreesWithTheTowedTrailer) {
  for (const TrailerDesign& design : TrailerDesigns()) {
    SCOPED_TRACE(design.id);
    Object& towed = Instantiate(TrailerTemplate(design), {design.index * 50.f, 0, 0});
    Object& twin = Instantiate(TrailerTwinTemplate(design), {design.index * 50.f, 0, 40});
    auto* send = towed.Get<ReboqueSender>();
    auto* receive = twin.Get<ReboqueReceive>();
    ASSERT_TRUE(send && receive);
    EXPECT_EQ(send->reboqueID, design.index);
    EXPECT_TRUE(send->trailerModule);
    ExpectSameTuning(send->tunning, receive->tunning);
    // Not every trailer needs a dolly or a rear part, so the check is only that both sides agree.
    EXPECT_EQ(bool(send->dolly), bool(receive->dolly));
    EXPECT_EQ(bool(send->rear), bool(receive->rear));
    EXPECT_TRUE(receive->pezinho);
    EXPECT_TRUE(receive->lights);  // found among the switched-on children
    EXPECT_EQ(receive->wheelRay.wheelsRoot.size(), receive->wheelRay.wheels.size());
    EXPECT_TRUE(receive->wheelRay.trailer);
  }
}

TEST_F(TwinsTest, ABoundTruckTwinShowsItsOwnersNameAndPaint) {
  const TruckDesign& design = TruckDesigns()[4];
  Object& twin = Instantiate(TruckTwinTemplate(design));
  auto& sync = Object::Create("TruckSync").Add<TruckSync>();
  // The sync object is filled in before it is bound, and a few frames then let the twin take over
  // the values.
  sync.profile.nome = "Zé da Estrada";
  sync.primarySKIN.color = {0.2f, 0.4f, 0.6f, 1};
  auto* receive = twin.Get<TruckReceive>();
  receive->BindSync(sync);
  Frames(3);
  Object& tag = receive->playerTag->Owner();
  EXPECT_TRUE(tag.Active());
  // The tag's children are reached by position, so reordering them in the template breaks this
  // test: the name is child 0 and the sprite child 2.
  EXPECT_EQ(tag.Child(0).Get<WorldText>()->text, "Zé da Estrada");
  EXPECT_TRUE(tag.Child(2).Get<WorldSprite>()->sprite);
  int painted = 0;
  // Exactly one receiver must be in truck mode and hold the sent colour. None would mean that the
  // paint was lost, two that it was applied twice.
  for (StyleReceive* style : twin.GetAllInChildren<StyleReceive>(Search::All))
    painted += style->Modo == NComp::StyleTruck && style->receiveColor == Color{0.2f, 0.4f, 0.6f, 1};
  EXPECT_EQ(painted, 1);
}

TEST_F(TwinsTest, TheDrivenTrucksSirenSwitchAndGearReachItsWords) {
  const TruckDesign* sirenTruck = nullptr;
  // With several siren trucks the last one is used.
  for (const TruckDesign& design : TruckDesigns())
    if (design.equipment.siren) sirenTruck = &design;
  ASSERT_TRUE(sirenTruck);
  Object& truck = Instantiate(TruckTemplate(*sirenTruck));
  Frames(2);
  auto& send = *truck.Get<TruckSend>();
  auto& siren = *truck.GetInChildren<SireneController>(Search::All);
  // Off, the beacon alone, both: the siren sounds only in the third state, the beacon in the last two.
  struct State {
    bool sounds, beacon;
  };
  // Each entry is the state after one more press. The third press must lead back to off, which
  // shows that the switch goes round.
  for (State expected : {State{false, true}, State{true, true}, State{false, false}}) {
    siren.ToggleSiren();
    EXPECT_EQ(send.sirene, expected.sounds);
    EXPECT_EQ(send.LightBits().sirenLight, expected.beacon);
    // The flag is checked again in the packed word, where the beacon has bit 8. Moving that bit
    // means changing this test and every reader of the word together.
    EXPECT_EQ(BitPack::GetBit(LightWord(send.LightBits()), 8), expected.beacon);
  }
  auto& vehicle = *truck.Get<Vehicle>();
  // Neutral is tried as well, since gear 0 must not count as reverse; only -1 sets the flag and
  // bit 5.
  for (int gear : {-1, 0, 1}) {
    vehicle.transmission.ShiftInto(gear, true);
    EXPECT_EQ(send.AudioState().reverseGear, gear < 0) << gear;
    EXPECT_EQ(BitPack::GetBit(AudioWord(send.AudioState()), 5), gear < 0) << gear;
  }
}

TEST_F(TwinsTest, TheWalkerTwinHasItsAnimatorWasherAndJet) {
  auto* recipe = Assets::Load<GhostTemplate>(GhostTemplate::kPlayer);
  ASSERT_TRUE(recipe);
  Object& twin = Instantiate(recipe->recipe);
  auto* receive = twin.Get<PlayerReceive>();
  ASSERT_TRUE(receive && receive->anim && receive->vapObj && receive->aguaObj);
  EXPECT_FALSE(receive->vapObj->ActiveSelf());
  // The jet hangs below the washer object, which starts switched off, so one switch governs both.
  EXPECT_TRUE(receive->aguaObj->IsUnder(*receive->vapObj));
}

}  // namespace
}  // namespace korvo
