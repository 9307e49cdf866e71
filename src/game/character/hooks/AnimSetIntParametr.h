#pragma once

#include "engine/animation/Animator.h"

namespace kestro {

/// Sets an integer of the animator when its state is entered.
class AnimSetIntParametr : public StateHook {
 public:
  explicit AnimSetIntParametr(AnimatorKey Param, int setValue = 0) : Param(Param), setValue(setValue) {}

  void WhenStateEntered(Animator& animator, const StateInfo&) override { animator.SetInt(Param, setValue); }

 private:
  AnimatorKey Param;
  int setValue;
};

}  // namespace kestro
