// Writes real audio files for tests.
#pragma once

#include <sndfile.h>

#include <cmath>
#include <string>
#include <vector>

namespace korvo {

/// A steady tone as Ogg Vorbis, whatever the path's extension says.
inline std::string WriteOggTone(const std::string& path, int seconds) {
  constexpr int kRate = 8000;
  std::vector<float> second(kRate);
  for (int i = 0; i < kRate; ++i) second[i] = 0.5f * std::sin(0.3f * static_cast<float>(i));
  SF_INFO info{.samplerate = kRate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  for (int i = 0; i < seconds; ++i) sf_write_float(file, second.data(), kRate);
  sf_close(file);
  return path;
}

}  // namespace korvo
