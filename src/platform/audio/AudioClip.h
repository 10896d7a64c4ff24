// A sound: samples made in code, or a file.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace korvo {

class AudioClip;
using ClipPtr = std::shared_ptr<AudioClip>;

class AudioClip {
 public:
  static constexpr int kRate = 44100;  ///< Hz, of clips made in code

  /// Mono samples, -1..1.
  static ClipPtr From(std::string name, std::vector<float> samples, int rate = kRate);
  /// `synthesise` fills `seconds` of silent mono samples when the clip is first heard, so a game without
  /// sound never pays for it. Long clips are made on a worker.
  static ClipPtr Lazy(std::string name, float seconds, std::function<void(std::vector<float>&)> synthesise,
                      int rate = kRate);
  /// Opens an MP3, Ogg Vorbis, WAV or AIFF file off the frame; `done` gets null when it is none of these.
  /// Long files are streamed as they play. Any bytes are safe.
  static void Load(const std::string& path, const Living* owner, std::function<void(ClipPtr)> done);
  ~AudioClip();

  std::string name;
  int Rate() const;
  int Channels() const;
  /// Samples per channel.
  int64_t Frames() const;
  float Length() const { return static_cast<float>(Frames()) / Rate(); }

  struct State;
  State& Internal() const { return *state; }

 private:
  AudioClip();
  std::shared_ptr<State> state;
};

}  // namespace korvo
