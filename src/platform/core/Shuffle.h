// A list in random order.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace korvo {

template <class T>
std::vector<T> Shuffle(std::vector<T> items) {
  for (int left = static_cast<int>(items.size()); left > 1; --left)
    std::swap(items[left - 1], items[Random::Shared().Range(0, left)]);
  return items;
}

}  // namespace korvo
