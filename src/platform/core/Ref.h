// Weak handles. A Ref reads as absent once its target is gone, so nothing can dangle.
#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace korvo {

/// Anything that a Ref can point at and that can own subscriptions, timers and requests.
class Living {
 public:
  Living() = default;
  Living(const Living&) = delete;
  Living& operator=(const Living&) = delete;
  virtual ~Living() { Expire(); }

 protected:
  void Expire() { *alive = false; }

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// Throws; the engine logs it as an error and carries on with the next callback.
[[noreturn]] void FailAbsent(const std::type_info& pointer);

/// A field may be a Ref to a type that is only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), alive(target ? static_cast<const Living*>(target)->alive : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : Ref(other.Get()) {}

  T* Get() const { return alive && *alive ? target : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!Get()) FailAbsent(typeid(T*));
    return target;
  }

 private:
  T* target = nullptr;
  std::shared_ptr<const bool> alive;
};

}  // namespace korvo
