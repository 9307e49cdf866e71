#pragma once

#include "engine/math/Vector.h"

/// Constants that several subsystems share.
namespace kestro::Consts {

inline constexpr Vec3 vec3_forward = Vec3::kForward;
inline constexpr Vec3 vec3_zero = Vec3::kZero;
inline constexpr Vec3 vec3_up = Vec3::kUp;
inline constexpr Vec3 vec3_down = Vec3::kDown;
inline constexpr float fixedDeltaTimeAlphaOf60 = 1;  ///< The physics step in 60 Hz steps.

/// Whether the developers' hidden features are available.
bool accesToHidden();

/// Priorities of asynchronous loads; the higher one is served first.
namespace LoadingPriority {
inline constexpr int MapProObject = 100;  ///< Objects of the world map.
inline constexpr int ControlView = 200;   ///< Models of actors.
inline constexpr int Grond = 300;         ///< Ground tiles.
}  // namespace LoadingPriority

}  // namespace kestro::Consts
