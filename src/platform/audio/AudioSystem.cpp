/*
 * Steps each playing source once a frame. Hear folds a source's settings, its chain of mixer
 * groups and its place relative to the camera into one Hearing, which the voices take to move
 * their clocks and sound. Voices that report their end are dropped, and a running recording then
 * pulls the frame's stretch of the mix.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/Voice.h"
#include "platform/render/Camera.h"

namespace korvo {
namespace {

std::optional<std::vector<float>> recording;

Hearing Hear(const AudioSource& source, const Camera* listener) {
  Hearing hearing{source.volume, source.pitch, source.muffle, source.loop};
  for (const MixerGroup* group = source.group; group; group = group->parent) {
    // Groups multiply along the chain: -20 dB gives 0.1, and a parent at -20 dB makes it 0.01. At
    // -80 the gain is exactly 0.
    hearing.gain *= group->decibels <= MixerGroup::kSilence ? 0 : std::pow(10.f, group->decibels / 20);
    hearing.muffle += group->muffle;
    hearing.radio = hearing.radio || group->effect == MixerEffect::Radio;
  }
  if (!source.positional || !listener) return hearing;

  Vec3 offset = listener->Owner().ToLocalDirection(source.Owner().Position() - listener->Owner().Position());
  float distance = Length(offset);
  hearing.gain *= source.minDistance / std::max({distance, source.minDistance, 0.01f});
  // With a maximum of 150 m this falls from 1 at 105 m to 0 at 150 m, through 0.5 at 127.5 m.
  hearing.gain *= InverseLerp(source.maxDistance, source.maxDistance * 0.7f, distance);
  // What is very near is heard from ahead, or it would leap from ear to ear as the head turns.
  hearing.direction = Normalized(offset + kForward * std::max(source.minDistance - distance, 0.f) * 2.f);
  return hearing;
}

class AudioSystem : public System {
 public:
  explicit AudioSystem(const EngineOptions& options) : window(options.window) {}
  ~AudioSystem() override {
    recording.reset();
    Speaker::Close();
  }

  void Finish() override {
    // Opening the device can be slow, so it waits until the first picture is up.
    if (window && Time::FrameCount() == 2) Speaker::Open();

    const Camera* listener = Camera::Main();
    float dt = Time::RealDelta();
    for (AudioSource* source : AudioSources()) {
      if (!source->IsPlaying()) continue;
      AudioSource::State& voices = source->Internal();
      Hearing hearing = Hear(*source, listener);
      if (voices.main && !voices.main->Advance(dt, hearing)) voices.main.reset();
      // Changed only after the main voice has moved: a looping one-shot would never be removed.
      hearing.loop = false;
      voices.oneShots.remove_if([&](Voice& shot) { return !shot.Advance(dt, hearing); });
    }
    if (recording)
      std::ranges::copy(Speaker::Record(RoundToInt(dt * Speaker::kRecordingRate)),
                        std::back_inserter(*recording));
  }

 private:
  const bool window;
};

}  // namespace

std::unique_ptr<System> MakeAudioSystem(const EngineOptions& options) {
  return std::make_unique<AudioSystem>(options);
}

void StartRecording() {
  Speaker::OpenRecorder();
  recording.emplace();
}

// Leaves an empty list behind, so recording goes on; throws if none is running.
std::vector<float> TakeRecording() { return std::exchange(recording.value(), {}); }

}  // namespace korvo
