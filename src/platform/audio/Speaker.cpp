#include "platform/audio/Speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <utility>

#include "platform/audio/ClipState.h"
#include "platform/core/Log.h"

namespace korvo {
namespace {

constexpr float kMasterGain = 0.6f;  // room for several loud sources at once
constexpr float kMostGain = 4;
// Three seconds in hand carry a song through a scene load.
constexpr int kStreamBuffers = 12, kBuffersPerSecond = 4;
// A pushed stream is kept only a little ahead, so that a voice is not late: four pieces of 20 ms.
constexpr int kRingBuffers = 4, kRingPiecesPerSecond = 50;

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::vector<std::weak_ptr<AudioClip>> uploaded;
ALuint radioSlot = 0, radioEffect = 0, radioFilter = 0;

/// The effect slot that radio groups send to, made when first needed; 0 where effects are missing.
ALuint RadioSlot() {
  if (radioSlot || !alcIsExtensionPresent(device, "ALC_EXT_EFX")) return radioSlot;
  alGetError();
  alGenEffects(1, &radioEffect);
  alEffecti(radioEffect, AL_EFFECT_TYPE, AL_EFFECT_DISTORTION);
  // Drive into a band of about 600 Hz to 2.6 kHz: a handset's speaker.
  alEffectf(radioEffect, AL_DISTORTION_EDGE, 0.35f);
  alEffectf(radioEffect, AL_DISTORTION_GAIN, 0.9f);
  alEffectf(radioEffect, AL_DISTORTION_LOWPASS_CUTOFF, 3400);
  alEffectf(radioEffect, AL_DISTORTION_EQCENTER, 1600);
  alEffectf(radioEffect, AL_DISTORTION_EQBANDWIDTH, 1500);
  // The boom of a voice would only muddy the drive, so it is taken off on the way in.
  alGenFilters(1, &radioFilter);
  alFilteri(radioFilter, AL_FILTER_TYPE, AL_FILTER_HIGHPASS);
  alFilterf(radioFilter, AL_HIGHPASS_GAINLF, 0.05f);
  alGenAuxiliaryEffectSlots(1, &radioSlot);
  alAuxiliaryEffectSloti(radioSlot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(radioEffect));
  if (alGetError() != AL_NO_ERROR) Log::Info("The sound device has no effects; the radio sounds plain");
  return radioSlot;
}

void MakeContext(const ALCint* attributes) {
  context = device ? alcCreateContext(device, attributes) : nullptr;
  if (!context) return Speaker::Close();
  alcMakeContextCurrent(context);
  alDistanceModel(AL_NONE);
  alListenerf(AL_GAIN, kMasterGain);
}

void Fill(ALuint buffer, const AudioClip& clip, const std::vector<int16_t>& samples) {
  alBufferData(buffer, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.Rate());
}

ALuint BufferOf(const ClipPtr& clip) {
  AudioClip::State& state = clip->Internal();
  if (state.buffer) return *state.buffer;
  auto buffer = std::make_shared<ALuint>();
  alGenBuffers(1, buffer.get());
  Fill(*buffer, *clip, state.samples);
  state.buffer = {buffer.get(), [buffer](const ALuint* name) { alDeleteBuffers(1, name); }};
  std::erase_if(uploaded, [](const auto& other) { return other.expired(); });
  uploaded.push_back(clip);
  return *buffer;
}

ALint SourceValue(ALuint source, ALenum name) {
  ALint value = 0;
  alGetSourcei(source, name, &value);
  return value;
}

}  // namespace

void Speaker::Open() {
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  device = alcOpenDevice(nullptr);
  // The limiter turns a pile-up of loud sounds down instead of letting it clip.
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  MakeContext(attributes);
  if (!IsOpen()) Log::Info("There is no sound device");
}

void Speaker::OpenRecorder() {
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT,
                               ALC_TRUE,
                               ALC_FORMAT_CHANNELS_SOFT,
                               ALC_MONO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               kRecordingRate,
                               0};
  device = alcLoopbackOpenDeviceSOFT(nullptr);
  MakeContext(attributes);
}

std::vector<float> Speaker::Record(int frames) {
  std::vector<float> mix(frames);
  alcRenderSamplesSOFT(device, mix.data(), frames);
  return mix;
}

bool Speaker::IsOpen() { return context != nullptr; }

void Speaker::Close() {
  // Clips may outlive the device.
  for (const auto& clip : std::exchange(uploaded, {}))
    if (ClipPtr alive = clip.lock()) alive->Internal().buffer.reset();
  if (radioSlot) alDeleteAuxiliaryEffectSlots(1, &radioSlot);
  if (radioEffect) alDeleteEffects(1, &radioEffect);
  if (radioFilter) alDeleteFilters(1, &radioFilter);
  radioSlot = radioEffect = radioFilter = 0;
  if (context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(std::exchange(context, nullptr));
  }
  if (device) alcCloseDevice(std::exchange(device, nullptr));
}

