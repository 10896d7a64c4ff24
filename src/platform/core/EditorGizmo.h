// A bounded queue of debug drawings, for authors. Any thread may post to it.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace korvo {

class EditorGizmo {
 public:
  /// When the queue is full its oldest drawing is dropped.
  static void Draw(std::function<void()> action);
  /// Runs what was posted, oldest first.
  static void DrawQueued();

 private:
  static inline std::deque<std::function<void()>> actions;
  static inline std::recursive_mutex lockObj;
};

}  // namespace korvo
