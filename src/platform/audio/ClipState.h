// Where a clip's samples come from. Private to the audio system.
#pragma once

#include <algorithm>

#include "platform/audio/AudioClip.h"

namespace korvo {

/// The samples of a streamed clip between the code that makes them and the device.
class SampleRing {
 public:
  explicit SampleRing(size_t capacity) : ring(std::max<size_t>(capacity, 1)) {}

  void Push(std::span<const float> samples);
  /// Fills `out` from the oldest waiting samples, and the rest with silence; returns how many were real.
  size_t Pull(std::span<float> out);
  void Drop(size_t count);
  size_t Waiting() const { return count; }

 private:
  std::vector<float> ring;
  size_t first = 0, count = 0;
};

struct AudioClip::State {
  int rate = kRate, channels = 1;
  int64_t frames = 0;
  std::vector<int16_t> samples;  ///< interleaved; empty while lazy, and for a streamed file
  std::function<void(std::vector<float>&)> synthesise;
  bool synthesising = false;
  std::string streamedPath;
  std::shared_ptr<const unsigned> buffer;  ///< on the device, once uploaded
  std::unique_ptr<SampleRing> stream;      ///< only for a streamed clip
};

/// Starts making a lazy clip if need be, and tells whether its samples are there.
bool PrepareClip(const ClipPtr& clip);

}  // namespace korvo
