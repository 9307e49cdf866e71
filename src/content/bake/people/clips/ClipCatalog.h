#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Format.h"

/// What the clips' generator and their users agree on.
namespace kestro::clips {

inline constexpr std::string_view kFile = "People/Clips.glb";

/// Ground speed for each unit of "move_y" (m/s): 20 km/h at 4.
inline constexpr float kSpeedPerUnit = 20 / 3.6f / 4;
/// The values of "move_y" that have a gait of their own.
inline constexpr float kPaces[] = {0, 0.5f, 1, 1.5f, 2, 3, 4};
inline constexpr float kStrafeSpeed = 2.5f;  ///< m/s.
/// Degrees to the right of straight ahead.
inline constexpr float kStrafeDirections[] = {0, 45, 90, 135, 180, 225, 270, 315};
/// At ease, with crossed arms, with a hand on the hip.
inline constexpr int kIdleTypes[] = {0, 1, 2};
inline constexpr int kExitTypes[] = {0, 1, 2, 3, 4, 5};
/// The exit types by which one person gets another out of a seat.
inline constexpr int kPullOutTypes[] = {1, 3, 4, 5};

/// The name of one clip of a blend: "Hit 1 0 -1".
std::string Variant(std::string_view family, auto... values) {
  return (std::string(family) + ... + Format(" {}", values));
}

}  // namespace kestro::clips
