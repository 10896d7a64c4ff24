/*
 * Checks the life of objects, routines, events, scenes, poses and clips, largely by the order in
 * which things happen. Tracer components write their callbacks into the fixture's trace; a test
 * runs frames and then compares it. Take also empties the trace, so the next comparison starts
 * from nothing.
 */
#include <gmock/gmock.h>

#include "platform/scene/Animation.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Tracer : public Component {
 public:
  // Borrowed, and followed by Note without a check, so it must be set before the component wakes.
  Trace* trace = nullptr;

  Routine Count() {
    for (;;) {
      Note("tick");
      co_await Pause();
    }
  }
  static Routine Pause() { co_await Seconds(1); }
  // Waits a frame first, so that the exception is thrown while frames run and not inside Start.
  static Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("flat tyre");
  }
  static Routine CallFail() { co_await Fail(); }

 protected:
  void Note(const std::string& what) { trace->push_back(Owner().name + " " + what); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class SceneTest : public EngineTest {
 protected:
  // The tracers still write to trace as they are destroyed. The engine belongs to the base class
  // and would otherwise go only after trace, a member here, was gone.
  ~SceneTest() override { engine.reset(); }
  Tracer& Traced(Object& object) {
    // Waking waits for the end of the function given, so the pointer is in place before OnCreate
    // uses it.
    Assemble([&] { object.Add<Tracer>().trace = &trace; });
    return *object.Get<Tracer>();
  }
  Trace Take() { return std::exchange(trace, {}); }

  Trace trace;
};

TEST_F(SceneTest, ComponentsWakeAfterTheirTemplateAndOnlyOnActiveObjects) {
  Object& root = Instantiate({"a", [&](Object& object) {
                                Traced(object);
                                Traced(object.AddChild("b")).Owner().SetActive(false);
                                EXPECT_TRUE(trace.empty());
                              }});
  EXPECT_THAT(Take(), ElementsAre("a create", "a enable"));
  Frames();
  root.Find("b")->SetActive(true);
  Frames();
  EXPECT_THAT(Take(), ElementsAre("a start", "b create", "b enable", "b start"));

  Ref<Object> child = root.Find("b");
  root.Destroy();
  // Destroy is completed by the next frame: until then references hold, though searches no longer
  // find the object.
  EXPECT_TRUE(child);
  EXPECT_EQ(Object::FindFirst<Tracer>(), nullptr);
  Frames();
  EXPECT_FALSE(child);
  EXPECT_THAT(Take(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
}

TEST_F(SceneTest, DeactivationEndsRoutinesButNotTimersAndPauseHoldsBoth) {
  Tracer& tracer = Traced(Object::Create("a"));
  int fired = 0;
  // First after 0.5, then every 1: twice by 2.1, never during the five paused seconds, and at 2.5
  // and 3.5 while the object is inactive, which makes 4. The routine ticks at 0, 1 and 2 and ends
  // with the deactivation.
  tracer.Every(0.5, 1, [&] { ++fired; });
  TaskHandle counting = tracer.Start(tracer.Count());
  RunFor(2.1);
  Time::SetScale(0);
  RunFor(5);
  Time::SetScale(1);
  tracer.Owner().SetActive(false);
  RunFor(2);
  EXPECT_EQ(std::ranges::count(trace, "a tick"), 3);
  EXPECT_FALSE(counting.Running());
  EXPECT_EQ(fired, 4);

  tracer.Destroy();
  RunFor(2);
  EXPECT_EQ(fired, 4);
}

TEST_F(SceneTest, FailuresInCallbacksAreLoggedAndTheGameGoesOn) {
  Tracer& tracer = Traced(Object::Create("a"));
  tracer.Start(Tracer::CallFail());
  tracer.After(0, [] { Ref<Object>()->SetActive(false); });
  Frames(2);
  EXPECT_TRUE(TakeLog("flat tyre"));
  EXPECT_TRUE(TakeLog("absent korvo::Object"));
}

TEST_F(SceneTest, ListenersEndWithTheirOwnerAndBindingsOutliveClearing) {
  Event<int> event;
  Object &brief = Object::Create("brief"), &once = Object::Create("once"),
         &lasting = Object::Create("lasting");
  std::string heard;
  event.Add(&brief, [&](int) { heard += "b"; });
  event.Add(&once, [&](int) { heard += "o", event.Remove(&once); });
  event.Add(&lasting, [&](int) { heard += "l"; });
  event.Bind(lasting, [&](int number) { heard += std::to_string(number); });
  event.Raise(1);
  brief.Destroy();
  Frames();
  event.Raise(2);
  event.ClearListeners();
  event.Raise(3);
  // The binding hears 1 before the listeners do. By 2, brief is destroyed and once has removed
  // itself; after clearing, only the binding hears 3.
  EXPECT_EQ(heard, "1bol2l3");
}

TEST_F(SceneTest, ScenesLoadInOrderAndKeepWhatIsNotTheirs) {
  Scenes::Define("World", [] { Object::Create("kept").KeepAcrossScenes(); });
  Scenes::Define(
      "Zone", [&] { Traced(Object::Create("zone")); }, [] {});
  Scenes::Define("Empty", [] {});
  Scenes::Load("World");
  Scenes::LoadAdditive("Zone", nullptr, [&] { trace.push_back("done"); });
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("zone create", "zone enable", "done", "zone start"));

  Ref<Object> truck = Object::Create("truck");
  Scenes::Unload("Zone");
  Scenes::LoadAdditive("Zone");
  Frames(3);
  // One tracer: the old zone is gone and the new one is in, though no frame ran between the two
  // requests.
  EXPECT_EQ(Object::FindAll<Tracer>().size(), 1u);
  EXPECT_TRUE(truck);

  Scenes::Load("Empty");
  Frames();
  EXPECT_FALSE(truck);
  EXPECT_FALSE(Scenes::IsLoaded("Zone"));
  EXPECT_TRUE(Object::FindByName("kept"));
}

TEST_F(SceneTest, PosesFollowTheirParentsAndSurviveReparenting) {
  Object& parent = Object::Create("parent");
  Object& child = parent.AddChild("child", {0, 0, 2});
  EXPECT_EQ(child.Position(), Vec3(0, 0, 2));
  parent.SetPose({10, 0, 0}, Euler(0, 90, 0));
  // The parent's quarter turn carries the child's offset from (0, 0, 2) to (2, 0, 0).
  EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-5f);

  uint64_t teleported = child.TeleportStamp(), posed = child.PoseStamp();
  parent.SetSimulatedPose({10, 1, 0}, parent.Rotation());
  EXPECT_EQ(child.TeleportStamp(), teleported);
  EXPECT_GT(child.PoseStamp(), posed);

  child.SetParent(nullptr);
  EXPECT_LT(Distance(child.LocalPosition(), {12, 1, 0}), 1e-5f);
  EXPECT_NEAR(child.EulerAngles().y, 90, 1e-3);
}

TEST_F(SceneTest, QueuedClipsPlayInTurnAndRaiseEachCueOnce) {
  auto& player = Make<AnimationPlayer>();
  float posed = 0;
  player.clips["in"] = {
      .length = 0.5f,
      .cues = {{0, [&] { trace.push_back("first"); }}, {0.5f, [&] { trace.push_back("last"); }}}};
  player.clips["out"] = {.length = 1, .pose = [&](float time) { posed = time; }};
  player.PlayQueued("in");
  player.PlayQueued("out");
  RunFor(1);
  // The first clip takes 0.5, so after 1 the second is halfway. Its last pose must be exactly 1,
  // and the cue at the very end of the first clip must not be lost.
  EXPECT_NEAR(posed, 0.5f, 0.05f);
  RunFor(1);
  EXPECT_EQ(posed, 1);
  EXPECT_THAT(trace, ElementsAre("first", "last"));
}

}  // namespace
}  // namespace korvo
