#pragma once

#include <utility>
#include <vector>

namespace kestro {

/// A stack of spare objects that never gives its storage back. `T` is a pointer, a `Ref` or an owning handle.
template <class T>
class Cache {
 public:
  int Count() const { return static_cast<int>(arr.size()); }
  T& Item(int i) { return arr[i]; }
  T& operator[](int i) { return arr[i]; }
  auto begin() const { return arr.begin(); }
  auto end() const { return arr.end(); }

  void ToCache(T item) { arr.push_back(std::move(item)); }
  /// The spare that was added last, or an empty `T`.
  T GetOne() {
    if (arr.empty()) return T{};
    T spare = std::move(arr.back());
    arr.pop_back();
    return spare;
  }
  T GetOneOrCreate(auto&& createOne) { return arr.empty() ? T(createOne()) : GetOne(); }
  void ResetToZero() { arr.clear(); }

 private:
  std::vector<T> arr;
};

}  // namespace kestro
