/*
 * Checks how the likenesses of other players' trucks, trailers and walkers turn synced state into
 * wheels, lamps, sounds, poses and name tags. The tests build small object trees without a server
 * and write directly into the fields that state would otherwise fill. What is then compared is the
 * state of the engine's objects, such as positions, active flags and material values. Some
 * components are disabled or kept outside the scene and stepped by direct calls, which gives exact
 * control of the time passed; the rest run on the engine's frames through RunFor. A likeness
 * depends on its twin, so several tests follow that link from creation through zone changes to
 * removal.
 */
#include <gtest/gtest.h>

#include <utility>

#include "garage/wheels/VisualWheel.h"
#include "online/remote/CreateGhost.h"
#include "online/remote/PlayerReceive.h"
#include "online/remote/PlayerTag.h"
#include "online/remote/ReceiverSounds.h"
#include "online/remote/RemoteLights.h"
#include "online/remote/Representation.h"
#include "online/remote/WheelRay.h"
#include "online/sync/PlayerSync.h"
#include "online/sync/ReboqueSync.h"
#include "online/sync/TruckSync.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Picture.h"
#include "platform/render/WorldGraphics.h"
#include "platform/scene/Animation.h"
#include "platform/storage/Variable.h"
#include "shell/Layers.h"
#include "shell/zones/ZoneManager.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

// Makes OnStartClient callable from the tests, so a twin can go through its client start without a
// server.
struct OpenTruckSync : TruckSync {
  using TruckSync::OnStartClient;
};

bool SameTurn(Quat a, Quat b) { return std::abs(glm::dot(a, b)) > 0.9999f; }

class WheelRayTest : public EngineTest {
 protected:
  /// A body with a steered front wheel and a rear wheel, both resting 0.5 m up.
  WheelRayTest() {
    Assemble([&] {
      Object& root = Object::Create("Likeness");
      for (bool front : {true, false}) {
        // The front wheel is added first, and the tests rely on that order: index 0 is the front
        // wheel and index 1 the rear one.
        auto& wheel =
            root.AddChild(front ? "front" : "rear", {1, 0.5f, front ? 2.f : -2.f}).Add<VisualWheel>();
        wheel.front = front;
        wheel.SetEnabled(false);  // only found and placed here, never dressed
      }
      body = root;
    });
    // The setup collects the wheels below the body and their rest positions, so it must come after
    // the body has been put together.
    ray.FirstSetup(*body);
  }
  // The box is 1 m high and centred on its object, so the centre goes half a metre below the
  // wanted top: a top of -0.1 puts it at -0.6. The frames at the end let the physics take in the
  // collider before a wheel looks for it.
  Object& Ground(float top, int layer = Layers::kRoad) {
    Object& ground = Object::Create("Ground");
    ground.SetPosition({0, top - 0.5f, 0});
    ground.layer = layer;
    ground.Add<Collider>(BoxShape{{20, 1, 20}});
    Frames();
    return ground;
  }
  float Height(int wheel) const { return ray.wheels[wheel]->Owner().Position().y; }

  Ref<Object> body;
  WheelRay ray;
};

TEST_F(WheelRayTest, WheelsHangTheirTravelOverNothingAndStandOnGroundWithinReach) {
  ASSERT_EQ(ray.wheels.size(), 2u);
  ray.Step(0, 0);
  EXPECT_NEAR(Height(0), 0.5f - 0.32f, 1e-4f);  // no ground: the whole travel

  // The wall's top would be within reach and the trigger's, at 0.25, lies even higher. If either
  // counted as ground, the wheels would rise from 0.18.
  Ground(-0.1f, Layers::kWall);  // not ground for the likeness's wheels
  Object& trigger = Object::Create("Trigger");
  trigger.SetPosition({0, 0.2f, 0});
  trigger.Add<Collider>(BoxShape{{20, 0.1f, 20}}).SetTrigger();
  Frames();
  ray.Step(0, 0);
  EXPECT_NEAR(Height(0), 0.18f, 1e-4f);

  Object& road = Ground(-0.1f);  // 0.60 m below the rest point
  ray.Step(0, 0);
  // The wheel's centre stands 0.52 m above the road: -0.1 + 0.52 = 0.42, between the full drop at
  // 0.18 and the rest height of 0.5.
  EXPECT_NEAR(Height(0), 0.42f, 1e-3f);
  EXPECT_NEAR(Height(1), 0.42f, 1e-3f);

  // With the surface at 0.3, standing on it would put the centre at 0.82. The rest height is the
  // upper limit, so the wheel stays at 0.5.
  road.SetPosition({0, 0.3f - 0.5f, 0});  // nearer than the radius: the wheel stays at rest
  Frames();
  ray.Step(0, 0);
  EXPECT_NEAR(Height(0), 0.5f, 1e-3f);
}

