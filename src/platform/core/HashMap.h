// A dictionary whose Set adds or replaces.
#pragma once

#include <unordered_map>

namespace korvo {

template <class Key, class Value>
class HashMap : public std::unordered_map<Key, Value> {
 public:
  void Set(const Key& key, Value value) { this->insert_or_assign(key, std::move(value)); }
};

}  // namespace korvo
