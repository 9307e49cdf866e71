#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace kestro {

/// A list that keeps its elements when it is cleared and hands them out again, so that per-frame records, and
/// whatever storage they own, cost no allocation.
template <class T>
class ListNotClear {
 public:
  int Count() const { return addedCount; }
  T& Item(int i) { return arr[i]; }
  T& operator[](int i) { return arr[i]; }
  const T& operator[](int i) const { return arr[i]; }
  auto begin() { return arr.begin(); }
  auto end() { return arr.begin() + addedCount; }
  auto begin() const { return arr.begin(); }
  auto end() const { return arr.begin() + addedCount; }

  void Add(T add) {
    if (HasSpare()) {
      arr[addedCount] = std::move(add);
    } else {
      arr.push_back(std::move(add));
    }
    ++addedCount;
  }
  /// Appends an element for the caller to refill: one from before the last `Clear`, else a new one.
  T& GetOne(auto&& createOne) {
    if (!HasSpare()) arr.push_back(createOne());
    return arr[addedCount++];
  }
  T& GetOne() {
    return GetOne([] { return T{}; });
  }
  /// The last element takes the removed one's place.
  void Remove(const T& item) {
    const auto found = std::find(begin(), end(), item);
    if (found == end()) return;
    std::iter_swap(found, end() - 1);
    // The caller keeps the removed element, so it must not be handed out again.
    std::iter_swap(end() - 1, arr.end() - 1);
    arr.pop_back();
    --addedCount;
  }
  void Clear() { addedCount = 0; }
  void RealClear() {
    addedCount = 0;
    arr.clear();
  }

 private:
  bool HasSpare() const { return addedCount < static_cast<int>(arr.size()); }

  std::vector<T> arr;
  int addedCount = 0;
};

}  // namespace kestro