TEST_F(WheelRayTest, WheelsRollBothWaysAndOnlyTheFrontOnesSteer) {
  ray.Step(-1, 25);
  // The speed times 5 is the turn in radians per second, 57.29578 makes degrees of it, and the
  // fixed step gives the share of one call. A negative speed yields a negative angle.
  float back = -1 * 5 * 57.29578f * Time::kStep;
  EXPECT_NEAR(ray.AxleAngle, back, 1e-3f);
  EXPECT_TRUE(SameTurn(ray.wheels[0]->Owner().LocalRotation(), Euler(back, 25, 0)));
  EXPECT_TRUE(SameTurn(ray.wheels[1]->Owner().LocalRotation(), Euler(back, 0, 0)));
  // The angle is kept within about one turn however long the truck drives, so it doesn't lose
  // float precision. The bound leaves room for one step beyond 360.
  for (int i = 0; i < 200; ++i) ray.Step(3, 0);
  EXPECT_LT(std::abs(ray.AxleAngle), 360 + 3 * 5 * 57.29578f * Time::kStep);

  // Another rest pose shows at the next step; a likeness without wheels steps without trouble.
  ray.startpos3 = {{1, 0.9f, 2}, {1, 0.9f, -2}};
  ray.SetMola(7);
  ray.Step(0, 0);
  EXPECT_NEAR(Height(0), 0.9f - 0.32f, 1e-4f);
  // A spring number below the range is raised to 1.
  EXPECT_EQ(WheelRay::ClampMola(0), 1);
  // Without any wheels the setup leaves an empty list, and a step over it must do nothing.
  WheelRay empty;
  empty.FirstSetup(Object::Create("Bare"));
  empty.Step(1, 10);
}

// Counts activations, because ActiveSelf alone can't tell a sound that was started again from one
// that just stayed on.
struct EnableCounter : Component {
  int enables = 0;
  void OnEnable() override { ++enables; }
};

class LampTest : public EngineTest {
 protected:
  static Ref<MeshRenderer> Lamp(const std::string& name) {
    Object& object = Object::Create(name);
    // The renderer has no mesh but does have one material, as the lamps' materials are worked on
    // and nothing needs to be drawn.
    return object.Add<MeshRenderer>(nullptr, std::vector<MaterialPtr>{Material::Make(Shading::Lit)});
  }
  static Ref<Object> Beam(const std::string& name) { return Object::Create(name); }
};

