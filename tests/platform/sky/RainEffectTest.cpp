/*
 * Runs the rain for a second at half strength and another at none, checking that the newest streak
 * falls near the camera and that streaks and sound both stop.
 */
#include "platform/sky/RainEffect.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

using RainEffectTest = EngineTest;

TEST_F(RainEffectTest, FallsAroundTheCameraAndEndsAtZero) {
  Vec3 eye{900, 40, -300};
  Make<Camera>().Owner().SetPosition(eye);
  RainEffect& rain = Make<RainEffect>();
  const auto& streaks = rain.Owner().GetInChildren<ParticleEmitter>()->Particles();
  rain.intensity = 0.5f;
  RunFor(1);
  ASSERT_FALSE(streaks.empty());
  // The eye is some 950 units from the origin, so streaks spawned there would fail.
  EXPECT_LT(Distance(streaks.back().position, eye), 30);
  EXPECT_LT(streaks.back().velocity.y, -5);
  EXPECT_TRUE(rain.sound->IsPlaying());

  rain.intensity = 0;
  RunFor(1);
  EXPECT_TRUE(streaks.empty());
  EXPECT_FALSE(rain.sound->IsPlaying());
}

}  // namespace
}  // namespace korvo
