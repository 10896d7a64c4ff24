// Opus for voices: 48 kHz mono in frames of 20 ms, tuned for speech at a modest rate.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace korvo {

class VoiceEncoder {
 public:
  static constexpr int kBitrate = 24000;  ///< bits/s

  explicit VoiceEncoder(int bitrate = kBitrate);
  ~VoiceEncoder();

  /// One frame of VoiceProtocol::kFrameSamples samples, -1..1; a frame of another length gives nothing.
  std::vector<uint8_t> Encode(std::span<const float> frame);

 private:
  struct State;
  std::unique_ptr<State> state;
};

class VoiceDecoder {
 public:
  VoiceDecoder();
  ~VoiceDecoder();

  /// One frame's samples; a packet that does not decode is concealed like a lost one.
  std::vector<float> Decode(std::span<const uint8_t> packet);
  /// A stand-in for a frame that never came, shaped from what was heard before.
  std::vector<float> Conceal();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace korvo
