/*
 * Builds an AirSuspension on bare child objects, moves it through its own controls and compares
 * the height of both wheels on each axle once it has had time to settle. Build has to come first
 * in a test, or again for a new layout, because it replaces the suspension that ExpectHeights
 * reads.
 */
#include "vehicle/suspension/AirSuspension.h"

#include "support/EngineTest.h"

namespace korvo {

namespace {

class AirSuspensionTest : public EngineTest {
 protected:
  /// One letter an axle: 's' can be set and 'f' is fixed. All stand at 0.05, the middle of their travel.
  void Build(std::string_view axles, bool twinSteer = false) {
    air = Make<AirSuspension>([&](AirSuspension& made) {
      made.bitruck = twinSteer;
      for (char kind : axles) {
        // Taken before the axle is added, so the axles stand at z 0, -2, -4 and so on, 2 apart.
        float z = -2.f * made.axis.size();
        made.axis.push_back({.wheel1 = made.Owner().AddChild("L", {-1, 0.05f, z}),
                             .wheel2 = made.Owner().AddChild("R", {1, 0.05f, z}),
                             .modificaSuspensao = kind == 's'});
      }
    });
    RunFor(1.2);
  }
  void ExpectHeights(const std::vector<float>& heights) {
    RunFor(6);
    for (size_t i = 0; i < heights.size(); ++i)
      for (int side : {0, 1}) EXPECT_NEAR(air->axis[i].Heights()[side], heights[i], 1e-3f) << "axle " << i;
  }

  Ref<AirSuspension> air;
};

TEST_F(AirSuspensionTest, OtherAxlesFollowTheOneThatIsSet) {
  // In the two-axle rows the slider's ends are 0.1 either side of the middle: 1 gives 0.15 and 0
  // gives -0.05. With twin steering the first two axles move as a pair. Three switches on four
  // single axles lead back to the first one.
  const struct {
    const char* axles;
    bool twinSteer;
    int switches;
    float slider;
    std::vector<float> heights;
  } cases[] = {{"ss", false, 0, 1, {0.15f, 0.05f}},
               {"ss", false, 1, 0, {0.05f, -0.05f}},
               {"ssss", true, 0, 1, {0.15f, 0.15f, 0.05f, 0.05f}},
               {"ssss", true, 2, 0, {0.05f, 0.05f, -0.05f, -0.05f}},
               {"ssss", false, 3, 0, {-0.05f, 0.05f, 0.05f, 0.05f}},
               {"ssf", false, 0, 0, {-0.05f, -0.015f, 0.085f}},
               {"ssf", false, 0, 1, {0.15f, 0.15f, 0.05f}},
               {"ssf", false, 1, 0.5f, {0.05f, 0.1f, 0.05f}},
               {"sssf", true, 0, 1, {0.15f, 0.15f, 0.05f, 0.015f}},
               {"ff", false, 1, 1, {0.05f, 0.05f}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.axles << " after " << c.switches << " switches, at " << c.slider);
    Build(c.axles, c.twinSteer);
    for (int i = 0; i < c.switches; ++i) air->SwitchAxis();
    air->SetSuspension(c.slider);
    ExpectHeights(c.heights);
  }
}

TEST_F(AirSuspensionTest, LevelsTheLastAxleWithTheOneAheadOnATiltedTruck) {
  Build("sss");
  air->Owner().SetRotation(Euler(-2, 0, 0));
  air->SwitchAxis();
  air->SetSuspension(0.5f);
  // The axles are 2 apart, so a tilt of 2 degrees puts 2 * tan(2°), about 0.070, between them; 0.7
  // of that is 0.049, and the last axle ends near 0.099.
  ExpectHeights({0.05f, 0.05f, 0.05f + 0.7f * 2 * std::tan(2 * kDegToRad)});
}

TEST_F(AirSuspensionTest, TheLiftIgnoresAHastyPressAndLowersToTheLatestHeight) {
  Build("ss");
  air->ToggleSuspenderUltimoEixo();
  RunFor(1);
  // This press comes only 1 s after the first and must not undo it: the axle still rises by 0.15,
  // from 0.05 to 0.2.
  air->ToggleSuspenderUltimoEixo();
  ExpectHeights({0.05f, 0.2f});
  air->SwitchAxis();
  // While lifted, the axle keeps its 0.15 above the height that is set: -0.05 + 0.15 is 0.1.
  // Opening the panel ends the lift and leaves the -0.05 chosen here.
  air->SetSuspension(0);
  ExpectHeights({0.05f, 0.1f});
  air->OpenSuspPanel();
  ExpectHeights({0.05f, -0.05f});
  air->ResetSuspension();
  ExpectHeights({0.05f, 0.05f});
}

}  // namespace

}  // namespace korvo
