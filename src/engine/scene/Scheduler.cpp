/*
 * Keeps the lists behind a frame's callbacks: components waiting for their start, members per step
 * callback, and running routines. `CloseList` fixes how far the next `RunSteps` goes, so it has to
 * run first. A routine ends by losing its owner, and `ReapRoutines` removes it from the list
 * later.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Timing.h"

namespace kestro {

Scheduler& Scheduler::Get() {
  static Scheduler* const scheduler = std::make_unique<Scheduler>().release();
  return *scheduler;
}

void Scheduler::Enlist(Component& component) {
  if (!component.started_ && component.Overrides(Callback::kWhenStarted)) unstarted_.push_back(component);
  for (int step = 0; step < kStepCallbackCount; ++step) {
    if (!component.Overrides(static_cast<Callback>(step))) continue;
    component.step_index_[step] = static_cast<int>(steps_[step].members.size());
    steps_[step].members.push_back(&component);
  }
}

void Scheduler::Delist(Component& component) {
  for (int step = 0; step < kStepCallbackCount; ++step) {
    const int index = std::exchange(component.step_index_[step], -1);
    if (index < 0) continue;
    // Leaves a hole instead of erasing, so that the other members' stored indices and a `RunSteps`
    // loop in progress stay right when a callback delists someone.
    steps_[step].members[index] = nullptr;
    ++steps_[step].holes;
  }
}

void Scheduler::RunStarts() {
  for (size_t i = 0; i < unstarted_.size(); ++i) {  // A start may add others.
    Component* component = unstarted_[i];
    if (!component || !component->running_ || component->started_) continue;
    // Set before the call, so a component that got listed twice starts once. One that is not
    // running is dropped unstarted, and its next `Enlist` lists it again.
    component->started_ = true;
    component->RunGuarded([&] { component->WhenStarted(); });
  }
  unstarted_.clear();
}

void Scheduler::CloseList(Callback step) {
  StepList& list = steps_[static_cast<int>(step)];
  if (std::exchange(list.holes, 0)) {
    std::erase(list.members, nullptr);
    int index = 0;
    // From A, hole, C the list becomes A, C: C's index drops from 2 to 1, and `due` becomes 2.
    for (Component* member : list.members) member->step_index_[static_cast<int>(step)] = index++;
  }
  list.due = list.members.size();
}

void Scheduler::RunSteps(Callback step, void (Component::*callback)()) {
  const StepList& list = steps_[static_cast<int>(step)];
  for (size_t i = 0; i < list.due; ++i) {
    if (Component* member = list.members[i]) member->RunGuarded([&] { (member->*callback)(); });
  }
}

RoutineId Scheduler::StartRoutine(Component& owner, Routine routine) {
  const RoutineId id{++last_routine_id_};
  owner.has_routines_ = true;
  routines_.push_back({std::move(routine), &owner, id, {}});
  Resume(routines_.back());
  return id;
}

void Scheduler::StopRoutines(const Component& owner, RoutineId id) {
  for (RunningRoutine& running : routines_) {
    if (running.owner == &owner && (id == RoutineId{} || running.id == id)) running.owner = nullptr;
  }
}

void Scheduler::Resume(RunningRoutine& running) {
  bool goes_on = false;
  running.owner->RunGuarded([&] {
    running.wait = running.routine.Resume();
    goes_on = !running.routine.IsDone();
  });
  // `goes_on` is still false if the guarded code did not reach its last line, so a routine that
  // throws ends like a finished one.
  if (!goes_on) running.owner = nullptr;
}

void Scheduler::RunRoutines(bool end_of_frame) {
  // Routines started during this pass have higher ids and already ran up to their first wait, so
  // they sit this pass out.
  const RoutineId newest{last_routine_id_};
  for (RunningRoutine& running : routines_) {
    const Routine::Wait& wait = running.wait;
    if (!running.owner || running.id > newest || wait.at_end_of_frame != end_of_frame) continue;
    if (wait.frame > timing::FrameCount() || wait.game_time > timing::GameTime()) continue;
    if (wait.real_time <= 0 || wait.real_time <= timing::RealTime()) Resume(running);
  }
}

void Scheduler::ReapRoutines() {
  routines_.remove_if([](const RunningRoutine& running) { return !running.owner; });
}

}  // namespace kestro
