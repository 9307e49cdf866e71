#pragma once

#include <functional>

namespace kestro {

/// The work of the other engine systems, at its places in a frame. Any of it may be left out.
struct FrameSystems {
  std::function<void()> simulate;     ///< After the components' `PhysicsStep`, once for each step.
  std::function<void()> animate;      ///< After the frame steps and the routines.
  std::function<void()> after_steps;  ///< After the after-frame steps: IK, layout, particles, sound.
  std::function<void()> draw;         ///< Left out of a frame that shows no picture.
};

/// One logic frame of `seconds` of unscaled time: scene loads, physics steps, frame steps, routines, animators,
/// after-frame steps, drawing, end-of-frame routines and deferred destruction.
void RunFrame(double seconds, const FrameSystems& systems = {});

/// Calls every `GuiPass`.
void RunGuiPass();

}  // namespace kestro
