/*
 * Forwards the frame's two animation calls to all enabled animators and solvers.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Ik.h"

namespace kestro::animation {

void Animate() { Animator::UpdateAll(); }

void SolveIk() { IkSolver::SolveAll(); }

}  // namespace kestro::animation
