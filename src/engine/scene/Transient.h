#pragma once

#include <type_traits>
#include <utility>

namespace kestro {

/// A field that a copy of its component does not inherit: run-time state, caches, whatever is uniquely owned.
/// It is used exactly like a `T`.
template <class T>
class Transient : public T {
 public:
  Transient() = default;
  Transient(const Transient&) : T() {}
  Transient(Transient&&) noexcept = default;
  Transient& operator=(const Transient&) = default;
  Transient& operator=(Transient&&) noexcept = default;
  Transient& operator=(T value) {
    T::operator=(std::move(value));
    return *this;
  }
};

/// A number, flag, enumerator or pointer goes back to the value that it was declared with.
template <class T>
requires std::is_scalar_v<T>
class Transient<T> {
 public:
  Transient(T initial = {}) : value_(initial), initial_(initial) {}
  Transient(const Transient& original) : Transient(original.initial_) {}
  Transient& operator=(const Transient& other) { return *this = other.value_; }
  Transient& operator=(T value) {
    value_ = value;
    return *this;
  }

  operator T&() { return value_; }
  operator const T&() const { return value_; }
  T operator->() const { return value_; }

 private:
  T value_;
  T initial_;
};

}  // namespace kestro
