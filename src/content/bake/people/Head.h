#pragma once

#include "content/bake/people/People.h"
#include "content/bake/people/Tube.h"

namespace kestro::bake {

// Heights in the face (m).
inline constexpr float kChinY = 1.575f, kMouthY = 1.628f, kNoseY = 1.658f, kEyeY = 1.703f, kBrowY = 1.725f;

/// The height at which the hair begins, in a direction from the nose (0..180 degrees).
float Hairline(const Look& look, float degrees);

/// Neck, head, hair and hat, skinned.
MeshBuilder MakeHead(const Look& look, Detail detail);

}  // namespace kestro::bake
