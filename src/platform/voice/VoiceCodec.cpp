/*
 * Turns frames of samples into Opus packets and back, one frame to a packet. Both codec objects
 * carry state from frame to frame, so a voice's frames must pass through the same object in order.
 * Only construction throws: a frame that can't be encoded becomes an empty packet, and decoding
 * treats an empty packet as a lost frame.
 */
#include "platform/voice/VoiceCodec.h"

#include <opus/opus.h>

#include <stdexcept>

#include "platform/net/wire/VoiceProtocol.h"

namespace korvo {

using VoiceProtocol::kFrameSamples;
using VoiceProtocol::kSampleRate;

struct VoiceEncoder::State {
  OpusEncoder* encoder = nullptr;
  ~State() { opus_encoder_destroy(encoder); }
};

VoiceEncoder::VoiceEncoder(int bitrate) : state(std::make_unique<State>()) {
  int error = 0;
  state->encoder = opus_encoder_create(kSampleRate, 1, OPUS_APPLICATION_VOIP, &error);
  if (error != OPUS_OK) throw std::runtime_error(opus_strerror(error));
  opus_encoder_ctl(state->encoder, OPUS_SET_BITRATE(bitrate));
  opus_encoder_ctl(state->encoder, OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
  opus_encoder_ctl(state->encoder, OPUS_SET_COMPLEXITY(5));
  // Loss on the way is expected; the encoder leaves room for the decoder to cover it.
  opus_encoder_ctl(state->encoder, OPUS_SET_PACKET_LOSS_PERC(10));
}

VoiceEncoder::~VoiceEncoder() = default;

std::vector<uint8_t> VoiceEncoder::Encode(std::span<const float> frame) {
  if (frame.size() != kFrameSamples) return {};
  std::vector<uint8_t> packet(VoiceProtocol::kLargestFrame);
  int size = opus_encode_float(state->encoder, frame.data(), kFrameSamples, packet.data(),
                               static_cast<opus_int32>(packet.size()));
  // A negative size is an Opus error code: 60 keeps 60 bytes, -1 leaves the packet empty.
  packet.resize(size > 0 ? size : 0);
  return packet;
}

struct VoiceDecoder::State {
  OpusDecoder* decoder = nullptr;
  ~State() { opus_decoder_destroy(decoder); }
};

VoiceDecoder::VoiceDecoder() : state(std::make_unique<State>()) {
  int error = 0;
  state->decoder = opus_decoder_create(kSampleRate, 1, &error);
  if (error != OPUS_OK) throw std::runtime_error(opus_strerror(error));
}

VoiceDecoder::~VoiceDecoder() = default;

std::vector<float> VoiceDecoder::Decode(std::span<const uint8_t> packet) {
  if (packet.empty() || packet.size() > VoiceProtocol::kLargestFrame) return Conceal();
  std::vector<float> samples(kFrameSamples);
  int decoded = opus_decode_float(state->decoder, packet.data(), static_cast<opus_int32>(packet.size()),
                                  samples.data(), kFrameSamples, 0);
  // A packet holding 10 ms decodes to 480 samples, not the 960 of a 20 ms frame; it is replaced
  // whole, so callers get full frames.
  if (decoded != kFrameSamples) return Conceal();
  return samples;
}

std::vector<float> VoiceDecoder::Conceal() {
  std::vector<float> samples(kFrameSamples);
  // A null packet tells Opus the frame was lost; it extrapolates from the decoder's state and
  // advances it, so call this once per missing frame, in its place.
  int decoded = opus_decode_float(state->decoder, nullptr, 0, samples.data(), kFrameSamples, 0);
  if (decoded != kFrameSamples) std::ranges::fill(samples, 0.f);
  return samples;
}

}  // namespace korvo