TEST_F(LampTest, TruckWordSwitchesBeamsTailLampsAndReverse) {
  auto& lights = Make<ReceiveTruckLight>([](ReceiveTruckLight& l) {
    l.lowBeam = {Beam("Farol L"), Beam("Farol R")};
    l.highBeam = {Beam("Farol Alto L"), Beam("Farol Alto R")};
    l.brakeLight = {Lamp("Freio L")};
    l.reverseLight = {Lamp("Re L")};
    l.SetEnabled(false);  // stepped by hand
  });
  Frames();
  struct Case {
    int64_t word;
    bool low, high, tail;
    float tailScale;
    bool reverse;
  };
  // In these words bit 0 is the low beam, bit 1 the high beam, bit 4 the brake and bit 5 reverse.
  // Either beam lights the tail lamps at scale 0.4 and braking raises that to 0.7, also with the
  // beam on: word 17 gives 0.7. The rows share one component, so the final 0 proves that
  // everything lit before is switched off again.
  for (const Case& c : std::initializer_list<Case>{{1 << 1, false, true, true, 0.4f, false},
                                                   {1 << 0 | 1 << 4, true, false, true, 0.7f, false},
                                                   {1 << 0, true, false, true, 0.4f, false},
                                                   {1 << 4 | 1 << 5, false, false, true, 0.7f, true},
                                                   {0, false, false, false, 0, false}}) {
    SCOPED_TRACE(c.word);
    lights.LightState = c.word;
    lights.Step();
    EXPECT_EQ(lights.lowBeam[0]->ActiveSelf(), c.low);
    EXPECT_EQ(lights.highBeam[1]->ActiveSelf(), c.high);
    EXPECT_EQ(lights.brakeLight[0]->Owner().ActiveSelf(), c.tail);
    // The scale is compared only for a lit lamp, since an inactive one has no size that matters.
    if (c.tail) {
      EXPECT_FLOAT_EQ(lights.brakeLight[0]->Owner().LocalScale().x, c.tailScale);
    }
    EXPECT_EQ(lights.reverseLight[0]->Owner().ActiveSelf(), c.reverse);
  }

  // The trailer has its own rule for the tail lamps, so it is tried with the same two beam bits as
  // the truck.
  auto& trailer = Make<ReceiveTrailerLight>([](ReceiveTrailerLight& l) {
    l.brakeLight = {Lamp("Freio trailer")};
    l.SetEnabled(false);
  });
  Frames();
  trailer.LightState = 1 << 1;  // the high beam does not light a trailer's tail lamps
  trailer.Step();
  EXPECT_FALSE(trailer.brakeLight[0]->Owner().ActiveSelf());
  trailer.LightState = 1 << 0;
  trailer.Step();
  EXPECT_TRUE(trailer.brakeLight[0]->Owner().ActiveSelf());
}

TEST_F(LampTest, BlinkersKeepTheViewersClockAndTheBeaconIsWrittenOnChangesOnly) {
  // A cycle lasts 0.8 s and its first half is lit: 0.41 falls in the dark half, and 0.81 is 0.01 s
  // into the next cycle. The phase is a function of the time alone, which keeps all blinkers in
  // step.
  for (auto [time, on] : std::initializer_list<std::pair<double, bool>>{
           {0.0, true}, {0.39, true}, {0.41, false}, {0.79, false}, {0.81, true}})
    EXPECT_EQ(RemoteLamps::BlinkPhase(time), on) << time;

  MeshRenderer& beacon = *Lamp("Giroflex");
  // The beacon needs a second material, at index 1. Its mode starts at 5, a value the steps below
  // don't write, so any write by the component can be seen.
  beacon.materials.push_back(Material::Make(Shading::Lit));
  beacon.materials[1]->Set("_Mode", 5.f);
  auto& lights = Make<ReceiveTruckLight>([&](ReceiveTruckLight& l) { l.giroflexMesh = beacon; });
  RunFor(0.04);
  ASSERT_TRUE(lights.giroflexMaterial);
  EXPECT_EQ(lights.giroflexMaterial->GetFloat("_Mode"), 0);  // the first step with the bit clear writes 0
  // Putting 5 back marks the material again: a component that wrote its mode at each step would
  // soon replace it with 0.
  lights.giroflexMaterial->Set("_Mode", 5.f);
  RunFor(0.1);
  EXPECT_EQ(lights.giroflexMaterial->GetFloat("_Mode"), 5);  // and nothing more until the bit changes
  // Bit 8 is the beacon, and the change from clear to set makes it write mode 2.
  lights.LightState = 1 << 8;
  RunFor(0.02);
  EXPECT_EQ(lights.giroflexMaterial->GetFloat("_Mode"), 2);
}

