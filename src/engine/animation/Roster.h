#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Ref.h"

namespace kestro {

/// The enabled components of one system, in the order in which they joined. They may join and leave during a pass.
template <class T>
class Roster {
 public:
  void Join(T& member) { members_.push_back(member); }
  void Leave(T& member) {
    const auto found = std::find(members_.begin(), members_.end(), &member);
    if (found != members_.end()) *found = nullptr;
  }
  /// Leaves out those who join meanwhile, so that nobody is visited twice.
  void ForEach(auto&& visit) {
    std::erase(members_, nullptr);
    for (size_t i = 0, count = members_.size(); i < count; ++i) {
      if (T* member = members_[i]) member->RunGuarded([&] { visit(*member); });
    }
  }

 private:
  std::vector<Ref<T>> members_;
};

}  // namespace kestro
