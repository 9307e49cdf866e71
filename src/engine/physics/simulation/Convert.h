#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/Geometry.h"

// The headers of this folder include Bullet, and are for engine/physics only. Bullet has no handedness of its own, so
// numbers cross unchanged.
namespace kestro::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

}  // namespace kestro::physics
