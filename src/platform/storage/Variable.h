// An option that stores itself and announces its changes.
#pragma once

#include <type_traits>

#include "platform/core/Event.h"
#include "platform/scene/Assets.h"
#include "platform/storage/Store.h"

namespace korvo {

template <class T>
class Variable : public Asset {
 public:
  Variable(std::string key, T initial) : key(std::move(key)), initial(std::move(initial)) {}

  Event<T> onChanged;

  const T& Initial() const { return initial; }
  T Value() const {
    if constexpr (std::is_same_v<T, std::string>)
      return Store::GetString(key, initial);
    else if constexpr (std::is_same_v<T, float>)
      return Store::GetFloat(key, initial);
    else
      return static_cast<T>(Store::GetInt(key, initial));
  }

  /// Saves the store and raises onChanged, when the value differs.
  void Set(T value) {
    if (value == Value()) return;
    if constexpr (std::is_same_v<T, std::string>)
      Store::SetString(key, value);
    else if constexpr (std::is_same_v<T, float>)
      Store::SetFloat(key, value);
    else
      Store::SetInt(key, value);
    Store::Save();
    onChanged.Raise(value);
  }

  /// Calls `apply` with the value now, and again at every change for as long as `owner` lives.
  void Follow(const Living* owner, std::function<void(T)> apply) {
    apply(Value());
    onChanged.Add(owner, std::move(apply));
  }

 private:
  std::string key;
  T initial;
};

using BoolVariable = Variable<bool>;
using IntVariable = Variable<int>;
using FloatVariable = Variable<float>;
using TextVariable = Variable<std::string>;

}  // namespace korvo
