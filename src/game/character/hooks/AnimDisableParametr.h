#pragma once

#include "engine/animation/Animator.h"

namespace kestro {

/// Sets a flag of the animator when its state is entered.
class AnimDisableParametr : public StateHook {
 public:
  explicit AnimDisableParametr(AnimatorKey Param, bool setVal = false) : Param(Param), setVal(setVal) {}

  void WhenStateEntered(Animator& animator, const StateInfo&) override { animator.SetBool(Param, setVal); }

 private:
  AnimatorKey Param;
  bool setVal;
};

}  // namespace kestro
