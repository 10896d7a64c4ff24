/*
 * Forwards a component's switch, routines and timers to Stage and Scheduler, passing the component
 * along as the one they belong to.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scheduler.h"
#include "platform/scene/Stage.h"

namespace korvo {

void Component::SetEnabled(bool on) {
  enabled = on;
  if (created) Stage::Refresh(*this);
}

void Component::Destroy() { Stage::Condemn(*this); }

TaskHandle Component::Start(Routine routine) {
  if (!owner->Active()) return {};
  // Not reset here, so StopRoutines skips the Scheduler only for a component that never started a
  // routine.
  hasTasks = true;
  return Scheduler::Start(*this, std::move(routine));
}

void Component::StopRoutines() {
  if (hasTasks) Scheduler::Stop(*this, Scheduler::Kind::Routines);
}

TaskHandle Component::After(double seconds, std::function<void()> action) {
  // The period -1 means fire once; Every clamps its period to at least 0 and so cannot ask for
  // that by accident.
  return Scheduler::SetTimer(*this, seconds, -1, std::move(action));
}

TaskHandle Component::Every(double firstAfter, double period, std::function<void()> action) {
  return Scheduler::SetTimer(*this, firstAfter, std::max(period, 0.0), std::move(action));
}

void Component::StopTimers() { Scheduler::Stop(*this, Scheduler::Kind::Timers); }

}  // namespace korvo
