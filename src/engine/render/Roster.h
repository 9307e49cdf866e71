#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

/// A component that is listed, with the others of its class `T`, while it is enabled and active in the scene.
template <class T>
class Rostered : public Component {
 public:
  /// In no particular order; valid until one is enabled or disabled.
  static const std::vector<T*>& Running() { return List(); }

  void WhenEnabled() override {
    place_ = List().size();
    List().push_back(static_cast<T*>(this));
  }
  void WhenDisabled() override {
    std::vector<T*>& list = List();
    list.back()->Rostered::place_ = place_;
    list[place_] = list.back();
    list.pop_back();
  }

 private:
  static std::vector<T*>& List() {
    // Never destroyed, because objects may outlive the other statics.
    static auto* list = std::make_unique<std::vector<T*>>().release();
    return *list;
  }

  size_t place_ = 0;
};

}  // namespace kestro
