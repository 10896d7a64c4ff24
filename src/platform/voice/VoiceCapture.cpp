/*
 * Yields mono samples as floats from a microphone, a generated sine or nothing, behind one
 * interface. OpenConfigured settles the choice and Open turns it into a source; a missing device
 * or an unknown choice becomes a silent source, so callers get an object either way. Take appends
 * to the caller's vector, whose older samples stay.
 */
#include "platform/voice/VoiceCapture.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/net/wire/VoiceProtocol.h"
#include "platform/storage/Config.h"

namespace korvo {
namespace {

constexpr int kRate = VoiceProtocol::kSampleRate;

class ToneCapture : public VoiceCapture {
 public:
  explicit ToneCapture(float hertz) : hertz(hertz) {}

  void Take(float seconds, std::vector<float>& samples) override {
    // Fractions carry over: 0.01001 s is 480.48 samples, so 480 are made and 0.48 waits for the
    // next call.
    owed += seconds * kRate;
    // The remainder by kRate keeps the sine's argument small, where a float is still precise after
    // hours.
    for (; owed >= 1; owed -= 1, ++made)
      samples.push_back(kAmplitude * std::sin(2 * kPi * hertz * static_cast<float>(made % kRate) / kRate));
  }

 private:
  static constexpr float kAmplitude = 0.3f;
  float hertz;
  double owed = 0;
  int64_t made = 0;
};

class SilentCapture : public VoiceCapture {
 public:
  void Take(float, std::vector<float>&) override {}
};

class MicrophoneCapture : public VoiceCapture {
 public:
  explicit MicrophoneCapture(ALCdevice* device) : device(device) {}
  ~MicrophoneCapture() override {
    alcCaptureStop(device);
    alcCaptureCloseDevice(device);
  }

  void SetActive(bool on) override {
    // Callers may repeat the same state; just a change reaches the device.
    if (on == active) return;
    active = on;
    if (on)
      alcCaptureStart(device);
    else
      alcCaptureStop(device);
  }

  // Takes what the device holds, whatever the time passed.
  void Take(float, std::vector<float>& samples) override {
    ALCint waiting = 0;
    alcGetIntegerv(device, ALC_CAPTURE_SAMPLES, 1, &waiting);
    if (waiting <= 0) return;
    std::vector<int16_t> captured(waiting);
    alcCaptureSamples(device, captured.data(), waiting);
    for (int16_t sample : captured) samples.push_back(static_cast<float>(sample) / 32768);
  }

 private:
  ALCdevice* device;
  bool active = false;
};

std::unique_ptr<VoiceCapture> OpenMicrophone() {
  // A fifth of a second in hand: the game takes what came once a frame.
  ALCdevice* device = alcCaptureOpenDevice(nullptr, kRate, AL_FORMAT_MONO16, kRate / 5);
  if (!device) {
    Log::Info("There is no microphone");
    return std::make_unique<SilentCapture>();
  }
  return std::make_unique<MicrophoneCapture>(device);
}

}  // namespace

std::unique_ptr<VoiceCapture> VoiceCapture::Open(const std::string& choice) {
  if (choice == "microphone") return OpenMicrophone();
  if (choice == "tone") return std::make_unique<ToneCapture>(440);
  if (choice.starts_with("tone:")) {
    float hertz = 0;
    const char* end = choice.data() + choice.size();
    auto [at, error] = std::from_chars(choice.data() + 5, end, hertz);
    // Comparing at with end turns down trailing text, as in "tone:440x", and a tone must lie below
    // half the sample rate to be represented.
    if (error == std::errc() && at == end && hertz > 0 && hertz < kRate / 2.f)
      return std::make_unique<ToneCapture>(hertz);
  }
  if (choice != "none") Log::Warning("Unknown voice input \"{}\"; nothing is captured", choice);
  return std::make_unique<SilentCapture>();
}

std::unique_ptr<VoiceCapture> VoiceCapture::OpenConfigured(bool window) {
  std::string choice = Config::Text("voiceInput");
  if (const char* variable = std::getenv("KORVO_VOICE_INPUT"); variable && *variable) choice = variable;
  // Tested after the override, so the variable cannot open a microphone without a window either.
  if (choice == "microphone" && !window) choice = "none";
  return Open(choice);
}

}  // namespace korvo
