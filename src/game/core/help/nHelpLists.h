#pragma once

#include <algorithm>
#include <concepts>
#include <type_traits>
#include <vector>

#include "game/core/math/mRandom.h"

/// Lists. Where there is no element to give, the result is an empty `T`: a null pointer, an empty `Ref`, a zero.
namespace kestro::nHelp {

template <class T>
bool isEmpty(const std::vector<T>& list) {
  return list.empty();
}
template <class T>
bool NotEmpty(const std::vector<T>& list) {
  return !list.empty();
}
template <class T>
int Size(const std::vector<T>& list) {
  return static_cast<int>(list.size());
}
template <class T>
bool isExists(const std::vector<T>& list, const std::type_identity_t<T>& val) {
  return std::find(list.begin(), list.end(), val) != list.end();
}

/// Returns whether it added the value.
template <class T>
bool AddIfNotExits(std::vector<T>& list, const std::type_identity_t<T>& val) {
  if (isExists(list, val)) return false;
  list.push_back(val);
  return true;
}
template <class T>
T& AddRet(std::vector<T>& list, std::type_identity_t<T> data) {
  return list.emplace_back(std::move(data));
}

template <class T>
T Back(const std::vector<T>& list) {
  return list.empty() ? T{} : list.back();
}
template <class T>
T Last_NoAlloc(const std::vector<T>& list) {
  return Back(list);
}
/// The list must not be empty.
template <class T>
T PopBack(std::vector<T>& list) {
  T last = std::move(list.back());
  list.pop_back();
  return last;
}
template <class T>
T GetRandom(const std::vector<T>& list) {
  return list.empty() ? T{} : mRandom::rd.Pick(list);
}

/// The last element takes the removed one's place. An integer is always an index; one out of range does nothing.
template <class T>
void RemoveFast(std::vector<T>& list, std::integral auto index) {
  const auto place = static_cast<size_t>(index);
  if (place >= list.size()) return;
  if (place + 1 < list.size()) list[place] = std::move(list.back());
  list.pop_back();
}
template <class T>
requires(!std::integral<T>) void RemoveFast(std::vector<T>& list, const std::type_identity_t<T>& val) {
  RemoveFast(list, std::find(list.begin(), list.end(), val) - list.begin());
}

// These three give a changed copy.
template <class T>
[[nodiscard]] std::vector<T> AddArray_AndReturnBack(std::vector<T> target, const std::vector<T>& items) {
  target.insert(target.end(), items.begin(), items.end());
  return target;
}
template <class T>
[[nodiscard]] std::vector<T> Add_AndReturnBack(std::vector<T> target, std::type_identity_t<T> item) {
  target.push_back(std::move(item));
  return target;
}
template <class T>
[[nodiscard]] std::vector<T> RemoveAt_AndReturnBack(std::vector<T> source, int index) {
  source.erase(source.begin() + index);
  return source;
}

}  // namespace kestro::nHelp