TEST_F(LampTest, FlashPatternAlternatesSidesAndStoppingRestoresTheBeams) {
  // Negative is left, positive is right and 0 means no side. The mark is looked for at the end of
  // the name, in either case and before a copy suffix such as "(1)"; "barrar" shows that a final r
  // counts even without a separator.
  for (auto [name, side] : std::initializer_list<std::pair<const char*, int>>{
           {"Farol L", -1}, {"lamp_l", -1}, {"Barra L(1)", -1}, {"Seta R", 1}, {"barrar", 1}, {"Luz", 0}})
    EXPECT_EQ(ReceiveTruckLight::SideOf(name), side) << name;

  auto& lights = Make<ReceiveTruckLight>([](ReceiveTruckLight& l) {
    l.lowBeam = {Beam("Farol L"), Beam("Farol R"), Beam("Centro")};
    l.highBeam = {Beam("Farol Alto L"), Beam("Farol Alto R")};
  });
  // The low beam stays switched on beneath the flash pattern, which gives the pattern something to
  // restore when bit 6 goes away.
  lights.LightState = 1 << 6 | 1 << 0;
  RunFor(0.05);
  // In the first phase the left side shows its high beam and the right side its low beam. By 0.17
  // s the two have changed places.
  EXPECT_TRUE(lights.flashRunning);
  EXPECT_TRUE(lights.highBeam[0]->ActiveSelf());
  EXPECT_FALSE(lights.highBeam[1]->ActiveSelf());
  EXPECT_FALSE(lights.lowBeam[0]->ActiveSelf());
  EXPECT_TRUE(lights.lowBeam[1]->ActiveSelf());
  RunFor(0.12);
  EXPECT_FALSE(lights.highBeam[0]->ActiveSelf());
  EXPECT_TRUE(lights.highBeam[1]->ActiveSelf());
  EXPECT_TRUE(lights.lowBeam[2]->ActiveSelf());  // no side mark: the pattern leaves it to the low beam

  // Only the flash bit is cleared. The beams must then match the remaining word, whichever phase
  // the pattern was in when it stopped.
  lights.LightState = 1 << 0;
  RunFor(0.02);
  EXPECT_FALSE(lights.flashRunning);
  EXPECT_TRUE(lights.lowBeam[0]->ActiveSelf() && lights.lowBeam[1]->ActiveSelf());
  EXPECT_FALSE(lights.highBeam[0]->ActiveSelf() || lights.highBeam[1]->ActiveSelf());
}

TEST_F(LampTest, FlashPatternStartsAgainWhenTheLikenessIsShownAgain) {
  auto& lights = Make<ReceiveTruckLight>([](ReceiveTruckLight& l) {
    l.lowBeam = {Beam("Farol L"), Beam("Farol R")};
    l.highBeam = {Beam("Farol Alto L"), Beam("Farol Alto R")};
  });
  // Waits for one interval and checks that the sides have swapped: the left high beam has changed
  // and the right one now has the state the left had before. Each call uses up one interval of
  // engine time.
  auto flashing = [&] {
    bool before = lights.highBeam[0]->ActiveSelf();
    RunFor(lights.flashInterval);
    return lights.highBeam[0]->ActiveSelf() != before && lights.highBeam[1]->ActiveSelf() == before;
  };
  // Two cases are run on the same component: the flash bit is still set when the likeness returns,
  // or it was cleared while the likeness was hidden.
  for (int64_t word : {int64_t{1 << 6}, int64_t{1 << 0}}) {
    SCOPED_TRACE(word);
    lights.LightState = 1 << 6;
    RunFor(0.05);
    ASSERT_TRUE(flashing());
    lights.Owner().SetActive(false);  // mid-pattern, as a zone change does
    RunFor(0.05);
    // The word changes while the object is inactive, so no step sees the flash bit fall. The
    // component has to sort this out when it is shown again.
    lights.LightState = word;
    lights.Owner().SetActive(true);
    RunFor(0.05);
    // The shift binds tighter than the bitwise and, so this tests bit 6. Two swaps in a row prove
    // that the pattern keeps running and that it wasn't a single leftover change.
    if (word & 1 << 6) {
      EXPECT_TRUE(flashing());
      EXPECT_TRUE(flashing());
    } else {
      EXPECT_FALSE(lights.flashRunning);
      EXPECT_TRUE(lights.lowBeam[0]->ActiveSelf() && lights.lowBeam[1]->ActiveSelf());
      EXPECT_FALSE(lights.highBeam[0]->ActiveSelf() || lights.highBeam[1]->ActiveSelf());
    }
  }
}

class RemoteSoundsTest : public EngineTest {
 protected:
  // The counter sits on the same object as the source, so it notes each activation of that sound.
  // It may already have counted one before SetActive is called, which is why the tests compare
  // with an earlier reading and not with zero.
  static Ref<AudioSource> Source(Object& parent, const char* name, bool on = false) {
    Object& object = parent.AddChild(name);
    object.Add<EnableCounter>();
    auto& source = object.Add<AudioSource>();
    object.SetActive(on);
    return source;
  }
  static int Enables(const Ref<AudioSource>& source) { return source->Get<EnableCounter>()->enables; }
};

