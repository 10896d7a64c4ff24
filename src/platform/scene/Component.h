// A piece of behaviour on an object. Content fills its public fields; the engine calls its hooks.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace korvo {

class Collider;
struct Collision;

class Component : public Living {
 public:
  Object& Owner() const { return *owner; }
  template <class T>
  T* Get() const {
    return owner->Get<T>();
  }

  /// This component's own switch. Routines and timers run on while it is off.
  bool Enabled() const { return enabled; }
  void SetEnabled(bool on);
  /// Enabled, awake and on an active object: between OnEnable and OnDisable.
  bool Live() const { return live; }
  /// Removes this component (not its object) at the end of the frame.
  void Destroy();

  /// Runs the routine up to its first wait. It ends when the object is deactivated or the component
  /// destroyed; on an inactive object it does not start.
  TaskHandle Start(Routine routine);
  void StopRoutines();
  /// Timers count game time, never fire inside the call that sets them, survive deactivation and end with
  /// the component.
  TaskHandle After(double seconds, std::function<void()> action);
  TaskHandle Every(double firstAfter, double period, std::function<void()> action);
  void StopTimers();

  // Physics calls these on the components of both objects and of their bodies, enabled or not.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  /// Once a step for each body inside.
  virtual void OnTriggerStay(Collider& /*other*/) {}
  /// Not called for a collider that is destroyed or switched off inside.
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision&) {}

 protected:
  /// Once, when the object is first active, even if the component is disabled. OnEnable follows directly.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first step or frame, after everything built with it has been created.
  virtual void OnStart() {}
  // The three defaults take the component off that list for good, so an override must not call them.
  /// Before every physics step.
  virtual void OnStep() { hooks &= ~kStepHook; }
  virtual void OnFrame() { hooks &= ~kFrameHook; }
  /// After every OnFrame, timer and routine.
  virtual void OnLateFrame() { hooks &= ~kLateHook; }
  virtual void OnDisable() {}
  /// Only if OnCreate ran. Everything destroyed with it can still be reached.
  virtual void OnDestroy() {}
  /// The window was minimised or restored.
  virtual void OnPause(bool /*paused*/) {}
  /// Before the objects are destroyed and the store is saved for the last time.
  virtual void OnQuit() {}
  /// Lower runs earlier within a step or frame; equals run in the order enabled.
  virtual int Order() const { return 0; }

 private:
  friend class Object;
  friend class Stage;
  enum : uint8_t { kStepHook = 1, kFrameHook = 2, kLateHook = 4 };

  Object* owner = nullptr;
  uint8_t hooks = kStepHook | kFrameHook | kLateHook;
  uint8_t listed = 0;  ///< the hook lists that hold it now
  bool enabled = true, held = false, created = false, live = false, started = false, doomed = false;
  bool hasTasks = false;
};

}  // namespace korvo
