// Pure tones, to be played and listened for.
#pragma once

#include <string>
#include <vector>

namespace korvo::Tones {

std::vector<float> Make(float hertz, float seconds);
/// The amplitude of one pitch in a recording.
float Strength(const std::vector<float>& samples, float hertz);
/// As MP3, Ogg Vorbis, AIFF or else WAV, by the path's extension.
void Write(const std::string& path, const std::vector<float>& samples);

}  // namespace korvo::Tones
