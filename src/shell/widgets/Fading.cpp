/*
 * Spreads a change over frames; FadeGroup is a Tween that sets a group's alpha.
 */
#include "shell/widgets/Fading.h"

namespace korvo {

Routine Tween(float seconds, std::function<void(float)> apply) {
  for (double start = Time::Now(); Time::Now() < start + seconds;) {
    apply(static_cast<float>((Time::Now() - start) / seconds));
    co_await NextFrame();
  }
  // With seconds at 0 the loop is skipped and this is the only call.
  apply(1);
}

Routine FadeGroup(Ref<ui::Group> group, float from, float to, float seconds) {
  return Tween(seconds, [=](float share) { group->alpha = share < 1 ? Lerp(from, to, share) : to; });
}

}  // namespace korvo
