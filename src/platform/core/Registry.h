// One process-wide set of items for each type. An item is a pointer or the like, and null is no item.
#pragma once

#include <functional>
#include <unordered_set>

namespace korvo {

template <class Item>
class Registry {
 public:
  using SelectionStrategy = std::function<Item(const std::unordered_set<Item>&)>;

  static bool TryAdd(const Item& item) { return item && items.insert(item).second; }
  static bool Remove(const Item& item) { return items.erase(item) > 0; }
  static Item GetFirst() { return items.empty() ? Item() : *items.begin(); }
  static Item Get(const SelectionStrategy& strategy) { return strategy(items); }
  static const std::unordered_set<Item>& All() { return items; }

 private:
  static inline std::unordered_set<Item> items;
};

}  // namespace korvo
