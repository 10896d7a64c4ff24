// Where a clip's samples come from. Private to the audio system.
#pragma once

#include "platform/audio/AudioClip.h"

namespace korvo {

struct AudioClip::State {
  int rate = kRate, channels = 1;
  int64_t frames = 0;
  std::vector<int16_t> samples;  ///< interleaved; empty while lazy, and for a streamed file
  std::function<void(std::vector<float>&)> synthesise;
  bool synthesising = false;
  std::string streamedPath;
  std::shared_ptr<const unsigned> buffer;  ///< on the device, once uploaded
};

/// Starts making a lazy clip if need be, and tells whether its samples are there.
bool PrepareClip(const ClipPtr& clip);

}  // namespace korvo
