// Decodes a sound file piece by piece, as mono or stereo. Private to the audio system.
#pragma once

#include <sndfile.h>

#include <memory>
#include <string>
#include <vector>

namespace korvo {

class SoundFile {
 public:
  explicit SoundFile(const std::string& path);

  /// Whether it is of a kind that the game plays, and holds any sound.
  bool Usable() const;
  int Rate() const { return info.samplerate; }
  int Channels() const { return info.channels > 1 ? 2 : 1; }
  int64_t Frames() const { return info.frames; }
  bool Seek(int64_t frame);
  /// Interleaved; fewer than asked for at the end of the file.
  std::vector<int16_t> Read(int64_t frames);

 private:
  SF_INFO info{};
  std::unique_ptr<SNDFILE, decltype(&sf_close)> file;
};

/// Clamped; anything that is not a number is silence.
int16_t ToSample(float value);

}  // namespace korvo
