// Authored motion: clips that pose things by time, and the two components that play them.
#pragma once

#include <deque>
#include <map>

#include "platform/scene/Component.h"

namespace korvo {

struct AnimationClip {
  struct Cue {
    float time;  ///< s
    std::function<void()> action;
  };

  float length = 1;  ///< s
  bool loop = false;
  std::function<void(float seconds)> pose;
  std::vector<Cue> cues;
};

/// Plays named clips one after another.
class AnimationPlayer : public Component {
 public:
  std::map<std::string, AnimationClip> clips;
  float speed = 1;

  /// Starts the clip from its beginning and forgets the queue.
  void Play(const std::string& clip);
  /// Plays the clip once those before it have ended.
  void PlayQueued(const std::string& clip);
  void Stop() { queue.clear(); }
  bool IsPlaying() const { return !queue.empty(); }
  /// Empty when nothing plays.
  std::string Current() const { return queue.empty() ? std::string() : queue.front(); }

 protected:
  void OnFrame() override;

 private:
  std::deque<std::string> queue;
  float time = 0;
};

/// An AnimationPlayer steered by named parameters: game rules set them and content's `drive` reads them
/// every frame, to choose clips or to pose things directly.
class Animator : public AnimationPlayer {
 public:
  std::function<void(Animator&, float dt)> drive;

  void SetBool(const std::string& parameter, bool value) { parameters[parameter] = value; }
  void SetFloat(const std::string& parameter, float value) { parameters[parameter] = value; }
  bool GetBool(const std::string& parameter) const { return GetFloat(parameter) != 0; }
  float GetFloat(const std::string& parameter) const;

 protected:
  void OnFrame() override;

 private:
  std::map<std::string, float> parameters;
};

}  // namespace korvo
