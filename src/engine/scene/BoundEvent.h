#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"

namespace kestro {

/// A list of listeners, each bound to a component. A copied tree's events call the copy's components, and a
/// destroyed listener is skipped.
template <class... Args>
class BoundEvent {
 public:
  /// `action` is a member function of `T`, or a lambda that takes `T&` first and captures no component.
  template <std::derived_from<Entity> T, class Action>
  void Add(T& target, Action action) {
    std::erase_if(listeners_, [](const Listener& listener) { return listener.bound && !listener.target; });
    listeners_.push_back({target, true, [action](Entity* entity, Args... args) {
                            std::invoke(action, static_cast<T&>(*entity), args...);
                          }});
  }
  /// For a listener that belongs to no component.
  void Add(std::function<void(Args...)> action) {
    listeners_.push_back({nullptr, false, [action](Entity*, Args... args) { action(args...); }});
  }
  void Remove(const Entity& target) {
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.target == &target; });
  }
  void Clear() { listeners_.clear(); }
  bool IsEmpty() const { return listeners_.empty(); }

  void operator()(Args... args) const {
    // A listener may change the list, or destroy the event's owner.
    for (const Listener& listener : std::vector(listeners_)) {
      if (!listener.bound || listener.target) listener.call(listener.target.Get(), args...);
    }
  }

 private:
  struct Listener {
    Ref<Entity> target;
    bool bound;
    std::function<void(Entity*, Args...)> call;
  };
  std::vector<Listener> listeners_;
};

}  // namespace kestro
