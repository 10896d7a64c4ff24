#include "platform/voice/JitterBuffer.h"

#include <algorithm>
#include <cmath>

namespace korvo {

int64_t JitterBuffer::Unwrap(uint16_t sequence) const {
  return highest + static_cast<int16_t>(static_cast<uint16_t>(sequence - static_cast<uint16_t>(highest)));
}

void JitterBuffer::Push(uint16_t sequence, std::vector<uint8_t> frame, double arrival) {
  int64_t at = started ? Unwrap(sequence) : sequence;
  if (!started) highest = at;
  if ((played && at < next) || frames.contains(at)) return;  // too late to be heard, or heard already

  // Jitter as a smoothed change of transit time from one frame to the next.
  double transit = arrival - static_cast<double>(at) * settings.frameSeconds;
  if (started) jitter += (std::abs(transit - lastTransit) - jitter) / 16;
  lastTransit = transit;
  started = true;
  highest = std::max(highest, at);

  frames.emplace(at, std::move(frame));
  // A speaker far ahead of us, or a stalled playout, must not grow the buffer without end.
  while (std::ssize(frames) > 4 * settings.maxDepth) frames.erase(frames.begin());
}

int JitterBuffer::TargetDepth() const {
  int depth = 1 + static_cast<int>(std::ceil(3 * jitter / settings.frameSeconds));
  return std::clamp(depth, settings.minDepth, settings.maxDepth);
}

JitterBuffer::Out JitterBuffer::Pop() {
  if (!playing) {
    if (frames.empty() || highest - frames.begin()->first + 1 < TargetDepth()) return {};
    playing = played = true;
    next = std::max(next, frames.begin()->first);
    misses = 0;
  }
  // More in hand than the jitter needs only delays the voice: skip ahead.
  while (std::ssize(frames) > TargetDepth() + 2) {
    frames.erase(frames.begin());
    next = std::max(next, frames.begin()->first);
  }
  if (auto found = frames.find(next); found != frames.end()) {
    Out out{Out::Kind::Frame, std::move(found->second)};
    frames.erase(found);
    ++next;
    misses = 0;
    return out;
  }
  if (frames.empty() && ++misses > settings.concealedTail) {
    playing = false;  // the speaker stopped, or the line did: wait for a new run of frames
    return {};
  }
  frames.erase(frames.begin(), frames.lower_bound(next));
  ++next;
  return {Out::Kind::Lost, {}};
}

}  // namespace korvo
