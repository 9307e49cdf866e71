#pragma once

#include <vector>

namespace kestro::physics {

/// Things with work outstanding, each listed once, in the order in which they asked. `T` keeps its place in the list
/// in an `int pending_index` that starts as -1.
template <class T>
class PendingList {
 public:
  bool IsEmpty() const { return items_.empty(); }
  void Add(T& item) {
    if (item.pending_index >= 0) return;
    item.pending_index = static_cast<int>(items_.size());
    items_.push_back(&item);
  }
  void Remove(T& item) {
    if (item.pending_index >= 0) items_[item.pending_index] = nullptr;
    item.pending_index = -1;
  }
  /// `work` may add more.
  void Drain(auto&& work) {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (T* item = items_[i]) {
        Remove(*item);
        work(*item);
      }
    }
    items_.clear();
  }

 private:
  std::vector<T*> items_;
};

}  // namespace kestro::physics
