// One playing of one clip. Its own clock decides how far it is; the device only follows. Private to the
// audio system.
#pragma once

#include <list>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Speaker.h"

namespace korvo {

struct Voice {
  ClipPtr clip;
  float gain = 1;
  double position = 0;  ///< s
  bool paused = false;
  std::unique_ptr<Channel> channel;  ///< only while it can be heard

  /// False once the clip has ended.
  bool Advance(float dt, Hearing hearing);

 private:
  bool AdvanceStream(float dt, const Hearing& hearing, bool audible);
};

struct AudioSource::State {
  std::optional<Voice> main;
  std::list<Voice> oneShots;
};

/// The live sources.
std::vector<AudioSource*>& AudioSources();

}  // namespace korvo
