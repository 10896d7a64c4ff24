/*
 * Tests the generated sounds in two ways: the samples of each loop are checked at the joint, and a
 * set of truck sounds is played together and recorded to see how loud the mix gets.
 */
#include "content/sounds/Sounds.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipState.h"
#include "support/EngineTest.h"

namespace korvo {
namespace {

using namespace Sounds;
using SoundsTest = EngineTest;

TEST_F(SoundsTest, LoopsJoinWithoutAClick) {
  std::vector<ClipPtr> loops = {EngineBrake(), ReverseAlarm(), TyreRoll(), TyreSkid(),
                                Siren(),       FuelPump(),     WaterJet(), RainOnCab()};
  for (auto voice : {EngineVoice::Pickup, EngineVoice::Van, EngineVoice::Classic, EngineVoice::Rigid,
                     EngineVoice::Tractor})
    loops.insert(loops.end(), {Sounds::Engine(voice, false), Sounds::Engine(voice, true), Horn(voice)});
  for (auto place : {Place::City, Place::Countryside, Place::Highway})
    loops.insert(loops.end(), {Ambience(place, false), Ambience(place, true)});

  for (const ClipPtr& loop : loops) {
    // The clip's samples are read only once preparation reports that it is done.
    ASSERT_TRUE(RunUntil([&] { return PrepareClip(loop); }));
    const auto& samples = loop->Internal().samples;
    // A click is a sudden bend; the one at the joint must be no sharper than the sound's own.
    auto bend = [&](size_t i) {
      // The second difference is zero on a steady slope: 10, 20, 30 gives 0, while 10, 20, 60
      // gives 30. The indices wrap, so a bend can be taken across the end of the clip.
      return std::abs(samples[i] - 2 * samples[(i + 1) % samples.size()] + samples[(i + 2) % samples.size()]);
    };
    int sharpest = 0;
    for (size_t i = 0; i + 2 < samples.size(); ++i) sharpest = std::max(sharpest, bend(i));
    // A silent clip would pass the comparison below without proving anything.
    EXPECT_GT(sharpest, 0) << loop->name;
    // These are the two bends that span the joint; all others lie within the clip.
    EXPECT_LE(std::max(bend(samples.size() - 2), bend(samples.size() - 1)), sharpest + 2) << loop->name;
  }
}

TEST_F(SoundsTest, ATruckAtFullCryDoesNotClip) {
  StartRecording();
  VehicleGroup().decibels = 4.4f;
  for (const ClipPtr& clip : {Sounds::Engine(EngineVoice::Tractor, true), Horn(EngineVoice::Tractor),
                              TurboWhistle(), TyreRoll(), RainOnCab()}) {
    auto& source = Make<AudioSource>();
    source.clip = clip;
    source.loop = true;
    source.group = VehicleGroup();
    source.Play();
  }
  RunFor(3);
  float peak = 0;
  for (float sample : TakeRecording()) peak = std::max(peak, std::abs(sample));
  // The lower bound shows that the mix was really heard, so that silence cannot pass as free of
  // clipping.
  EXPECT_GT(peak, 0.3f);
  EXPECT_LE(peak, 1);
}

}  // namespace
}  // namespace korvo
