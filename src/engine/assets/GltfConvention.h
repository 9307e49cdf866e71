#pragma once

#include "engine/math/Mat4.h"

/// How the game's models are kept in glTF, for whoever reads or writes one. That format is right-handed, so x is
/// mirrored and the faces wind the other way; its textures start at the top. Each conversion is its own inverse.
namespace kestro::gltf {

constexpr Vec3 Convert(Vec3 v) { return {-v.x, v.y, v.z}; }
constexpr Quat Convert(Quat q) { return {q.x, -q.y, -q.z, q.w}; }
constexpr Vec2 Convert(Vec2 uv) { return {uv.x, 1 - uv.y}; }
constexpr Mat4 Convert(const Mat4& m) {
  constexpr Mat4 kMirror{{{-1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
  return kMirror * m * kMirror;
}

// Keys of a material's extras. Without them it gets the standard lit shader.
inline constexpr char kShader[] = "shader";
inline constexpr char kFloats[] = "floats";      ///< Property name to number.
inline constexpr char kColors[] = "colors";      ///< Property name to four sRGB numbers.
inline constexpr char kTextures[] = "textures";  ///< Property name to a path in the data folder.
inline constexpr char kKeywords[] = "keywords";
inline constexpr char kDepthOffset[] = "depthOffset";  ///< Added to each pass's polygon offset.
// Keys of an animation's extras: a list of events, each with a time and a name.
inline constexpr char kEvents[] = "events";
inline constexpr char kEventTime[] = "time";
inline constexpr char kEventName[] = "name";

}  // namespace kestro::gltf
