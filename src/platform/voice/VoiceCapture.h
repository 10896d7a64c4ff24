// Where the player's voice comes from: the microphone, or a generated tone that tests and scripts speak
// with. The choice is the config key "voiceInput", which the variable KORVO_VOICE_INPUT overrides:
//   "microphone"  the default sound input at 48 kHz mono; only with a window, as simulated time would
//                 not keep pace with it. No microphone is an ordinary condition: nothing is captured.
//   "tone:HZ"     a steady sine of HZ hertz (440 when only "tone"), made at the pace of real time.
//   "none"        nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace korvo {

class VoiceCapture {
 public:
  virtual ~VoiceCapture() = default;

  /// Appends what was captured over the last `seconds`, at 48 kHz.
  virtual void Take(float seconds, std::vector<float>& samples) = 0;
  /// Capturing only while someone listens keeps the microphone off otherwise.
  virtual void SetActive(bool /*active*/) {}

  /// By a choice written as above; anything else is none.
  static std::unique_ptr<VoiceCapture> Open(const std::string& choice);
  /// By the config key and the variable; the microphone only in a game with a window.
  static std::unique_ptr<VoiceCapture> OpenConfigured(bool window);
};

}  // namespace korvo
