/*
 * Sends a simulated walker from the road to the gifts of a zone, one after another, and checks
 * that it collects them. The zone is built first, then the walker with its collector; for each
 * gift the test moves the walker to the nearest lane point and hands it a list of goals, which the
 * Walk component follows frame by frame.
 */
#include "content/map/ZoneScenes.h"
#include "content/world/Life.h"
#include "platform/physics/Character.h"
#include "platform/ui/Label.h"
#include "shell/Layers.h"
#include "support/EngineTest.h"
#include "world/gifts/GiftHunt.h"

namespace korvo {
namespace {

constexpr float kWalkingSpeed = 3.5f, kGravity = 9.8f;  ///< m/s, m/s^2

/// Walks straight at each of its goals in turn, as a player holding the stick would, falling when off the
/// ground.
class Walk : public Component {
 public:
  std::vector<Vec3> goals;

 protected:
  void OnFrame() override {
    if (goals.empty()) return;
    // A steady -1 keeps the walker pressed to the ground. In the air the fall adds up: with steps
    // of 0.1 s it goes from -1 to -1.98 and -2.96.
    fall = Get<Character>()->Grounded() ? -1 : fall - kGravity * Time::Delta();
    Vec3 ahead = Flat(goals.front() - Owner().Position());
    // The last goal is never removed, so the walker keeps pushing towards the gift until the test
    // gives it new goals.
    if (Length(ahead) < 0.3f && goals.size() > 1) goals.erase(goals.begin());
    // Within 5 cm the short remainder itself serves as the velocity, which avoids overshooting and
    // normalising a zero vector.
    if (Length(ahead) > 0.05f) ahead = Normalized(ahead) * kWalkingSpeed;
    Get<Character>()->Move((ahead + kUp * fall) * Time::Delta());
  }

 private:
  float fall = 0;
};

class GiftPlaces : public EngineTest, public testing::WithParamInterface<int> {};

// Each gift is walked to from the nearest point of a road, through the zone's own scenery; one in a square by
// way of the square's open front.
TEST_P(GiftPlaces, EveryGiftCanBeWalkedToFromTheRoad) {
  std::vector<Vec3> fronts;
  Assemble([&] {
    const BuiltZone& zone = BuildZone(GetParam());
    for (size_t square = 0; square < zone.squares.size(); ++square)
      fronts.push_back(SquareFront(zone, square).position);
    WireGifts(zone);
  });
  Walk* walker = nullptr;
  ColetarPresente* collector = nullptr;
  Assemble([&] {
    Object& object = Object::Create("Personagem");
    object.SetPosition({0, -200, 0});
    object.tag = "Personagem";
    object.layer = Layers::kWalker;
    object.Add<Character>();
    walker = &object.Add<Walk>();
    collector = &object.Add<ColetarPresente>();
    collector->txtPresentes = object.AddChild("Count").Add<ui::Label>();
    collector->contadorPresentes = collector->txtPresentes->Owner();
  });
  Frames();
  std::vector<Presente*> gifts = Object::FindAll<Presente>();
  EXPECT_GE(gifts.size(), 5);
  for (Presente* gift : gifts) {
    Vec3 place = gift->Owner().Position();
    // A start a million metres off loses to any lane point of this zone in the search below.
    Vec3 start = place + Vec3(0, 0, 1e6f);
    for (const LanePlan& lane : TheMap().lanes)
      for (Vec3 point : lane.points)
        if (lane.zone == GetParam() && Distance(point, place) < Distance(start, place)) start = point;
    walker->Owner().SetPosition(start + kUp * 1.0f);
    walker->goals = {place};
    // A front goes before the gift, giving {front, place}, so the walker enters the square there
    // instead of heading straight for the gift.
    for (Vec3 front : fronts)
      if (Distance(front, place) < 40) walker->goals.insert(walker->goals.begin(), front);
    // At 3.5 m/s the 60 s allow for a way of about 210 m.
    EXPECT_TRUE(RunUntil([&] { return !gift->Owner().ActiveSelf(); }, 60))
        << gift->Owner().name << " from " << start.x << ", " << start.z << ", stopped at "
        << walker->Owner().Position().x << ", " << walker->Owner().Position().z << ", "
        << Distance(start, place) << " m away";
  }
  // Catches a gift that vanished without being counted, or was counted twice.
  EXPECT_EQ(collector->coletados, std::ssize(gifts));
}
INSTANTIATE_TEST_SUITE_P(Zones, GiftPlaces, testing::Range(0, kZoneCount));

}  // namespace
}  // namespace korvo
