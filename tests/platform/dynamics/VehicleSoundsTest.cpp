/*
 * Follows the truck's sound sources through starting, running, reversing and stopping. Every sound
 * uses the same clip of one second, so the waits decide which phase is seen: 5 frames fall within
 * the start sound, 3 s lie past it, and 0.5 s after Stop the stop sound is still on.
 */
#include "platform/dynamics/VehicleSounds.h"

#include "platform/dynamics/RigTest.h"

namespace korvo {
namespace {

using VehicleSoundsTest = RigTest;

TEST_F(VehicleSoundsTest, FollowTheEngineTheHornAndReverse) {
  ClipPtr clip = AudioClip::From("Second", std::vector<float>(AudioClip::kRate));
  Assemble([&] {
    truck->Owner().Add<VehicleSounds>().clips = {
        .engine = clip, .start = clip, .stop = clip, .horn = clip, .reverseBeep = clip};
  });
  VehicleSounds& sounds = *truck->sounds;
  AudioSource& running = *sounds.engineSources[1];
  Frames(5);
  EXPECT_TRUE(sounds.EngineStarting());
  EXPECT_FALSE(running.IsPlaying());
  RunFor(3);
  EXPECT_FALSE(sounds.EngineStarting());
  EXPECT_TRUE(running.IsPlaying());
  EXPECT_NEAR(running.pitch, 0.6f, 0.02f);

  // Other code may try a sound out while the vehicle has no use for it.
  AudioSource &horn = *sounds.otherSources[2], &beep = *sounds.otherSources[6];
  // The vehicle is not in reverse here, and it must not silence a beep that it did not start.
  beep.Play();
  Frames(3);
  EXPECT_TRUE(beep.IsPlaying());
  beep.Stop();

  truck->input.horn = true;
  truck->transmission.ShiftInto(-1);
  sounds.SetInside(true);
  Frames(3);
  EXPECT_TRUE(horn.IsPlaying() && beep.IsPlaying());
  EXPECT_GT(running.muffle, 0);

  truck->input.horn = false;
  truck->engine.Stop();
  RunFor(0.5);
  EXPECT_TRUE(sounds.EngineStopping());
  EXPECT_FALSE(running.IsPlaying() || horn.IsPlaying() || beep.IsPlaying());
}

}  // namespace
}  // namespace korvo
