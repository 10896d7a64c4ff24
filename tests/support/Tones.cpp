/*
 * Makes sine tones, measures how strongly a pitch sounds in a recording, and writes samples to a
 * mono file. Make and Strength share PhaseAt, so a made tone and its measurement agree on pitch
 * and sample rate.
 */
#include "support/Tones.h"

#include <sndfile.h>

#include <complex>

#include "platform/audio/AudioClip.h"

namespace korvo::Tones {
namespace {

double PhaseAt(size_t sample, float hertz) { return 2 * M_PI * hertz * sample / AudioClip::kRate; }

}  // namespace

std::vector<float> Make(float hertz, float seconds) {
  std::vector<float> samples(static_cast<size_t>(seconds * AudioClip::kRate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<float>(0.5 * std::sin(PhaseAt(i, hertz)));
  return samples;
}

float Strength(const std::vector<float>& samples, float hertz) {
  // Samples at the sought pitch add up in step while others largely cancel. A tone of amplitude
  // 0.5 over n samples sums to about 0.25n, which times 2 / n is 0.5 again. The recording must not
  // be empty, since its length divides the sum.
  std::complex<double> sum;
  for (size_t i = 0; i < samples.size(); ++i)
    sum += std::polar(1.0, PhaseAt(i, hertz)) * static_cast<double>(samples[i]);
  return static_cast<float>(std::abs(sum) * 2 / samples.size());
}

void Write(const std::string& path, const std::vector<float>& samples) {
  int format = path.ends_with(".mp3") ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III
               : path.ends_with(".ogg")
                   ? SF_FORMAT_OGG | SF_FORMAT_VORBIS
                   : (path.ends_with(".aiff") ? SF_FORMAT_AIFF : SF_FORMAT_WAV) | SF_FORMAT_PCM_16;
  SF_INFO info{.samplerate = AudioClip::kRate, .channels = 1, .format = format};
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  // The last block is cut to what is left: 10000 samples go out as 4096, 4096 and 1808.
  for (size_t at = 0; at < samples.size(); at += 4096)
    sf_write_float(file, &samples[at], std::min<size_t>(4096, samples.size() - at));
  sf_close(file);
}

}  // namespace korvo::Tones
