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
    Write(value);
    Store::Save();
    onChanged.Raise(value);
  }
  /// As Set, but a value equal to the initial one is stored too, so that it stays the player's choice
  /// when the initial value is another one later.
  void Choose(T value) {
    if (Store::Has(key) || value != Value()) return Set(value);
    Write(value);
    Store::Save();
  }

  /// Calls `apply` with the value now, and again at every change for as long as `owner` lives.
  void Follow(const Living* owner, std::function<void(T)> apply) {
    apply(Value());
    onChanged.Add(owner, std::move(apply));
  }

 private:
  void Write(const T& value) {
    if constexpr (std::is_same_v<T, std::string>)
      Store::SetString(key, value);
    else if constexpr (std::is_same_v<T, float>)
      Store::SetFloat(key, value);
    else
      Store::SetInt(key, value);
  }

  std::string key;
  T initial;
};

using BoolVariable = Variable<bool>;
using IntVariable = Variable<int>;
using FloatVariable = Variable<float>;
using TextVariable = Variable<std::string>;

}  // namespace korvo
