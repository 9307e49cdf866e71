#pragma once

#include <array>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/platform/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transient.h"

namespace kestro {

class Camera;
class Collider;
class Component;
class SceneObject;
struct Contact;

/// The callbacks for which the engine asks whether a class overrides them. The first four run every frame.
enum class Callback {
  kPhysicsStep,
  kFrameStep,
  kAfterFrameStep,
  kGuiPass,
  kWhenStarted,
  kWhenContactBegins,
  kWhenContactStays,
  kWhenContactEnds,
  kWhenTriggerEntered,
  kWhenTriggerStays,
  kWhenTriggerExited,
  kBeforeCameraRenders,
};
inline constexpr int kStepCallbackCount = 4;

/// What the engine knows of one component class.
struct ComponentClass {
  uint32_t overridden;  ///< One bit for each `Callback`.
  std::unique_ptr<Component> (*copy)(const Component&);
};

/// A piece of behaviour or data on a scene object. Every component class must be copyable: see `Transient`.
class Component : public Entity {
 public:
  /// Not yet valid in a constructor.
  SceneObject& Object() const { return *object_; }
  /// The object's name.
  const std::string& Name() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the scene.
  bool IsActiveAndEnabled() const;

  /// Removes the component from its object at the end of the frame.
  void Destroy();
  void DestroyNow();

  /// Runs the routine's first slice at once. It goes on while the game is paused or the component is disabled, and
  /// dies when the object is deactivated or the component destroyed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  /// Once, when the object is first active in the scene, even if the component is disabled.
  virtual void WhenCreated() {}
  virtual void WhenEnabled() {}
  /// Once, before the first step.
  virtual void WhenStarted() {}
  virtual void PhysicsStep() {}
  virtual void FrameStep() {}
  virtual void AfterFrameStep() {}
  /// The immediate-mode interface pass.
  virtual void GuiPass() {}
  virtual void WhenDisabled() {}
  /// Only for a component that was created.
  virtual void WhenDestroyed() {}

  // Contacts and triggers reach disabled components too.
  virtual void WhenContactBegins(const Contact&) {}
  virtual void WhenContactStays(const Contact&) {}
  virtual void WhenContactEnds(const Contact&) {}
  virtual void WhenTriggerEntered(Collider& /*other*/) {}
  virtual void WhenTriggerStays(Collider& /*other*/) {}
  virtual void WhenTriggerExited(Collider& /*other*/) {}

  /// For each camera that is about to draw a renderer of this object.
  virtual void BeforeCameraRenders(Camera&) {}
  virtual void WhenFocusChanged(bool /*focused*/) {}
  /// Before the program destroys the scene to quit.
  virtual void WhenQuitting() {}

  // For components that mirror their object elsewhere, after `WatchObject`. They must not change the hierarchy.
  /// The world transform has changed since it was last read; it is not reported again until it has been read.
  /// Note it and read it later: the rest of the tree is not up to date yet.
  virtual void WhenMoved() {}
  /// The object or one of its ancestors has another parent, or another place among its siblings.
  virtual void WhenReparented() {}
  virtual void WhenLayerChanged() {}

  bool Overrides(Callback callback) const { return class_->overridden >> static_cast<int>(callback) & 1; }
  /// Runs one of the component's callbacks, logging whatever it throws.
  void RunGuarded(auto&& callback) {
    const std::type_info& type = typeid(*this);
    const Handle handle = GetHandle();
    try {
      callback();
    } catch (const std::exception& error) {
      ReportFailure(type, handle, error);
    }
  }

 protected:
  Component() = default;
  Component(const Component& original) : Entity(original), enabled_(original.enabled_) {}

  /// Asks for `WhenMoved`, `WhenReparented` and `WhenLayerChanged`. A copy has to ask again.
  void WatchObject(bool watch);

 private:
  friend class ObjectStore;
  friend class SceneObject;
  friend class Scheduler;

  static void ReportFailure(const std::type_info& type, Handle handle, const std::exception& error);
  /// Calls whichever of `WhenCreated`, `WhenEnabled` and `WhenDisabled` the flags now call for.
  void Reconcile();
  /// Disables the component for good and calls `WhenDestroyed`.
  void Retire();

  SceneObject* object_ = nullptr;
  const ComponentClass* class_ = nullptr;
  std::array<int, kStepCallbackCount> step_index_ = {-1, -1, -1, -1};
  bool enabled_ = true;
  bool created_ = false;
  bool creating_ = false;
  bool running_ = false;  ///< Between `WhenEnabled` and `WhenDisabled`.
  bool started_ = false;
  bool dying_ = false;
  bool watching_ = false;
  bool has_routines_ = false;
};

namespace detail {

// A member that is still `Component`'s own has a pointer of that class; a private override is not accessible at all.
template <class Result, class... Args>
void Inherited(Result (Component::*)(Args...));
#define KESTRO_OVERRIDE_BIT(name) (requires { Inherited(&T::name); } ? 0u : 1u << static_cast<int>(Callback::k##name))

template <class T>
inline constexpr ComponentClass kClassOf = {
    KESTRO_OVERRIDE_BIT(PhysicsStep) | KESTRO_OVERRIDE_BIT(FrameStep) | KESTRO_OVERRIDE_BIT(AfterFrameStep) |
        KESTRO_OVERRIDE_BIT(GuiPass) | KESTRO_OVERRIDE_BIT(WhenStarted) | KESTRO_OVERRIDE_BIT(WhenContactBegins) |
        KESTRO_OVERRIDE_BIT(WhenContactStays) | KESTRO_OVERRIDE_BIT(WhenContactEnds) |
        KESTRO_OVERRIDE_BIT(WhenTriggerEntered) | KESTRO_OVERRIDE_BIT(WhenTriggerStays) |
        KESTRO_OVERRIDE_BIT(WhenTriggerExited) | KESTRO_OVERRIDE_BIT(BeforeCameraRenders),
    [](const Component& original) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(original));
    }};

#undef KESTRO_OVERRIDE_BIT

}  // namespace detail
}  // namespace kestro
