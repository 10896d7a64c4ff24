/*
 * Keeps at most 200 posted drawings and runs them under one recursive lock, so a drawing may
 * itself post another without deadlock.
 */
#include "platform/core/EditorGizmo.h"

namespace korvo {

void EditorGizmo::Draw(std::function<void()> action) {
  constexpr size_t kMost = 200;
  if (!action) return;
  std::lock_guard lock(lockObj);
  if (actions.size() >= kMost) actions.pop_front();
  actions.push_back(std::move(action));
}

void EditorGizmo::DrawQueued() {
  std::lock_guard lock(lockObj);
  while (!actions.empty()) {
    auto action = std::move(actions.front());
    actions.pop_front();
    action();
  }
}

}  // namespace korvo
