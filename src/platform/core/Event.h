// A list of callbacks, each of which ends with its owner.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace korvo {

/// Runs a callback; an exception is logged as an error instead of ending the game.
void Guarded(const std::function<void()>& callback);

/// The part of Event that does not depend on its arguments.
class EventBase {
 public:
  EventBase() = default;
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;

  /// Removes the run-time listeners of one owner.
  void Remove(const Living* owner);
  /// Removes every run-time listener; authored bindings stay.
  void ClearListeners();
  bool Empty() const;

 protected:
  using Call = std::function<void(void* arguments)>;
  void Insert(const Living* owner, bool authored, Call call);
  void Dispatch(void* arguments) const;

 private:
  struct Listener;
  void RemoveIf(const std::function<bool(const Listener&)>& test);

  std::vector<std::shared_ptr<Listener>> listeners;
};

/// Authored bindings run first, then run-time listeners, each in the order added. A callback may add or
/// remove listeners, or destroy the event.
template <class... Args>
class Event : public EventBase {
 public:
  using Callback = std::function<void(Args...)>;

  /// A run-time listener, for game rules: `button->onClick.Add(this, &Contract::AceitarTermos)`.
  void Add(const Living* owner, Callback callback) { Insert(owner, false, Wrap(std::move(callback))); }
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Add(T* owner, Method method) {
    Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  /// An authored binding, for content: `button.onClick.Bind(contract, &Contract::AbrirMenu)`.
  /// It ends with `target`, which the callback may therefore capture by reference.
  void Bind(const Living& target, Callback callback) { Insert(&target, true, Wrap(std::move(callback))); }
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Bind(T& target, Method method) {
    Bind(target, [&target, method](Args... args) { (target.*method)(args...); });
  }

  void Raise(Args... args) const {
    auto deliver = [&](const Callback& callback) { callback(args...); };
    Delivery delivery = std::ref(deliver);
    Dispatch(&delivery);
  }

 private:
  using Delivery = std::function<void(const Callback&)>;
  static Call Wrap(Callback callback) {
    return
        [callback = std::move(callback)](void* delivery) { (*static_cast<Delivery*>(delivery))(callback); };
  }
};

}  // namespace korvo
