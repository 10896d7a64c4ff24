/*
 * Tests the voice codec and the jitter buffer separately, with made-up frames and arrival times in
 * place of a network and a clock. Codec tests compare the strength of pitches before and after a
 * round trip, as decoded samples are not expected to match exactly. Buffer tests push numbered
 * frames and read the order of play back as a string.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "platform/net/wire/VoiceProtocol.h"
#include "platform/voice/JitterBuffer.h"
#include "platform/voice/VoiceCodec.h"
#include "support/Tones.h"

namespace korvo {
namespace {

using Kind = JitterBuffer::Out::Kind;
constexpr int kFrame = VoiceProtocol::kFrameSamples;

/// The amplitude of one pitch in samples at the voice's rate.
float Strength(const std::vector<float>& samples, float hertz) {
  // Tones::Strength takes samples to be at the clip rate, so the pitch is scaled to keep the same
  // number of cycles per sample. If the clip rate were three times the voice rate, 440 would be
  // asked for as 1320.
  return Tones::Strength(samples, hertz * AudioClip::kRate / VoiceProtocol::kSampleRate);
}

std::vector<float> Sine(float hertz, int frames, float amplitude = 0.4f) {
  std::vector<float> samples(frames * kFrame);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = amplitude * std::sin(2 * kPi * hertz * static_cast<float>(i) / VoiceProtocol::kSampleRate);
  return samples;
}

TEST(VoiceCodecTest, ATonesPitchSurvivesTheRoundTripAndLossIsCovered) {
  VoiceEncoder encoder;
  VoiceDecoder decoder;
  std::vector<float> sent = Sine(440, 50), heard;
  size_t largest = 0;
  for (int frame = 0; frame < 50; ++frame) {
    std::vector<uint8_t> packet = encoder.Encode({sent.data() + frame * kFrame, kFrame});
    largest = std::max(largest, packet.size());
    // Frame 30 is still encoded, so the encoder moves on while the decoder has to fill the gap, as
    // with a packet lost on the way.
    std::vector<float> decoded = frame == 30 ? decoder.Conceal() : decoder.Decode(packet);
    ASSERT_EQ(decoded.size(), kFrame);
    heard.insert(heard.end(), decoded.begin(), decoded.end());
  }
  // 24000 bits a second are 3000 bytes, or 60 for each of 50 frames; twice that allows any single
  // packet 120.
  EXPECT_LE(largest, 24000 / 8 / 50 * 2) << "a modest rate";
  // The first ten frames are left out, so that the codec's start does not weaken the measured
  // tone.
  std::vector<float> settled(heard.begin() + 10 * kFrame, heard.end());
  EXPECT_GT(Strength(settled, 440), 0.25f);
  EXPECT_LT(Strength(settled, 660), 0.02f);

  // One sample short of a frame gives an empty packet.
  EXPECT_TRUE(encoder.Encode(std::vector<float>(kFrame - 1)).empty());
  // No data, nonsense bytes and a packet over the size limit must each still give one full frame
  // of finite, bounded samples, so that playback never runs short.
  for (std::vector<uint8_t> garbage : {std::vector<uint8_t>{}, std::vector<uint8_t>(3, 0xFF),
                                       std::vector<uint8_t>(VoiceProtocol::kLargestFrame + 1, 7)}) {
    std::vector<float> decoded = decoder.Decode(garbage);
    ASSERT_EQ(decoded.size(), kFrame);
    for (float sample : decoded) ASSERT_TRUE(std::isfinite(sample) && std::abs(sample) <= 1.5f);
  }
}

/// Plays out a buffer: what Pop gave each time, as 'F' + sequence, 'L' (lost) or '.' (nothing).
std::string Drain(JitterBuffer& buffer, int pops) {
  std::string played;
  for (int i = 0; i < pops; ++i) {
    JitterBuffer::Out out = buffer.Pop();
    played += out.kind == Kind::Frame ? std::to_string(out.frame.at(0)) : out.kind == Kind::Lost ? "L" : ".";
    played += ' ';
  }
  return played;
}

TEST(JitterBufferTest, PutsFramesInOrderDropsRepeatsAndCoversGaps) {
  struct Case {
    const char* what;
    std::vector<uint16_t> arrivals;
    std::string played;
  };
  // The frame's one byte is its sequence number modulo 256, so what plays can be read back.
  const Case cases[] = {
      {"in order", {1, 2, 3, 4}, "1 2 3 4 L L L . "},
      {"reordered", {2, 1, 4, 3}, "1 2 3 4 L L L . "},
      {"repeated", {1, 1, 2, 2, 3}, "1 2 3 L L L . . "},
      {"a frame lost", {1, 2, 4, 5}, "1 2 L 4 5 L L L "},
      {"across the wrap", {65534, 65535, 0, 1}, "254 255 0 1 L L L . "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JitterBuffer buffer;
    for (uint16_t sequence : c.arrivals) buffer.Push(sequence, {static_cast<uint8_t>(sequence)}, 0);
    EXPECT_EQ(Drain(buffer, 8), c.played);
  }
}

TEST(JitterBufferTest, WaitsForItsDepthAndDropsLatecomers) {
  JitterBuffer buffer;
  buffer.Push(10, {10}, 0);
  EXPECT_EQ(Drain(buffer, 2), ". . ") << "one frame is not yet enough in hand";
  // The second frame completes the starting depth of two, so play begins with 10.
  buffer.Push(11, {11}, 0.02);
  EXPECT_EQ(Drain(buffer, 1), "10 ");
  buffer.Push(13, {13}, 0.06);
  EXPECT_EQ(Drain(buffer, 1), "11 ");
  EXPECT_EQ(Drain(buffer, 1), "L ");
  // 12 was already reported lost, so playing it now would put it out of order; 13 comes next, and
  // the loss after it marks the empty buffer.
  buffer.Push(12, {12}, 0.08);  // came after its turn
  EXPECT_EQ(Drain(buffer, 2), "13 L ");
  EXPECT_EQ(buffer.Held(), 0);
}

TEST(JitterBufferTest, HoldsMoreWhenArrivalsJitterAndCatchesUpWhenTheyCalm) {
  JitterBuffer buffer;
  uint16_t sequence = 0;
  double now = 0;
  // Frames made at 0, 20, 40 and 60 ms all arrive at 80 ms, and the next four at 160 ms.
  for (int i = 0; i < 200; ++i, now += 0.02)  // bursts: four frames at once every 80 ms
    buffer.Push(sequence++, {0}, std::floor(now / 0.08) * 0.08 + 0.08);
  EXPECT_GE(buffer.TargetDepth(), 4) << buffer.Jitter();
  EXPECT_LE(buffer.TargetDepth(), 12);
  // One pop for each push would keep any backlog level, so the buffer has to skip frames itself to
  // get down to its smaller target.
  for (int i = 0; i < 400; ++i, now += 0.02) {
    buffer.Push(sequence++, {0}, now);
    buffer.Pop();
  }
  EXPECT_EQ(buffer.TargetDepth(), 2);
  EXPECT_LE(buffer.Held(), buffer.TargetDepth() + 2);
}

}  // namespace
}  // namespace korvo
