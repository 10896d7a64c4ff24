/*
 * Opens a file through libsndfile, checks it against what the game accepts, and turns decoded
 * floats into 16-bit samples.
 */
#include "platform/audio/SoundFile.h"

#include <algorithm>
#include <cmath>

namespace korvo {

int16_t ToSample(float value) {
  // Clamped before the cast, which is undefined for floats out of range; 2.0 gives 32767.
  return std::isnan(value) ? 0 : static_cast<int16_t>(std::clamp(value, -1.f, 1.f) * 32767);
}

// A failed open leaves file null, and sf_close is then not called. The member info must stay
// declared before file, as sf_open writes to it.
SoundFile::SoundFile(const std::string& path) : file(sf_open(path.c_str(), SFM_READ, &info), &sf_close) {}

bool SoundFile::Usable() const {
  constexpr int kKinds[] = {SF_FORMAT_WAV, SF_FORMAT_WAVEX, SF_FORMAT_AIFF, SF_FORMAT_OGG, SF_FORMAT_MPEG};
  return file && std::ranges::count(kKinds, info.format & SF_FORMAT_TYPEMASK) && info.frames > 0 &&
         info.frames < SF_COUNT_MAX && info.channels <= 8 && info.samplerate >= 4000 &&
         info.samplerate <= 192000;
}

bool SoundFile::Seek(int64_t frame) { return file && sf_seek(file.get(), frame, SEEK_SET) == frame; }

std::vector<int16_t> SoundFile::Read(int64_t frames) {
  if (!Usable()) return {};
  // Room for every channel, though only the first two are kept.
  std::vector<float> decoded(frames * info.channels);
  frames = std::max<int64_t>(sf_readf_float(file.get(), decoded.data(), frames), 0);
  std::vector<int16_t> samples;
  samples.reserve(frames * Channels());
  for (int64_t frame = 0; frame < frames; ++frame)
    for (int channel = 0; channel < Channels(); ++channel)
      samples.push_back(ToSample(decoded[frame * info.channels + channel]));
  return samples;
}

}  // namespace korvo
