/*
 * Fills clips with sound in four ways, all behind one shared State. From stores finished samples,
 * Lazy a recipe that PrepareClip runs later, Load a file opened in a job, and Streamed a ring that
 * Push feeds and Pull empties.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/audio/ClipState.h"
#include "platform/audio/SoundFile.h"
#include "platform/core/Jobs.h"

namespace korvo {
namespace {

constexpr float kLongestMadeAtOnce = 2.5f;       ///< s; longer lazy clips would be felt as a hitch
// Counted in frames, not seconds: 960,000 are 20 s at 48 kHz but nearly 22 s at 44.1 kHz.
constexpr int64_t kMostFramesKept = 20 * 48000;  ///< longer files are streamed

std::vector<int16_t> ToSamples(const std::vector<float>& values) {
  std::vector<int16_t> samples(values.size());
  std::ranges::transform(values, samples.begin(), ToSample);
  return samples;
}

/// Leaves `state` without frames when the file is of no use.
void Open(const std::string& path, AudioClip::State& state) {
  SoundFile file(path);
  if (!file.Usable()) return;
  state.rate = file.Rate();
  state.channels = file.Channels();
  if (file.Frames() <= kMostFramesKept) {
    state.samples = file.Read(file.Frames());
    // Counts what was really read. 88,200 samples in two channels make 44,100 frames.
    state.frames = std::ssize(state.samples) / state.channels;
  } else if (file.Seek(file.Frames() - file.Rate()) &&
             !file.Read(1).empty()) {  // a header can promise more than is there
    state.frames = file.Frames();
    state.streamedPath = path;
  }
}

}  // namespace

AudioClip::AudioClip() : state(std::make_shared<State>()) {}
AudioClip::~AudioClip() = default;

int AudioClip::Rate() const { return state->rate; }
int AudioClip::Channels() const { return state->channels; }
int64_t AudioClip::Frames() const { return state->frames; }

ClipPtr AudioClip::From(std::string name, const std::vector<float>& samples, int rate) {
  // The empty recipe marks the clip as ready, so PrepareClip returns true at once.
  ClipPtr clip = Lazy(std::move(name), 0, {}, rate);
  clip->state->frames = std::ssize(samples);
  clip->state->samples = ToSamples(samples);
  return clip;
}

ClipPtr AudioClip::Lazy(std::string name, float seconds, std::function<void(std::vector<float>&)> synthesise,
                        int rate) {
  ClipPtr clip(new AudioClip);
  clip->name = std::move(name);
  clip->state->rate = rate;
  clip->state->frames = std::llround(static_cast<double>(seconds) * rate);
  clip->state->synthesise = std::move(synthesise);
  return clip;
}

void AudioClip::Load(const std::string& path, const Living* owner, std::function<void(ClipPtr)> done) {
  // Starts at zero frames; a count still at zero after Open is how the last step knows to pass
  // null.
  ClipPtr clip = Lazy(std::filesystem::path(path).stem(), 0, {});
  Jobs::Run(
      owner, [path, state = clip->state] { Open(path, *state); },
      [clip, done = std::move(done)] { done(clip->Frames() > 0 ? clip : nullptr); });
}

ClipPtr AudioClip::Streamed(std::string name, int rate, float bufferSeconds) {
  ClipPtr clip = Lazy(std::move(name), 0, {}, rate);
  // The floor of 0.05 s, 2,400 samples at 48 kHz, keeps the ring from having no room, as its size
  // is a divisor.
  clip->state->stream =
      std::make_unique<SampleRing>(static_cast<size_t>(std::max(bufferSeconds, 0.05f) * rate));
  return clip;
}

bool AudioClip::IsStreamed() const { return state->stream != nullptr; }

void AudioClip::Push(std::span<const float> samples) {
  if (state->stream) state->stream->Push(samples);
}

int64_t AudioClip::Waiting() const {
  return state->stream ? static_cast<int64_t>(state->stream->Waiting()) : 0;
}

void SampleRing::Push(std::span<const float> samples) {
  if (samples.size() > ring.size()) samples = samples.last(ring.size());
  // A ring of 8 holding 6 and given 5 must drop 3. Dropping comes before writing, so that first
  // already points at the oldest sample that stays.
  size_t overflow = count + samples.size() > ring.size() ? count + samples.size() - ring.size() : 0;
  Drop(overflow);
  for (float sample : samples) ring[(first + count++) % ring.size()] = std::isfinite(sample) ? sample : 0;
}

size_t SampleRing::Pull(std::span<float> out) {
  size_t real = std::min(out.size(), count);
  for (size_t i = 0; i < real; ++i) out[i] = ring[(first + i) % ring.size()];
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(real), out.end(), 0.f);
  Drop(real);
  return real;
}

void SampleRing::Drop(size_t dropped) {
  // count is unsigned, so dropping more than it holds would wrap it round.
  dropped = std::min(dropped, count);
  first = (first + dropped) % ring.size();
  count -= dropped;
}

// True once the samples are there; false means ask again later. The recipe is tested before
// synthesising, which stays set after a worker has finished.
bool PrepareClip(const ClipPtr& clip) {
  AudioClip::State& state = clip->Internal();
  if (!state.synthesise) return true;
  if (state.synthesising) return false;

  // The recipe fills a buffer of its own, and the clip's samples change only in keep. Both lambdas
  // share that buffer, and keep also holds the clip alive.
  auto values = std::make_shared<std::vector<float>>(state.frames);
  auto make = [values, synthesise = state.synthesise] { synthesise(*values); };
  auto keep = [values, clip] {
    clip->Internal().samples = ToSamples(*values);
    clip->Internal().synthesise = nullptr;
  };
  // Exactly 2.5 s is still made at once. The flag is set before the job starts, so a second call
  // cannot start another.
  state.synthesising = clip->Length() > kLongestMadeAtOnce;
  if (state.synthesising) {
    Jobs::Run(nullptr, make, keep);
    return false;
  }
  make();
  keep();
  return true;
}

}  // namespace korvo
