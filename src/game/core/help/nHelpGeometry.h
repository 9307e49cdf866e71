#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "game/core/math/AABB.h"
#include "game/core/math/nVec2.h"

namespace kestro {
class Mesh;
class SceneObject;
}  // namespace kestro

/// Vectors, rotations and ray tests.
namespace kestro::nHelp {

using kestro::Cross;
using kestro::Dot;
using kestro::Scale;
using nVec2::perpendicular;

constexpr Vec2 xz(Vec3 from) { return from.XZ(); }
constexpr Vec3 xYz(Vec3 from, float setY = 0) { return from.WithY(setY); }
constexpr Vec3 xYz(Vec2 from, float y = 0) { return FromXZ(from, y); }
constexpr Vec2 toXY(Vec3 from) { return from.XY(); }
constexpr Vec2 x_Y(Vec3 from) { return from.XY(); }
constexpr Vec2 y_Z(Vec3 from) { return {from.y, from.z}; }
constexpr Vec3 midPoint(Vec3 a, Vec3 b) { return (a + b) / 2; }
constexpr Vec3 Mul(Vec3 a, Vec3 b) { return Scale(a, b); }
constexpr Vec2 Mul(Vec2 a, Vec2 b) { return Scale(a, b); }
constexpr Vec2 Div(Vec2 t, Vec2 w) { return {t.x / w.x, t.y / w.y}; }
/// The length.
inline float NormThis(Vec3 v) { return v.Length(); }
inline float fast_length(Vec3 v) { return v.Length(); }
inline float fast_length(Vec3 a, Vec3 b) { return DistanceBetween(a, b); }
constexpr float absDotProduct(Vec3 v, Vec3 vec) { return Dot(Abs(v), Abs(vec)); }
/// `a2` is not clamped.
constexpr Color Blend(Color c, Color to, float a2) { return c * (1 - a2) + to * a2; }

constexpr Quat Inverse(Quat q) { return q.Inverse(); }
/// For any length of quaternion; the identity for a zero one.
Quat InverseMy(Quat q);
inline Quat FromAxes(Vec3 xaxis, Vec3 yaxis, Vec3 zaxis) { return Quat::FromAxes(xaxis, yaxis, zaxis); }
/// In radians.
float GetPitch(Quat q);

/// For `Vec2` and `Vec3`.
template <class Vector>
constexpr Vector ClosestPointOnSegment2(Vector P, Vector A, Vector B) {
  const Vector segment = B - A;
  const float along = Dot(P - A, segment), length_squared = segment.LengthSquared();
  return along <= 0 ? A : along >= length_squared ? B : A + segment * (along / length_squared);
}
/// The ray's point nearest to `P` if that is within `rad`, else the circle's point nearest to the ray.
Vec2 RayCastSphere(Vec2 P, float rad, Vec2 ray_pos, Vec2 dir);
/// Meets either side of the triangle. One behind the ray is a miss with a negative `len`.
bool isIntersects(const Ray& ray, Vec3 a, Vec3 b, Vec3 c, float& len);
/// Meets the front (positive) side, the back side or both.
bool isIntersects(const Ray& ray, Vec3 a, Vec3 b, Vec3 c, float& outDist, bool positiveSide, bool negativeSide);
inline Vec3 CalcNormal(Vec3 p1, Vec3 p2, Vec3 p3) { return Cross(p2 - p1, p3 - p1).Normalized(); }
/// Replaces the mesh's tangents by those that follow from its normals and first texture coordinates.
void CalculateTangents(Mesh& mesh);
Ray LocalRay(const Ray& worldRay, const SceneObject& tr);
inline kestro::AABB AABB(const Bounds& bounds) { return kestro::AABB(bounds); }

}  // namespace kestro::nHelp