TEST_F(RemoteSoundsTest, StartAndStopRestartOnRisingEdgesAndTheRestFollowTheirBits) {
  ReceiverSounds* sounds = nullptr;
  Assemble([&] {
    Object& root = Object::Create("Sons");
    sounds = &root.Add<ReceiverSounds>();
    sounds->ligarCaminhao = Source(root, "ligarCaminhao");
    sounds->desligarCaminhao = Source(root, "desligarCaminhao");
    sounds->buzina = Source(root, "buzina");
    sounds->marchaRe = Source(root, "marchaRe");
    sounds->turbina = Source(root, "turbina");
  });
  // From here on only the direct calls below poll the state.
  sounds->SetEnabled(false);
  int starts = Enables(sounds->ligarCaminhao);
  sounds->audiostate = 1;
  // The bit rises at the first poll and is merely held at the other two, so the start sound is
  // activated once.
  for (int poll = 0; poll < 3; ++poll) sounds->ReceberSons();
  EXPECT_EQ(Enables(sounds->ligarCaminhao), starts + 1);
  // The bit must be seen clear by a poll before it can rise again. Bit 1 rises in the same poll
  // and starts the stop sound.
  sounds->audiostate = 0;
  sounds->ReceberSons();
  sounds->audiostate = 1 | 2;
  sounds->ReceberSons();
  EXPECT_EQ(Enables(sounds->ligarCaminhao), starts + 2);
  EXPECT_TRUE(sounds->desligarCaminhao->Owner().ActiveSelf());

  // Unlike the start and stop sounds, these follow their bits for as long as they are set, and
  // several can sound together.
  sounds->audiostate = 1 << 2 | 1 << 5;  // horn and reverse alarm together
  sounds->ReceberSons();
  EXPECT_TRUE(sounds->buzina->Owner().ActiveSelf());
  EXPECT_TRUE(sounds->marchaRe->Owner().ActiveSelf());
  EXPECT_FALSE(sounds->turbina->Owner().ActiveSelf());
  int horns = Enables(sounds->buzina);
  sounds->ReceberSons();
  EXPECT_EQ(Enables(sounds->buzina), horns);  // held, not restarted
  sounds->audiostate = 0;
  sounds->ReceberSons();
  EXPECT_FALSE(sounds->buzina->Owner().ActiveSelf());
}

TEST_F(RemoteSoundsTest, EngineLoopGlidesTowardsTheOwnersPitchAndVolume) {
  ReceiverSounds* sounds = nullptr;
  Assemble([&] {
    Object& root = Object::Create("Sons");
    sounds = &root.Add<ReceiverSounds>();
    sounds->ronco = Source(root, "ronco", true);
  });
  Frames();
  // The starting values are set after the frames, so nothing that ran in them can shift the sums
  // below.
  sounds->ronco->pitch = 1;
  sounds->ronco->volume = 0;
  sounds->varpithronco = 2;
  sounds->varvolumeronco = 1;
  // The gap is 1 for both values. One step of 0.02 s covers 0.06 of it in pitch and 0.04 in
  // volume, so the engine glides and doesn't jump between two updates from its owner.
  sounds->SmoothEngine(0.02f);
  EXPECT_NEAR(sounds->ronco->pitch, 1.06f, 1e-5f);
  EXPECT_NEAR(sounds->ronco->volume, 0.04f, 1e-5f);
}

using WalkerLikeness = EngineTest;

