/*
 * Runs the physics world through engine frames and checks where bodies end up, which callbacks
 * arrive and what direct queries find. The fixture's helpers build on one another: Solid makes an
 * object with a collider, Crate puts a body on such an object, and MeshFloor gives Solid a mesh
 * shape. Callbacks reach a test through a Witness, which adds them up until the test reads it.
 * Scenes are set up first, then frames run, then results are compared, with tolerances where the
 * simulation is not exact.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Character.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

struct Witness : Component {
  int entered = 0, stayed = 0, left = 0, hits = 0;
  float hitSpeed = 0;
  Collider* hitWhat = nullptr;
  void OnTriggerEnter(Collider&) override { ++entered; }
  void OnTriggerStay(Collider&) override { ++stayed; }
  void OnTriggerExit(Collider&) override { ++left; }
  // Speed and collider are overwritten by a later hit, so they describe the first contact only
  // while hits is 1.
  void OnCollisionEnter(const Collision& collision) override {
    ++hits;
    hitSpeed = Length(collision.relativeVelocity);
    hitWhat = &collision.other;
  }
};

class PhysicsTest : public EngineTest {
 protected:
  static Collider& Solid(Vec3 position, Shape shape = BoxShape{}) {
    Object& object = Object::Create("Solid");
    object.SetPosition(position);
    return object.Add<Collider>(std::move(shape));
  }
  static Collider& MeshFloor() {
    auto mesh = std::make_shared<Mesh>();
    // Four corners at height 0 form two triangles. Both are wound so that (b - a) x (c - a) points
    // up; swapping two indices would turn a face downwards.
    mesh->vertices = {{{-50, 0, -50}}, {{-50, 0, 50}}, {{50, 0, 50}}, {{50, 0, -50}}};
    mesh->slots = {{0, 1, 2, 0, 2, 3}};
    return Solid({}, MeshShape::From(mesh));
  }
  static Body& Crate(Vec3 position, bool gravity = true) {
    Body& body = Solid(position).Owner().Add<Body>();
    body.useGravity = gravity;
    return body;
  }
  static Joint& Tie(Body& body, const std::function<void(Joint&)>& fill) {
    // Adding and filling happen inside the same Assemble call, so the joint has its anchor and
    // limits by the time that call returns.
    Assemble([&] { fill(body.Owner().Add<Joint>()); });
    return *body.Get<Joint>();
  }
};

TEST_F(PhysicsTest, ABodyLandsOnceAndRestsUnlessThePairIsIgnored) {
  Collider& floor = MeshFloor();
  Body& crate = Crate({0, 1.5f, 0});
  auto& witness = crate.Owner().Add<Witness>();
  Body& ghost = Crate({5, 1.5f, 0});
  Physics::IgnoreCollision(*ghost.Get<Collider>(), floor);
  Body& otherLayer = Crate({10, 1.5f, 0});
  otherLayer.Owner().layer = 4;
  Physics::IgnoreLayers(0, 4);
  RunFor(3);
  EXPECT_NEAR(crate.Owner().Position().y, 0.5f, 0.02f);
  EXPECT_EQ(witness.hits, 1);
  EXPECT_EQ(witness.hitWhat, &floor);
  // The unit crate's underside starts 1 m above the floor, so it lands at sqrt(2 * g * 1) and
  // rests with its centre at 0.5.
  EXPECT_NEAR(witness.hitSpeed, std::sqrt(2 * Physics::kGravity), 0.3f);
  EXPECT_LT(ghost.Owner().Position().y, -10);
  EXPECT_LT(otherLayer.Owner().Position().y, -10);
}

TEST_F(PhysicsTest, MotionIsSmoothBetweenSteps) {
  Body& crate = Crate({}, false);
  crate.SetVelocity({0, 0, 10});
  Frames(2);
  for (int i = 0; i < 20; ++i) {
    float before = crate.Owner().Position().z;
    engine->Frame(1.0 / 144);
    // At 10 m/s a frame of 1/144 s has to show 0.069 m of travel. A position that changed only on
    // physics steps would stall on some frames and jump on others.
    EXPECT_NEAR(crate.Owner().Position().z - before, 10.f / 144, 1e-3f);
  }
}

TEST_F(PhysicsTest, ANestedBodyMovesAloneButTeleportsWithItsParent) {
  Body& parent = Crate({}, false);
  Body& child = parent.Owner().AddChild("Child", {5, 0, 0}).Add<Body>();
  child.useGravity = false;
  parent.SetVelocity({0, 0, 1});
  RunFor(1);
  EXPECT_LT(Distance(child.Owner().Position(), {5, 0, 0}), 1e-3f);
  // Moving the parent by simulation left the child behind, but setting its position by hand
  // carries the child along by the same 100 m. The parent's velocity has to survive the jump.
  parent.Owner().SetPosition(parent.Owner().Position() + Vec3(0, 100, 0));
  RunFor(1);
  EXPECT_LT(Distance(child.Owner().Position(), {5, 100, 0}), 1e-3f);
  EXPECT_NEAR(parent.Velocity().z, 1, 1e-4f);
}

TEST_F(PhysicsTest, KinematicAndFrozenBodiesHoldStillWhileAKinematicOnePushes) {
  Body& pusher = Crate({});
  pusher.SetVelocity({0, 0, 9});
  pusher.SetKinematic(true);
  // Turning kinematic drops the velocity of 9 set just before, and from then on gravity leaves the
  // pusher alone too.
  EXPECT_EQ(pusher.Velocity(), Vec3());
  Body& loose = Crate({1.2f, 0, 0}, false);
  Body& frozen = Crate({0, 0, 9});
  frozen.freezePosition = {true, false, true};
  for (int i = 1; i <= 50; ++i) {
    pusher.Owner().SetPosition({0.02f * i, 0, 0});
    frozen.AddForce({50, 0, 50});
    Frames();
  }
  EXPECT_EQ(pusher.Owner().Position().y, 0);
  // The pusher ends at x = 1, so two unit boxes face to face put the loose crate near 2; 1.9
  // leaves some slack.
  EXPECT_GT(loose.Owner().Position().x, 1.9f);
  // The forces along the frozen axes must leave no drift at all, hence the exact comparison, while
  // the free y axis still falls.
  EXPECT_EQ(Flat(frozen.Owner().Position()), Vec3(0, 0, 9));
  EXPECT_LT(frozen.Owner().Position().y, -4);
}

TEST_F(PhysicsTest, TriggersReportEachColliderButStayOnceForEachBody) {
  Body& crate = Crate({}, false);
  crate.Owner().AddChild("Part").Add<Collider>(SphereShape{});
  Object& zone = Solid({}, BoxShape{Vec3(10)}).SetTrigger().Owner();
  auto& inZone = zone.Add<Witness>();
  auto& onCrate = crate.Owner().Add<Witness>();
  Frames(10);
  zone.SetPosition({50, 0, 0});
  Frames(2);
  // The crate's box and its child's sphere enter and leave separately, making 2 each, but share
  // one body, so ten frames give 10 stays and not 20.
  for (Witness* witness : {&inZone, &onCrate})
    EXPECT_EQ(std::tie(witness->entered, witness->stayed, witness->left), std::tuple(2, 10, 2));

  zone.SetPosition({});
  Frames();
  crate.Owner().Destroy();
  Frames(3);
  // Returning adds two entries, but destroying the crate inside the zone brings no exits: left
  // stays at 2.
  EXPECT_EQ(std::tie(inZone.entered, inZone.left), std::tuple(4, 2));
}

TEST_F(PhysicsTest, CastsFilterSortAndSkipWhatTheyStartIn) {
  // Both shapes surround the origin, where the casts below begin, so neither may appear among the
  // hits.
  Solid({});
  Solid({}, SphereShape{2});
  Collider& trigger = Solid({0, 0, 3}).SetTrigger();
  Collider& far = Solid({0, 0, 10}, SphereShape{1});
  far.Owner().layer = 5;
  Collider& near = Solid({0, 0, 6});

  auto hits = Physics::RaycastAll({}, kForward, 20);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, &near);
  EXPECT_EQ(hits[0].normal, -kForward);
  EXPECT_NEAR(hits[1].distance, 9, 1e-3f);
  EXPECT_EQ(Physics::Raycast({}, kForward, 20, {.triggers = true})->collider, &trigger);
  EXPECT_EQ(Physics::Raycast({}, kForward, 20, {.layers = MaskOf(5)})->collider, &far);
  // The box's near face is at 5.5, and the sphere touches it after 5.5 - 0.5 = 5.
  EXPECT_NEAR(Physics::SphereCast({}, 0.5f, kForward, 20)->distance, 5, 0.01f);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 8}, 1.2f), std::vector{&far});
  // The size here is half extents, unlike BoxShape. Turned along z, the box covers 6 to 10 and
  // meets both the box ending at 6.5 and the sphere starting at 9.
  EXPECT_EQ(Physics::OverlapBox({0, 0, 8}, {2, 0.1f, 0.1f}, Euler(0, 90, 0)).size(), 2u);
  EXPECT_TRUE(Physics::OverlapBox({0, 0, 8}, {2, 0.1f, 0.1f}, {}).empty());

  near.Owner().SetPosition({9, 0, 0});
  // No frame runs after the move, so the poses have to be synced before the query can see it.
  Physics::SyncPoses();
  EXPECT_EQ(Physics::Linecast({}, {0, 0, 20})->collider, &far);
}

TEST_F(PhysicsTest, AJointKeepsItsLimitsAndLetsGoOfADestroyedBody) {
  Body& post = Crate({});
  post.SetKinematic(true);
  Body& arm = Crate({0, 0, 2});
  Tie(arm, [&](Joint& joint) {
    joint.connected = post;
    joint.anchor = {0, 0, -2};
    // The anchor lies 2 m behind the arm, at the post's centre. Gravity swings the arm down to the
    // 30 degree stop, near y = -1 and z = 1.73, still 2 m away.
    joint.angular[0] = {-5, 30};
  });
  RunFor(3);
  EXPECT_NEAR(arm.Owner().EulerAngles().x, 30, 1);
  EXPECT_NEAR(Length(arm.Owner().Position()), 2, 0.02f);
  post.Owner().Destroy();
  RunFor(2);
  EXPECT_LT(arm.Owner().Position().y, -10);
}

TEST_F(PhysicsTest, AJointSpringSagsByLoadOverRate) {
  Body& weight = Crate({});
  // A load of 9.81 over a rate of 98.1 sags 0.1, well inside the limit of 1, so the spring alone
  // holds the weight.
  Tie(weight, [](Joint& joint) { joint.linear[1] = JointAxis::Within(1, 98.1f, 10); });
  RunFor(3);
  EXPECT_NEAR(weight.Owner().Position().y, -0.1f, 0.005f);
}

TEST_F(PhysicsTest, ACharacterClimbsKerbsSlidesAlongWallsAndTripsTriggers) {
  MeshFloor();
  // The kerb's top is at 0.25 and begins at z = 2; the wall's face stands at z = 5 and rises to
  // 0.8, too high to climb.
  Solid({0, 0, 7}, BoxShape{{40, 0.5f, 10}});
  Solid({0, 0, 5.5f}, BoxShape{{40, 1.6f, 1}});
  auto& witness = Solid({2, 1, 2}).SetTrigger().Owner().Add<Witness>();
  auto& walker = Make<Character>([](Character& character) { character.center = {0, 0.85f, 0}; });
  for (int i = 0; i < 250; ++i) {
    // The sideways part adds up to 250 * 0.03 = 7.5, while the wall stops z near 4.7. The downward
    // part keeps the walker pressed to the ground on the way.
    walker.Move({0.03f, -0.04f, 0.03f});
    Frames();
  }
  EXPECT_LT(Distance(walker.Owner().Position(), {7.5f, 0.3f, 4.7f}), 0.1f);
  EXPECT_TRUE(walker.Grounded());
  EXPECT_LT(Distance(walker.Velocity(), {1.5f, 0, 0}), 0.05f);
  EXPECT_EQ(std::tie(witness.entered, witness.left), std::tuple(1, 1));
}

}  // namespace
}  // namespace korvo
