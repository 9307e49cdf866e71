#pragma once

#include <list>
#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

/// The engine's own lists of who is called in a frame: starts, steps and routines.
class Scheduler {
 public:
  static Scheduler& Get();

  void Enlist(Component& component);
  void Delist(Component& component);
  /// Calls the outstanding `WhenStarted`s.
  void RunStarts();
  /// Fixes who takes part in the next `RunSteps`; whoever is enabled later waits for the one after it.
  void CloseList(Callback step);
  void RunSteps(Callback step, void (Component::*callback)());

  RoutineId StartRoutine(Component& owner, Routine routine);
  /// Without an id, all of the owner's.
  void StopRoutines(const Component& owner, RoutineId id = {});
  void RunRoutines(bool end_of_frame);
  /// Frees the routines that have ended or were stopped.
  void ReapRoutines();

 private:
  struct StepList {
    std::vector<Component*> members;  ///< In order of enabling, with holes for those who left.
    size_t holes = 0;
    size_t due = 0;
  };
  struct RunningRoutine {
    Routine routine;
    Component* owner;  ///< Null once stopped.
    RoutineId id;
    Routine::Wait wait;
  };

  static void Resume(RunningRoutine& running);

  std::array<StepList, kStepCallbackCount> steps_;
  std::vector<Ref<Component>> unstarted_;
  std::list<RunningRoutine> routines_;
  uint64_t last_routine_id_ = 0;
};

}  // namespace kestro