TEST_F(WalkerLikeness, WalksWhileItsTwinMovesAndStopsHalfASecondAfter) {
  Object& twin = Object::Create("PlayerSync");
  auto& sync = twin.Add<PlayerSync>();
  PlayerReceive* receive = nullptr;
  Animator* animator = nullptr;
  Assemble([&] {
    Object& likeness = twin.AddChild("Ghost Player");
    animator = &likeness.Add<Animator>();
    receive = &likeness.Add<PlayerReceive>();
    receive->anim = *animator;
    receive->sync = sync;
    receive->vapObj = likeness.AddChild("Vap");
    receive->aguaObj = likeness.AddChild("agua");
  });
  Frames();
  receive->SetEnabled(false);  // stepped by hand from here
  // The test never sets this object; the likeness has taken it from its twin, whose movement
  // decides whether it walks.
  ASSERT_EQ(receive->sourceObject.Get(), &twin);

  // The position is moved once and then left alone, so each later call to Follow sees a twin that
  // stands still.
  twin.SetPosition({0.05f, 0, 0});  // 2.5 m/s over one step
  receive->Follow(0.02f);
  EXPECT_TRUE(animator->GetBool("Walk"));
  // These 24 still steps add up to 0.48 s, just under the half second for which walking is held.
  // The next one completes it. The delay keeps the walk from stuttering when the position isn't
  // updated at every step.
  for (int step = 0; step < 24; ++step) receive->Follow(0.02f);
  EXPECT_TRUE(animator->GetBool("Walk"));  // 0.48 s still
  receive->Follow(0.02f);
  EXPECT_FALSE(animator->GetBool("Walk"));

  // The first flag drives the pose and the tool, the second the water, so the water can stop while
  // the tool stays in hand.
  sync.vapenabled = true;
  sync.vapwashing = true;
  receive->Follow(0.02f);
  EXPECT_TRUE(animator->GetBool("Vap"));
  EXPECT_TRUE(receive->vapObj->ActiveSelf());
  EXPECT_TRUE(receive->aguaObj->ActiveSelf());
  sync.vapwashing = false;
  receive->Follow(0.02f);
  EXPECT_FALSE(receive->aguaObj->ActiveSelf());
}

class GhostTest : public EngineTest {
 protected:
  GhostTest() {
    // The recipe adds nothing: the name is enough to recognise the likeness, and its visibility is
    // decided from outside by CreateGhost.
    Assets::Create<GhostTemplate>(GhostTemplate::kPlayer).recipe = {"Ghost Player", [](Object&) {}};
  }
  // Builds a twin with its zone already set before CreateGhost is added.
  CreateGhost& Walker(uint8_t scene) {
    CreateGhost* ghost = nullptr;
    Assemble([&] {
      Object& twin = Object::Create("PlayerSync");
      twin.Add<PlayerSync>().scene = scene;
      ghost = &twin.Add<CreateGhost>();
    });
    return *ghost;
  }
};

TEST_F(GhostTest, LikenessComesAfterThreeSecondsAndShowsOnlyInTheViewersZone) {
  ZoneManager::CurrentZone = 5;
  CreateGhost& ghost = Walker(3);
  // The checks at 2.8 s and 3.2 s enclose the three seconds without depending on the exact frame.
  RunFor(2.8);
  EXPECT_FALSE(ghost.spawned);
  RunFor(0.4);
  ASSERT_TRUE(ghost.spawned);
  EXPECT_EQ(ghost.spawned->Parent(), &ghost.Owner());
  // The likeness is made for a twin in another zone as well and just kept inactive, so a change of
  // zone only has to switch it.
  EXPECT_FALSE(ghost.spawned->ActiveSelf());  // another zone

  ghost.Get<PlayerSync>()->scene = 5;
  RunFor(0.02);
  EXPECT_TRUE(ghost.spawned->ActiveSelf());
  ghost.Get<PlayerSync>()->scene = PlayerSync::kPutAway;
  RunFor(0.02);
  EXPECT_FALSE(ghost.spawned->ActiveSelf());

  // The reference is copied because CreateGhost itself disappears with its owner. It turns empty
  // once the likeness, a child of the twin, has been destroyed too.
  Ref<Object> likeness = ghost.spawned;
  ghost.Owner().Destroy();
  Frames();
  EXPECT_FALSE(likeness);
}

TEST_F(GhostTest, ATwinThatLeavesDuringTheWaitGetsNone) {
  CreateGhost& ghost = Walker(0);
  RunFor(1);
  ghost.Owner().Destroy();
  // Together with the first second this makes four, past the moment when the likeness would have
  // come. A wait that outlived its twin would show here.
  RunFor(3);
  EXPECT_TRUE(Object::FindAll<PlayerReceive>(Search::All).empty());
  EXPECT_EQ(Object::FindByName("Ghost Player"), nullptr);
}

