// The sound device, and one clip sounding on it. Private to the audio system.
#pragma once

#include <optional>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundFile.h"
#include "platform/core/Math.h"

namespace korvo {

namespace Speaker {

inline constexpr int kRecordingRate = 44100;  ///< Hz

/// Does nothing on a machine without sound.
void Open();
/// Mixes into memory instead.
void OpenRecorder();
/// The next stretch of a recorder's mix, as mono.
std::vector<float> Record(int frames);
bool IsOpen();
void Close();

}  // namespace Speaker

/// How a clip reaches the listener at this moment.
struct Hearing {
  float gain = 1, pitch = 1, muffle = 0;
  bool loop = false;
  bool radio = false;             ///< through the radio effect instead of straight to the listener
  std::optional<Vec3> direction;  ///< in the listener's frame
};

class Channel {
 public:
  /// The clip must be prepared. Without a free channel on the device this one stays silent.
  Channel(ClipPtr clip, double fromSeconds, const Hearing& hearing);
  Channel(const Channel&) = delete;
  ~Channel();

  void Update(const Hearing& hearing);

 private:
  void Apply(const Hearing& hearing);
  void FeedStream(bool loop);
  void FeedRing();

  ClipPtr clip;
  unsigned source = 0, filter = 0;
  std::optional<SoundFile> stream;
  std::vector<unsigned> streamBuffers, idleBuffers;
};

}  // namespace korvo
