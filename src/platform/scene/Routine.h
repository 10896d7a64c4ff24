// Sequences that wait, written as coroutines:
//
//   Routine Curtain::Lower() {
//     co_await Seconds(kSettleTime);
//     co_await Fade(*group, 0, kFadeTime);  // another Routine
//   }
//
// Calling one does nothing until it is awaited or given to Component::Start. Take parameters by value (or
// as Refs), and do not write routines as capturing lambdas: both would dangle at the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace korvo {

struct Task;

/// A running routine or timer. Dropping the handle does not stop it.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}
  bool Running() const;
  void Stop();

 private:
  std::weak_ptr<Task> task;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ResumeCaller {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle self) const noexcept { return self.promise().caller; }
      void await_resume() const noexcept {}
    };
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    Task* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    handle.promise().task = caller.promise().task;
    handle.promise().caller = caller;
    return handle;
  }
  void await_resume() const {
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
  }

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

/// What a routine can wait for; made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { Frame, Step, EndOfFrame, GameTime, RealTime };
  Kind kind;
  double seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}
};

inline Wait NextFrame() { return {Wait::Kind::Frame}; }
/// Resumes after the next physics step.
inline Wait NextStep() { return {Wait::Kind::Step}; }
/// Resumes once this frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
/// Runs on while the game is paused.
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
/// Tests once a frame; does not wait when already true. GCC 12 destroys a lambda written inside a co_await
/// expression twice, so let it capture only pointers and references.
Routine Until(std::function<bool()> condition);

}  // namespace korvo