using TrailerLikeness = EngineTest;

TEST_F(TrailerLikeness, FindsItsOwnersTruckWhenItComesLaterAndAddsTheHitchedOffset) {
  Object& trailerTwin = Object::Create("ReboqueSync");
  auto& trailer = trailerTwin.Add<ReboqueSync>();
  trailer.userID = "user-2";
  // While this flag is set, the twin's position is relative to the truck and is meaningless
  // without one.
  trailer.pezinho = true;
  trailerTwin.SetPosition({0, 0, -8});  // an offset from the truck while hitched
  auto& likeness = Make<ReboqueReceive>();
  likeness.BindSync(trailer);
  EXPECT_FALSE(likeness.truck);
  RunFor(0.1);
  EXPECT_EQ(likeness.Owner().Position(), Vec3(0));  // nothing to place it by yet

  Object& truckTwin = Object::Create("TruckSync");
  auto& stranger = truckTwin.Add<OpenTruckSync>();
  // The user ID is set before the client start. This truck belongs to someone else, so the trailer
  // must go on looking.
  stranger.userID = "user-3";
  stranger.OnStartClient();
  RunFor(0.1);
  EXPECT_FALSE(likeness.truck);
  Object& ownerTwin = Object::Create("TruckSync");
  auto& owner = ownerTwin.Add<OpenTruckSync>();
  owner.userID = "user-2";
  owner.OnStartClient();
  ownerTwin.SetPosition({100, 0, 50});
  RunFor(0.1);
  EXPECT_EQ(likeness.truck.Get(), &owner);
  // The truck at (100, 0, 50) plus the offset (0, 0, -8) gives (100, 0, 42). The truck isn't
  // turned here, so the offset is added as it is.
  EXPECT_EQ(likeness.Owner().Position(), Vec3(100, 0, 42));

  trailer.pezinho = false;  // unhitched: the twin's position is the world's
  // The truck is still known, but its position must no longer be added; otherwise the trailer
  // would stand at (107, 0, 57).
  trailerTwin.SetPosition({7, 0, 7});
  RunFor(0.04);
  EXPECT_EQ(likeness.Owner().Position(), Vec3(7, 0, 7));
}

using NameTagTest = EngineTest;

TEST_F(NameTagTest, AvatarsShowAtOneSizeAndTheOptionHidesEveryTag) {
  // The setting is created before the tag, which is shown or hidden by it.
  auto& option = Assets::Create<BoolVariable>("Settings/nametag", "nametag", true);
  PlayerTag* tag = nullptr;
  std::string shown;
  Assemble([&] {
    Object& root = Object::Create("PlayerTag");
    root.AddChild("Nome");
    root.AddChild("Sombra");
    root.AddChild("Avatar").Add<WorldSprite>();
    tag = &root.Add<PlayerTag>();
    // The name leaves the tag through an output, so the test can receive it without a text object.
    tag->outName.Bind(root, [&](std::string name) { shown = std::move(name); });
  });
  // The tag has found the sprite on its Avatar child by itself.
  ASSERT_TRUE(tag->rend);
  tag->SetupTag("Zé", "");
  EXPECT_EQ(shown, "Zé");

  Web::PictureReply picture{.texture = Texture::From(Picture(256, 256, kWhite))};
  // The scale of 0.25 brings those 2.56 units down to 0.64.
  tag->OnLoadedAvatar(picture);  // 2.56 units at 100 pixels a unit
  EXPECT_NEAR(tag->rend->Owner().LocalScale().x, 0.25f, 1e-5f);
  EXPECT_NEAR(tag->rend->Owner().LocalScale().y, 0.25f, 1e-5f);

  // The change acts at once, with no frame in between. Hiding makes the tag's own object inactive,
  // so its link to the option has to go on working while it is inactive, or the tag could never
  // come back.
  option.Set(false);
  EXPECT_FALSE(tag->Owner().ActiveSelf());
  option.Set(true);
  EXPECT_TRUE(tag->Owner().ActiveSelf());
  EXPECT_EQ(tag->rend->sprite, tag->downloaded);  // shown again without another download
}

}  // namespace
}  // namespace korvo
