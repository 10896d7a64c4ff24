// A sound: samples made in code, a file, or a stream that code keeps feeding.
#pragma once

#include <functional>
#include <memory>
#include <span>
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
  static ClipPtr From(std::string name, const std::vector<float>& samples, int rate = kRate);
  /// `synthesise` fills `seconds` of silent mono samples when the clip is first heard, so a game without
  /// sound never pays for it. Long clips are made on a worker.
  static ClipPtr Lazy(std::string name, float seconds, std::function<void(std::vector<float>&)> synthesise,
                      int rate = kRate);
  /// Opens an MP3, Ogg Vorbis, WAV or AIFF file off the frame; `done` gets null when it is none of these.
  /// Long files are streamed as they play. Any bytes are safe.
  static void Load(const std::string& path, const Living* owner, std::function<void(ClipPtr)> done);
  /// Mono samples pushed from code as they come, such as a voice. It plays for as long as its source
  /// does and sounds silence whenever nothing is waiting; at most `bufferSeconds` are kept ahead, the
  /// oldest giving way.
  static ClipPtr Streamed(std::string name, int rate, float bufferSeconds = 0.5f);
  ~AudioClip();

  std::string name;
  int Rate() const;
  int Channels() const;
  /// Samples per channel.
  int64_t Frames() const;
  float Length() const { return static_cast<float>(Frames()) / Rate(); }

  bool IsStreamed() const;
  /// Appends to a streamed clip; does nothing to another.
  void Push(std::span<const float> samples);
  /// Samples of a streamed clip waiting to be heard.
  int64_t Waiting() const;

  struct State;
  State& Internal() const { return *state; }

 private:
  AudioClip();
  std::shared_ptr<State> state;
};

}  // namespace korvo
