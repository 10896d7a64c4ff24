/*
 * Holds shared listeners, authored ones in front, and calls them in list order, logging what they
 * throw. A listener whose owner has gone is skipped by Dispatch and erased at the next Insert.
 */
#include "platform/core/Event.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace korvo {

void Guarded(const std::function<void()>& callback) {
  try {
    callback();
  } catch (const std::exception& failure) {
    Log::Error("A callback failed: {}", failure.what());
  }
}

struct EventBase::Listener {
  Ref<const Living> owner;
  bool owned, authored;
  Call call;
  bool removed = false;

  // `owned` tells a listener that never had an owner from one whose owner has gone, since both
  // Refs read null.
  bool Ended() const { return removed || (owned && !owner); }
};

void EventBase::Insert(const Living* owner, bool authored, Call call) {
  RemoveIf([](const Listener& listener) { return listener.Ended(); });
  auto place = authored ? std::ranges::find_if(listeners, [](auto& other) { return !other->authored; })
                        : listeners.end();
  listeners.insert(place,
                   std::make_shared<Listener>(Listener{owner, owner != nullptr, authored, std::move(call)}));
}

void EventBase::RemoveIf(const std::function<bool(const Listener&)>& test) {
  // The flag matters as well as the erasure: a Dispatch under way walks its own copy and must skip
  // this listener.
  std::erase_if(listeners, [&](auto& listener) { return listener->removed = test(*listener); });
}

void EventBase::Remove(const Living* owner) {
  RemoveIf([owner](const Listener& listener) { return !listener.authored && listener.owner.Get() == owner; });
}

void EventBase::ClearListeners() {
  RemoveIf([](const Listener& listener) { return !listener.authored; });
}

bool EventBase::Empty() const {
  return std::ranges::all_of(listeners, [](auto& listener) { return listener->Ended(); });
}

void EventBase::Dispatch(void* arguments) const {
  // The copy keeps list and listeners alive while callbacks change or destroy the event.
  for (const auto& listener : std::vector(listeners))
    if (!listener->Ended()) Guarded([&] { listener->call(arguments); });
}

}  // namespace korvo
