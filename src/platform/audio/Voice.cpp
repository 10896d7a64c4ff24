#include "platform/audio/Voice.h"

#include <cmath>

#include "platform/audio/ClipState.h"

namespace korvo {
namespace {

constexpr float kInaudible = 0.001f;

}  // namespace

bool Voice::Advance(float dt, Hearing hearing) {
  if (paused) return true;
  hearing.gain *= gain;
  bool audible = Speaker::IsOpen() && hearing.gain > kInaudible;
  if (clip->IsStreamed()) return AdvanceStream(dt, hearing, audible);
  if (audible && !channel) {
    // The clock waits for the clip to be made, and then for the device to begin.
    if (PrepareClip(clip)) channel = std::make_unique<Channel>(clip, position, hearing);
    return true;
  }
  if (audible)
    channel->Update(hearing);
  else
    channel.reset();

  position += dt * std::max(hearing.pitch, 0.f);
  if (position < clip->Length()) return true;
  position = std::fmod(position, clip->Length());
  return hearing.loop;
}

bool Voice::AdvanceStream(float dt, const Hearing& hearing, bool audible) {
  // A stream never ends; what is not heard is let go at the pace it would have played.
  if (audible && !channel)
    channel = std::make_unique<Channel>(clip, 0, hearing);
  else if (audible)
    channel->Update(hearing);
  else {
    channel.reset();
    clip->Internal().stream->Drop(static_cast<size_t>(std::lround(dt * clip->Rate())));
  }
  position += dt;
  return true;
}

}  // namespace korvo
