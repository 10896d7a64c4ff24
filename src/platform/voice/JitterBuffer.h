// Evens out the arrival of one speaker's voice frames: puts them back in order, drops duplicates and
// latecomers, says where a frame is missing so that it can be concealed, and holds as many frames in hand
// as the measured jitter asks for.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace korvo {

class JitterBuffer {
 public:
  struct Settings {
    int minDepth = 2, maxDepth = 12;  ///< frames held before playing starts
    /// Missing frames covered at the end of a stretch of speech before playing stops to wait again.
    int concealedTail = 3;
    float frameSeconds = 0.02f;
  };

  struct Out {
    enum class Kind { Nothing, Frame, Lost };
    Kind kind = Kind::Nothing;
    std::vector<uint8_t> frame;
  };

  JitterBuffer() : JitterBuffer(Settings{}) {}
  explicit JitterBuffer(Settings settings) : settings(settings) {}

  /// A frame as it came, with its 16-bit sequence number and the receiver's clock in seconds.
  void Push(uint16_t sequence, std::vector<uint8_t> frame, double arrival);
  /// The next frame to play; called once for every frame's worth of time that passes.
  Out Pop();

  /// Frames held before playing starts again, by the jitter measured so far.
  int TargetDepth() const;
  int Held() const { return static_cast<int>(frames.size()); }
  bool Playing() const { return playing; }
  /// Arrival jitter, smoothed, in seconds.
  double Jitter() const { return jitter; }

 private:
  int64_t Unwrap(uint16_t sequence) const;

  Settings settings;
  std::map<int64_t, std::vector<uint8_t>> frames;
  bool started = false, playing = false, played = false;
  int64_t highest = 0, next = 0;
  int misses = 0;
  double lastTransit = 0, jitter = 0;
};

}  // namespace korvo
