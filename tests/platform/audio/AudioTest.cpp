/*
 * Plays clips and streams through an AudioSource and judges them by the recorded mix or by the
 * source's own clock. Tests that listen call StartRecording first, let time run, and measure how
 * strong one pitch is in what was taken. Tests that do not record show that position and buffers
 * keep moving without a device.
 */
#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"
#include "support/Tones.h"

namespace korvo {
namespace {

class AudioTest : public EngineTest {
 protected:
  /// The amplitude of one pitch in the next half second of the mix.
  float Hear(float hertz) {
    // The first tenth of a second is taken and thrown away, so sound from before the latest change
    // does not count in the measurement.
    RunFor(0.1);
    TakeRecording();
    RunFor(0.5);
    return Tones::Strength(TakeRecording(), hertz);
  }

  // The clip comes through a callback, so a frame is run before returning. The result stays null
  // when no clip was delivered, which is how the tests recognise a refusal.
  ClipPtr Load(const std::string& path) {
    ClipPtr loaded;
    AudioClip::Load(path, nullptr, [&](ClipPtr clip) { loaded = std::move(clip); });
    Frames();
    return loaded;
  }

  std::string WriteFile(const std::string& format, const std::vector<float>& samples) {
    std::string path = profile.Path() + "/sound." + format;
    Tones::Write(path, samples);
    return path;
  }