Channel::Channel(ClipPtr played, double fromSeconds, const Hearing& hearing) : clip(std::move(played)) {
  alGenSources(1, &source);
  if (!source) return;
  alGenFilters(1, &filter);
  alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(source, AL_MAX_GAIN, kMostGain);

  // Fed clips and files are queued a buffer at a time as the source plays.
  auto queue = [&](int buffers) {
    streamBuffers.resize(buffers);
    alGenBuffers(buffers, streamBuffers.data());
    idleBuffers = streamBuffers;
    Update(hearing);
  };
  if (clip->IsStreamed()) {
    queue(kRingBuffers);
    return;
  }
  auto firstFrame = std::min(static_cast<int64_t>(fromSeconds * clip->Rate()), clip->Frames() - 1);
  if (const std::string& path = clip->Internal().streamedPath; !path.empty()) {
    stream.emplace(path).Seek(firstFrame);
    queue(kStreamBuffers);
    return;
  }
  alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
  alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(firstFrame));
  Apply(hearing);
  alSourcePlay(source);
}

Channel::~Channel() {
  if (!source) return;
  alDeleteSources(1, &source);
  alDeleteFilters(1, &filter);
  if (!streamBuffers.empty())
    alDeleteBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
}

void Channel::Update(const Hearing& hearing) {
  if (!source) return;
  Apply(hearing);
  if (stream) FeedStream(hearing.loop);
  if (clip->IsStreamed()) FeedRing();
}

void Channel::Apply(const Hearing& hearing) {
  Vec3 direction = hearing.direction.value_or(Vec3());
  alSource3f(source, AL_POSITION, direction.x, direction.y, -direction.z);  // the device is right-handed
  alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, hearing.direction ? AL_TRUE : AL_AUTO_SOFT);
  alSourcef(source, AL_GAIN, Clamp(hearing.gain, 0, kMostGain));
  alSourcef(source, AL_PITCH, std::max(hearing.pitch, 0.05f));
  alSourcei(source, AL_LOOPING, hearing.loop && !stream);
  alFilterf(filter, AL_LOWPASS_GAINHF, std::pow(0.01f, Clamp01(hearing.muffle)));
  // Through the radio the sound is heard only as the effect gives it back.
  ALuint slot = hearing.radio ? RadioSlot() : 0;
  alFilterf(filter, AL_LOWPASS_GAIN, slot ? 0.f : 1.f);
  alSource3i(source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(slot), 0,
             slot ? static_cast<ALint>(radioFilter) : AL_FILTER_NULL);
  bool filtered = hearing.muffle > 0 || slot;
  alSourcei(source, AL_DIRECT_FILTER, filtered ? static_cast<ALint>(filter) : AL_FILTER_NULL);
}

void Channel::FeedRing() {
  for (int played = SourceValue(source, AL_BUFFERS_PROCESSED); played > 0; --played)
    alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());

  SampleRing& ring = *clip->Internal().stream;
  std::vector<float> piece(clip->Rate() / kRingPiecesPerSecond);
  std::vector<int16_t> samples(piece.size());
  for (; !idleBuffers.empty(); idleBuffers.pop_back()) {
    ring.Pull(piece);  // an under-run sounds as silence, and the source keeps its pace
    std::ranges::transform(piece, samples.begin(), ToSample);
    Fill(idleBuffers.back(), *clip, samples);
    alSourceQueueBuffers(source, 1, &idleBuffers.back());
  }
  if (SourceValue(source, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source);
}

void Channel::FeedStream(bool loop) {
  for (int played = SourceValue(source, AL_BUFFERS_PROCESSED); played > 0; --played)
    alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());

  // Two pieces a frame keep ahead of playback without a frame ever paying for much decoding.
  for (int piece = 0; piece < 2 && !idleBuffers.empty(); ++piece) {
    auto samples = stream->Read(clip->Rate() / kBuffersPerSecond);
    if (samples.empty() && loop && stream->Seek(0)) continue;
    if (samples.empty()) break;
    Fill(idleBuffers.back(), *clip, samples);
    alSourceQueueBuffers(source, 1, &idleBuffers.back());
    idleBuffers.pop_back();
  }
  if (SourceValue(source, AL_SOURCE_STATE) != AL_PLAYING && idleBuffers.size() < streamBuffers.size())
    alSourcePlay(source);
}

}  // namespace korvo
