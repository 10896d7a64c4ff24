// The enabled components of one type, in the order enabled, so that drawing never searches the scenes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace korvo {

template <class T>
class LiveList {
 public:
  static const std::vector<T*>& All() { return items; }
  /// How many were ever added.
  static uint64_t Additions() { return additions; }
  static void Add(T* item) {
    items.push_back(item);
    ++additions;
  }
  static void Remove(T* item) {
    auto found = std::find(items.rbegin(), items.rend(), item);
    if (found != items.rend()) items.erase(std::next(found).base());
  }

 private:
  static inline std::vector<T*> items;
  static inline uint64_t additions = 0;
};

}  // namespace korvo
