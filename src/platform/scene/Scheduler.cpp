/*
 * Keeps routines and timers as tasks in one list and advances those that are due each time Run is
 * called for a phase. Start runs a routine up to its first wait, where await_suspend notes on the
 * task what it waits for; IsDue reads those notes and Resume continues it. Stopping merely marks a
 * task, and the end of Run frees the marked ones and those whose owner is gone.
 */
#include "platform/scene/Scheduler.h"

#include <optional>

namespace korvo {

struct Task {
  Ref<Component> owner;
  bool stopped = false;
  Wait::Kind waitsFor = Wait::Kind::GameTime;
  double due = 0;     ///< s, on the clock that it waits for
  int64_t since = 0;  ///< the frame in which the wait began

  std::optional<Routine> routine;
  std::coroutine_handle<> innermost;

  std::function<void()> timerAction;
  double period = -1;

  bool Running() const { return !stopped && owner; }
};

namespace {

// Sums of frame times fall a rounding error short of the moment they are meant to reach.
constexpr double kSlack = 1e-6;

std::vector<std::shared_ptr<Task>> tasks;

// A step wait can end in the frame in which it began, but a frame or clock wait cannot: the check
// on `since` holds even a wait of zero seconds over to a later frame.
bool IsDue(const Task& task, Scheduler::Phase phase) {
  if (task.waitsFor == Wait::Kind::Step) return phase == Scheduler::Phase::Step;
  if (task.waitsFor == Wait::Kind::EndOfFrame) return phase == Scheduler::Phase::EndOfFrame;
  if (phase != Scheduler::Phase::Frame || task.since == Time::FrameCount()) return false;
  if (task.waitsFor == Wait::Kind::Frame) return true;
  return (task.waitsFor == Wait::Kind::RealTime ? Time::RealNow() : Time::Now()) + kSlack >= task.due;
}

void Fire(Task& timer) {
  // Settled before the action runs, so an action that stops its own timer is not overruled.
  timer.stopped = timer.period < 0;
  // A late timer does not fire in a burst: due at 2.0 with a period of 0.5 and run at 3.2, it is
  // next due at 3.2, not 2.5.
  timer.due = std::max(timer.due + timer.period, Time::Now());
  Guarded(timer.timerAction);
}

}  // namespace

bool TaskHandle::Running() const {
  auto held = task.lock();
  return held && held->Running();
}

void TaskHandle::Stop() {
  if (auto held = task.lock()) held->stopped = true;
}

void Wait::await_suspend(Routine::Handle routine) const {
  Task& task = *routine.promise().task;
  // A routine may await another, so the one to resume is the one that waits, not the task's
  // outermost.
  task.innermost = routine;
  task.waitsFor = kind;
  task.since = Time::FrameCount();
  task.due = seconds + (kind == Kind::RealTime ? Time::RealNow() : Time::Now());
}

Routine Until(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

void Scheduler::Resume(Task& task) {
  task.innermost.resume();
  if (!task.routine->handle.done()) return;
  task.stopped = true;
  Guarded([&] { task.routine->await_resume(); });
}

TaskHandle Scheduler::Start(Component& owner, Routine routine) {
  auto task = std::make_shared<Task>();
  task->owner = owner;
  task->innermost = routine.handle;
  routine.handle.promise().task = task.get();
  task->routine.emplace(std::move(routine));
  // Listed before its first part runs, so that a Stop from inside that part finds it.
  tasks.push_back(task);
  Resume(*task);
  return TaskHandle(task);
}

TaskHandle Scheduler::SetTimer(Component& owner, double delay, double period, std::function<void()> action) {
  auto task = std::make_shared<Task>();
  task->owner = owner;
  task->due = Time::Now() + delay;
  task->since = -1;
  task->period = period;
  task->timerAction = std::move(action);
  tasks.push_back(task);
  return TaskHandle(task);
}

void Scheduler::Stop(const Component& owner, Kind kind) {
  for (const auto& task : tasks)
    if (task->owner.Get() == &owner && task->routine.has_value() == (kind == Kind::Routines))
      task->stopped = true;
}

void Scheduler::Run(Phase phase) {
  // Tasks begun on the way wait for the next run. A stopped one is freed only afterwards, since it may
  // have stopped itself.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    if (!task.Running() || !IsDue(task, phase)) continue;
    if (task.routine)
      Resume(task);
    else
      Fire(task);
  }
  std::erase_if(tasks, [](const auto& task) { return !task->Running(); });
}

void Scheduler::Clear() { tasks.clear(); }

}  // namespace korvo
