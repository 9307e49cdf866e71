/*
 * Keeps a component's callbacks in step with its flags. Enabling and retiring only change a flag
 * and leave the rest to `Reconcile`, which compares the state wanted with the state last announced
 * and makes the calls that are due. Stepping and routines are handed to the scheduler, destruction
 * to the object store.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scheduler.h"

namespace kestro {

const std::string& Component::Name() const { return object_->Name(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && !dying_ && object_->IsActiveInScene(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (created_) Reconcile();
}

void Component::Reconcile() {
  // If `WhenCreated` disables its own component, the nested call ends here, and the outer one then
  // finds nothing to enable.
  if (creating_) return;  // The call further up the stack finishes the job.
  if (!created_) {
    if (dying_ || !object_->IsActiveInScene()) return;
    created_ = creating_ = true;
    RunGuarded([&] { WhenCreated(); });
    creating_ = false;
  }
  if (running_ == IsActiveAndEnabled()) return;
  // Flipped before the callback, so that a `SetEnabled` made inside it compares against the new
  // state.
  running_ = !running_;
  if (running_) {
    Scheduler::Get().Enlist(*this);
    RunGuarded([&] { WhenEnabled(); });
  } else {
    Scheduler::Get().Delist(*this);
    RunGuarded([&] { WhenDisabled(); });
  }
}

void Component::Retire() {
  // Once this flag is set the component no longer counts as active, so `Reconcile` delists a
  // running one and calls `WhenDisabled` before `WhenDestroyed`. A second call does nothing.
  if (std::exchange(dying_, true)) return;
  Reconcile();
  if (created_) RunGuarded([&] { WhenDestroyed(); });
  StopAllRoutines();
  WatchObject(false);
}

void Component::Destroy() { ObjectStore::Get().DestroyLater(*this); }

void Component::DestroyNow() { ObjectStore::Get().DestroyNow(*this); }

RoutineId Component::StartRoutine(Routine routine) {
  if (dying_ || !object_->IsActiveInScene()) {
    LogWarning("A routine cannot start on the inactive object \"{}\"", Name());
    return {};
  }
  return Scheduler::Get().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  if (id != RoutineId{}) Scheduler::Get().StopRoutines(*this, id);
}

void Component::StopAllRoutines() {
  if (std::exchange(has_routines_, false)) Scheduler::Get().StopRoutines(*this);
}

void Component::WatchObject(bool watch) {
  if (watch != std::exchange(watching_, watch)) object_->RefreshWatchers();
  if (watch) object_->LocalToWorld();  // Only a transform that has been read reports its next move.
}

// The callback may have destroyed its component, so the name is looked up through the handle and
// left empty if that no longer resolves.
void Component::ReportFailure(const std::type_info& type, Handle handle, const std::exception& error) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const auto* component = static_cast<const Component*>(detail::Resolve(handle));
  LogError("{} on \"{}\": {}", readable ? readable.get() : type.name(), component ? component->Name() : "",
           error.what());
}

}  // namespace kestro
