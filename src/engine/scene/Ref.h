#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace kestro {

class Entity;

/// Thrown by following a `Ref` that is empty or whose target was destroyed.
class DeadReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// A slot of the entity table, and which of its successive occupants is meant. Slot 0 is always empty.
struct Handle {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool operator==(const Handle&) const = default;
};

namespace detail {

/// An entity's address and the generation of its slot in one word, so that following a reference reads eight bytes
/// and a cache line holds eight slots. Addresses of user memory fit in the low 48 bits.
class Slot {
 public:
  static constexpr int kAddressBits = 48;
  static constexpr uint32_t kLastGeneration = (1u << (64 - kAddressBits)) - 1;

  constexpr Slot() = default;
  constexpr explicit Slot(uint32_t generation) : word_(uint64_t{generation} << kAddressBits) {}

  Entity* EntityOf(uint32_t generation) const {
    return word_ >> kAddressBits == generation ? reinterpret_cast<Entity*>(word_ & kAddressMask) : nullptr;
  }
  Entity* GetEntity() const { return reinterpret_cast<Entity*>(word_ & kAddressMask); }
  uint32_t Generation() const { return static_cast<uint32_t>(word_ >> kAddressBits); }
  void SetEntity(Entity* entity);

 private:
  static constexpr uint64_t kAddressMask = (uint64_t{1} << kAddressBits) - 1;

  uint64_t word_ = 0;
};
static_assert(sizeof(Slot) == 8);
extern constinit Slot* slots;
/// Set while this thread copies an object tree.
extern constinit thread_local bool copying_tree;

Handle CounterpartInCopy(Handle original);

/// While it lives, copies of the reserved entities take their reserved slots, and copied references follow them.
class TreeCopy {
 public:
  TreeCopy();
  ~TreeCopy();
  void Reserve(const Entity& original);
};

[[noreturn]] void ThrowDeadReference(const char* accessor);

inline Entity* Resolve(Handle handle) { return slots[handle.slot].EntityOf(handle.generation); }
inline Handle Copied(Handle handle) { return copying_tree ? CounterpartInCopy(handle) : handle; }

}  // namespace detail

/// What a `Ref` can point at: a scene object or a component.
class Entity {
 public:
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  Handle GetHandle() const { return handle_; }

 protected:
  Entity();
  /// Takes the slot that the running tree copy has reserved for the original.
  Entity(const Entity& original);
  /// Ends every reference to this entity, ahead of freeing it.
  void Vacate();

 private:
  Handle handle_;
};

/// Observes a scene object, a component, or an interface of a component. It is false once the target is destroyed,
/// and following it then throws. When an object tree is copied, a `Ref` into that tree points into the copy.
/// `T` may be incomplete until the reference is followed. Only the main thread may test or follow one.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : handle_(HandleOf(target)) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : handle_(HandleOf(&target)) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : handle_(other.GetHandle()) {}
  Ref(const Ref& other) : handle_(detail::Copied(other.handle_)) {}
  Ref(Ref&&) noexcept = default;
  Ref& operator=(const Ref& other) { return *this = Ref(other); }
  Ref& operator=(Ref&&) noexcept = default;

  /// The target, or null.
  T* Get() const {
    if constexpr (std::is_base_of_v<Entity, T>) {
      return static_cast<T*>(detail::Resolve(handle_));
    } else {
      return dynamic_cast<T*>(detail::Resolve(handle_));
    }
  }
  T* operator->() const {
    if (!*this) detail::ThrowDeadReference(__PRETTY_FUNCTION__);
    return Get();
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return detail::Resolve(handle_) != nullptr; }
  bool operator!() const { return detail::Resolve(handle_) == nullptr; }
  operator T*() const { return Get(); }

  /// The same target as another type, or nothing when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(detail::Resolve(handle_));
  }
  Handle GetHandle() const { return handle_; }

  /// References are equal when they lead to the same target; all dead and empty ones are equal.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return detail::Resolve(handle_) == detail::Resolve(other.GetHandle());
  }
  template <class U>
  bool operator==(U* other) const {
    return detail::Resolve(handle_) == detail::Resolve(HandleOf(other));
  }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  template <class U>
  static Handle HandleOf(U* target) {
    if (!target) return {};
    if constexpr (std::is_base_of_v<Entity, U>) {
      return target->GetHandle();
    } else {
      return dynamic_cast<const Entity&>(*target).GetHandle();
    }
  }

  Handle handle_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Entity> T>
Ref(T&) -> Ref<T>;

}  // namespace kestro

/// Maps are keyed by `Handle`, which, unlike a `Ref`, keeps its value when the target dies.
template <>
struct std::hash<kestro::Handle> {
  size_t operator()(kestro::Handle handle) const noexcept { return size_t{handle.generation} << 32 | handle.slot; }
};
