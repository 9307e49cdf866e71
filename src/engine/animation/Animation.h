#pragma once

/// The animation system's two places in a frame.
namespace kestro::animation {

/// For `FrameSystems::animate`.
void Animate();
/// For `FrameSystems::after_steps`.
void SolveIk();

}  // namespace kestro::animation
