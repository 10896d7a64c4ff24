#include "platform/audio/Speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <utility>

#include "platform/audio/ClipState.h"
#include "platform/core/Log.h"

namespace korvo {
namespace {

constexpr float kMasterGain = 0.6f;  // room for several loud sources at once
constexpr float kMostGain = 4;
// Three seconds in hand carry a song through a scene load.
constexpr int kStreamBuffers = 12, kBuffersPerSecond = 4;

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::vector<std::weak_ptr<AudioClip>> uploaded;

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

  auto firstFrame = std::min(static_cast<int64_t>(fromSeconds * clip->Rate()), clip->Frames() - 1);
  if (const std::string& path = clip->Internal().streamedPath; !path.empty()) {
    stream.emplace(path).Seek(firstFrame);
    streamBuffers.resize(kStreamBuffers);
    alGenBuffers(kStreamBuffers, streamBuffers.data());
    idleBuffers = streamBuffers;
    Update(hearing);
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
  if (stream) alDeleteBuffers(kStreamBuffers, streamBuffers.data());
}

void Channel::Update(const Hearing& hearing) {
  if (!source) return;
  Apply(hearing);
  if (stream) FeedStream(hearing.loop);
}

void Channel::Apply(const Hearing& hearing) {
  Vec3 direction = hearing.direction.value_or(Vec3());
  alSource3f(source, AL_POSITION, direction.x, direction.y, -direction.z);  // the device is right-handed
  alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, hearing.direction ? AL_TRUE : AL_AUTO_SOFT);
  alSourcef(source, AL_GAIN, Clamp(hearing.gain, 0, kMostGain));
  alSourcef(source, AL_PITCH, std::max(hearing.pitch, 0.05f));
  alSourcei(source, AL_LOOPING, hearing.loop && !stream);
  alFilterf(filter, AL_LOWPASS_GAINHF, std::pow(0.01f, Clamp01(hearing.muffle)));
  alSourcei(source, AL_DIRECT_FILTER, hearing.muffle > 0 ? static_cast<ALint>(filter) : AL_FILTER_NULL);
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
