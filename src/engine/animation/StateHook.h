#pragma once

#include <string_view>

#include "engine/animation/AnimatorKey.h"

namespace kestro {

class Animator;

/// How far an animator is in one state.
struct StateInfo {
  AnimatorKey name;           ///< Names nothing when there is no such state.
  float normalized_time = 0;  ///< Repetitions played so far; it never wraps.
  bool fading_out = false;    ///< Another state has been entered and is fading in over this one.
};

/// Code that runs with one state of one animator, whatever the layer's weight, and lives as long as the animator.
/// It may set parameters and disable the animator.
class StateHook {
 public:
  virtual ~StateHook() = default;

  /// When the fade into the state begins.
  virtual void WhenStateEntered(Animator&, const StateInfo&) {}
  /// In each update that plays the state.
  virtual void StateStep(Animator&, const StateInfo&) {}
  /// When the fade out of the state ends; on a cut, before the next state is entered.
  virtual void WhenStateLeft(Animator&, const StateInfo&) {}
};

/// For components on an animator's object that want the events of its clips.
class AnimationEventReceiver {
 public:
  virtual void WhenAnimationEvent(std::string_view name) = 0;

 protected:
  ~AnimationEventReceiver() = default;
};

}  // namespace kestro
