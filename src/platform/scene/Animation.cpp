/*
 * Plays queued clips one after another, handing each frame's time to the clip's pose and firing
 * its cues; Animator runs its drive function first, so that what it changes counts in the same
 * frame.
 */
#include "platform/scene/Animation.h"

#include "platform/core/Log.h"

namespace korvo {

void AnimationPlayer::Play(const std::string& clip) {
  Stop();
  PlayQueued(clip);
}

void AnimationPlayer::PlayQueued(const std::string& clip) {
  if (!clips.contains(clip)) return Log::Error("\"{}\" has no animation named \"{}\"", Owner().name, clip);
  // Only an empty queue rewinds; otherwise the clip now playing would jump back.
  if (queue.empty()) time = 0;
  queue.push_back(clip);
}

void AnimationPlayer::OnFrame() {
  if (queue.empty()) return;
  const AnimationClip& clip = clips.at(queue.front());
  float from = time, to = time + Time::Delta() * speed;
  bool ended = to >= clip.length;
  time = !ended ? to : clip.loop ? Repeat(to, clip.length) : 0;
  if (ended && !clip.loop) queue.pop_front();

  // A clip that ends is posed at its exact length, although time is already 0 for the next one.
  if (clip.pose) clip.pose(ended && !clip.loop ? clip.length : time);
  for (const AnimationClip::Cue& cue : clip.cues)
    if (cue.time >= from && (cue.time < to || ended)) Guarded(cue.action);
}

float Animator::GetFloat(const std::string& parameter) const {
  auto found = parameters.find(parameter);
  return found == parameters.end() ? 0 : found->second;
}

void Animator::OnFrame() {
  if (drive) drive(*this, Time::Delta());
  AnimationPlayer::OnFrame();
}

}  // namespace korvo