  AudioSource& source = Make<AudioSource>();
};

TEST_F(AudioTest, KeepsTimeWithoutADeviceAndWhilePaused) {
  // A two-second clip whose loader fails the test if it runs: without a device, time must pass
  // without asking for samples.
  source.clip = AudioClip::Lazy("never heard", 2, [](auto&) { FAIL(); });
  source.Play();
  // A time scale of 0 does not hold the sound back. One second plays, the five paused ones add
  // nothing, and 0.9 more makes 1.9 of 2. The last 0.2 passes the end, which stops the source and
  // returns it to 0.
  Time::SetScale(0);
  RunFor(1);
  source.Pause();
  RunFor(5);
  EXPECT_NEAR(source.Position(), 1, 0.03);
  source.Resume();
  RunFor(0.9);
  EXPECT_TRUE(source.IsPlaying());
  RunFor(0.2);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Position(), 0);
}

TEST_F(AudioTest, PitchFadersAndDistanceReachTheMix) {
  StartRecording();
  Make<Camera>();
  source.clip = AudioClip::From("tone", Tones::Make(400, 1));
  source.loop = source.positional = true;
  // Double pitch turns the 400 Hz tone into 800 Hz, which is why Hear is asked for 800.
  source.pitch = 2;
  source.group = Assets::Create<MixerGroup>("Fader");
  source.Play();
  float near = Hear(800);
  EXPECT_GT(near, 0.1f);
  // 6 dB is a factor of 10^(6/20), about 2.
  source.group->decibels = 6;
  EXPECT_NEAR(Hear(800) / near, 2, 0.1);
  // Four times the minimum distance leaves a quarter of the strength. The fader still doubles it,
  // so 2 / 4 = 0.5 of the first measurement.
  source.Owner().SetPosition({0, 0, source.minDistance * 4});
  EXPECT_NEAR(Hear(800) / near, 0.5, 0.05);
  source.Owner().SetPosition({0, 0, source.maxDistance + 1});
  EXPECT_LT(Hear(800), 1e-3f);
}

TEST_F(AudioTest, LongFilesOfEveryKindStreamAndSeek) {
  StartRecording();
  // 20 seconds of one tone and then 5 of another, so the pitch tells where playback is. Seeking to
  // 22 lands in the second tone, with enough left for the 0.6 seconds that Hear runs.
  std::vector<float> song = Tones::Make(400, 20);
  std::ranges::copy(Tones::Make(1000, 5), std::back_inserter(song));
  for (const char* format : {"wav", "aiff", "ogg", "mp3"}) {
    SCOPED_TRACE(format);
    source.clip = Load(WriteFile(format, song));
    ASSERT_TRUE(source.clip);
    EXPECT_NEAR(source.clip->Length(), 25, 0.1);
    source.Play();
    RunFor(4);
    EXPECT_GT(Hear(400), 0.1f);
    source.Seek(22);
    EXPECT_GT(Hear(1000), 0.1f);
  }
}

TEST_F(AudioTest, DamagedFilesAreRefusedOrPlayWhatIsThere) {
  StartRecording();
  EXPECT_FALSE(Load(profile.Path() + "/absent"));
  EXPECT_FALSE(Load(profile.Path() + "/settings.db"));
  // A fixed seed repeats the same damage on each run, so a failure can be reproduced.
  Random random(3);
  for (const char* format : {"wav", "ogg", "mp3"}) {
    std::string path = WriteFile(format, Tones::Make(400, 0.3f)), whole = Files::Read(path).value();
    for (int round = 0; round < 30; ++round) {
      // At least 100 bytes are kept, because the flips below write to indices 0 to 99.
      std::string bytes = whole.substr(0, random.Range(100, static_cast<int>(whole.size())));
      for (int flip = 0; flip < 4; ++flip) bytes[random.Range(0, 100)] = static_cast<char>(random.Next());
      Files::Write(path, bytes);
      // The result is not checked: a damaged file may be refused or may load in part. What counts
      // is that playing it leaves no infinite or NaN sample in the mix.
      source.clip = Load(path);
      source.Play();
      Frames(3);
    }
  }
  for (float sample : TakeRecording()) ASSERT_TRUE(std::isfinite(sample));
}

TEST_F(AudioTest, StreamsPlayWhatIsPushedAndSilenceWhenStarved) {
  StartRecording();
  ClipPtr stream = AudioClip::Streamed("voice", 48000);
  source.clip = stream;
  source.Play();
  std::vector<float> tone = Tones::Make(600, 1);
  auto feed = [&](float seconds) {  // pushes as a decoder would, 20 ms at a time
    // 50 pieces a second of 960 samples make 48000, the stream's rate, so pushing and playing keep
    // the same pace.
    for (int piece = 0; piece < RoundToInt(seconds * 50); ++piece) {
      std::vector<float> part(960);
      for (int i = 0; i < 960; ++i) part[i] = std::sin(2 * kPi * 600 * (piece * 960 + i) / 48000.f);
      stream->Push(part);
      RunFor(0.02);
    }
  };
  feed(0.2);
  TakeRecording();
  feed(0.5);
  EXPECT_GT(Tones::Strength(TakeRecording(), 600), 0.1f);

  RunFor(0.2);  // starved: silence, and still playing
  TakeRecording();
  RunFor(0.5);
  EXPECT_LT(Tones::Strength(TakeRecording(), 600), 1e-3f);
  EXPECT_TRUE(source.IsPlaying());
  feed(0.2);
  TakeRecording();
  feed(0.5);
  EXPECT_GT(Tones::Strength(TakeRecording(), 600), 0.1f) << "comes back after an under-run";

  std::vector<float> flood(48000, 0.5f);  // more than it keeps: the oldest give way
  stream->Push(flood);
  // The stream keeps half a second: of the 48000 samples pushed, the newest 24000 remain.
  EXPECT_EQ(stream->Waiting(), 24000);
}

TEST_F(AudioTest, StreamsKeepPaceWithoutADevice) {
  ClipPtr stream = AudioClip::Streamed("voice", 48000);
  source.clip = stream;
  source.Play();
  for (int piece = 0; piece < 100; ++piece) {
    stream->Push(std::vector<float>(960, 0.1f));
    RunFor(0.02);
  }
  // 96000 samples go in over two seconds. If playing did not use them up, the backlog would grow
  // far beyond these two pieces.
  EXPECT_LT(stream->Waiting(), 2 * 960);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, TheRadioGroupKeepsTheVoiceBandAndExposesItsFader) {
  StartRecording();
  MixerGroup& radio = Assets::Create<MixerGroup>("Radio");
  radio.exposedDecibels = "Volume";
  source.loop = true;
  auto strength = [&](float hertz, MixerGroup* group) {
    source.group = group;
    source.clip = AudioClip::From("tone", Tones::Make(hertz, 1));
    source.Play();
    float heard = Hear(hertz);
    source.Stop();
    return heard;
  };
  // Measured before the effect is set, so the ratios below show what the effect does, whatever the
  // level of the test tones.
  float lowPlain = strength(150, nullptr), midPlain = strength(1500, nullptr);
  radio.effect = MixerEffect::Radio;
  float lowRadio = strength(150, &radio), midRadio = strength(1500, &radio);
  EXPECT_LT(lowRadio / lowPlain, 0.1f) << lowRadio;
  EXPECT_GT(midRadio / midPlain, 0.3f) << midRadio;

  // -80 dB is a factor of 10^-4, well under the limit of 1e-3 tested next.
  EXPECT_TRUE(radio.SetParameter("Volume", -80));
  EXPECT_EQ(radio.Parameter("Volume"), -80);
  EXPECT_LT(strength(1500, &radio), 1e-3f);
  EXPECT_TRUE(radio.SetParameter("Volume", 0));
  EXPECT_NEAR(strength(1500, &radio) / midRadio, 1, 0.1);
  // Just the exposed name is accepted. An unknown one returns false, reads back as nothing and
  // leaves the fader at 0.
  EXPECT_FALSE(radio.SetParameter("Pitch", 3));
  EXPECT_FALSE(radio.Parameter("Pitch"));
  EXPECT_EQ(radio.decibels, 0);
}

}  // namespace
}  // namespace korvo
