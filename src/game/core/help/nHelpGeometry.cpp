/*
 * Holds the longer geometry helpers: quaternion inverses and angles, ray tests against circles and
 * triangles, and the building of tangents. The ray tests report through their return value and an
 * output distance, while `CalculateTangents` sums texture directions per vertex and then turns
 * each sum into a tangent.
 */
#include "game/core/help/nHelpGeometry.h"

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace kestro::nHelp {
namespace {

constexpr float kSmallestDeterminant = 1e-4f;

/// Along which directions the two texture coordinates grow.
struct TextureAxes {
  Vec3 s, t;
};

// Solves edge = s * u + t * v for the two edges. Edges (2, 0, 0) and (0, 2, 0) with coordinates
// (1, 0) and (0, 1) give s = (2, 0, 0) and t = (0, 2, 0).
TextureAxes AxesOfTriangle(const MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
  const Vec3 edge1 = mesh.positions.at(b) - mesh.positions.at(a), edge2 = mesh.positions.at(c) - mesh.positions.at(a);
  const Vec2 uv1 = mesh.uvs.at(b) - mesh.uvs.at(a), uv2 = mesh.uvs.at(c) - mesh.uvs.at(a);
  const float determinant = Cross(uv1, uv2);
  // A triangle with almost no area in the texture would divide by nearly zero, so its axes stay
  // unscaled.
  const float scale = std::abs(determinant) > kSmallestDeterminant ? 1 / determinant : 1;
  return {(edge1 * uv2.y - edge2 * uv1.y) * scale, (edge2 * uv1.x - edge1 * uv2.x) * scale};
}

Vec4 Tangent(Vec3 normal, const TextureAxes& axes) {
  Vec3 tangent = ProjectOnPlane(axes.s, normal).Normalized();
  // A vertex that no triangle uses, or whose sums cancel out, has no direction of its own but
  // still needs a tangent.
  if (tangent == Vec3::kZero) tangent = AnyPerpendicular(normal);
  // The fourth component is the handedness: it turns negative where the texture is mirrored.
  return Extend(tangent, Sign(Dot(Cross(normal, tangent), axes.t)));
}

}  // namespace

Quat InverseMy(Quat q) {
  // This is the squared length, which makes the product with `q` the identity: (0, 0, 0, 2) gives
  // w = 2 / 4 = 0.5.
  const float norm = Dot(q, q);
  return norm > 0 ? Quat{-q.x / norm, -q.y / norm, -q.z / norm, q.w / norm} : Quat::kIdentity;
}

// The angle about x, for a unit quaternion: x = w = 0.7071 gives atan2(1, 0), a quarter turn.
float GetPitch(Quat q) { return std::atan2(2 * (q.y * q.z + q.w * q.x), 1 - 2 * (q.x * q.x + q.z * q.z)); }

Vec2 RayCastSphere(Vec2 P, float rad, Vec2 ray_pos, Vec2 dir) {
  // Twice the distance to the centre is long enough to contain the ray's nearest point to `P`.
  const Vec2 ray_end = ray_pos + dir.Normalized() * (2 * DistanceBetween(ray_pos, P));
  const Vec2 across = (P - ClosestPointOnSegment2(P, ray_pos, ray_end)).Normalized() * rad;
  // The search runs along a diameter through that nearest point's direction. For a circle of
  // radius 5 at the origin and a ray from (-10, 3) along +x, the result is (0, 3); from (-10, 8)
  // it is clamped to (0, 5).
  return ClosestPointOnSegment2(ray_pos, P + across, P - across);
}

bool isIntersects(const Ray& ray, Vec3 a, Vec3 b, Vec3 c, float& len) {
  const Vec3 edge1 = b - a, edge2 = c - a;
  const Vec3 p = Cross(ray.direction, edge2);
  const float determinant = Dot(edge1, p), size = std::abs(determinant);
  if (!(size > kSmallestDeterminant)) return false;

  // Flipping by the sign lets one set of tests serve both sides. `u` and `v` stay multiplied by
  // `size`, so they are compared with it and the division waits until the triangle is hit.
  const Vec3 s = (ray.origin - a) * Sign(determinant);
  const float u = Dot(s, p);
  if (u < 0 || u > size) return false;
  const Vec3 q = Cross(s, edge1);
  const float v = Dot(ray.direction, q);
  if (v < 0 || u + v > size) return false;

  // Written before the last test, so a miss behind the ray changes `len` too, while the earlier
  // returns leave it alone.
  len = Dot(edge2, q) / size;
  return len >= 0;
}

bool isIntersects(const Ray& ray, Vec3 a, Vec3 b, Vec3 c, float& outDist, bool positiveSide, bool negativeSide) {
  constexpr float kEdgeOn = std::numeric_limits<float>::min();
  constexpr float kEdgeTolerance = 1e-6f;
  const Vec3 edge1 = b - a, edge2 = c - a, normal = Cross(edge1, edge2);
  const float facing = Dot(normal, ray.direction);
  // A positive `facing` means that the ray runs along the normal and so meets the back. Edge-on
  // rays fail both tests, which keeps the division below from dividing by zero.
  if (!(facing > kEdgeOn && negativeSide) && !(facing < -kEdgeOn && positiveSide)) return false;
  const float distance = Dot(normal, a - ray.origin) / facing;
  if (distance < 0) return false;

  const Vec3 point = ray.At(distance) - a;
  // The shares are how far the point lies along each edge: the middle of the side from `b` to `c`
  // gives 0.5 and 0.5, whose sum of 1 still counts as a hit.
  const float share1 = Dot(Cross(point, edge2), normal) / normal.LengthSquared();
  const float share2 = Dot(Cross(edge1, point), normal) / normal.LengthSquared();
  if (!(share1 >= -kEdgeTolerance && share2 >= -kEdgeTolerance && share1 + share2 <= 1 + kEdgeTolerance)) return false;
  outDist = distance;
  return true;
}

void CalculateTangents(Mesh& mesh) {
  const MeshData& data = mesh.Data();
  // Triangles that share a vertex add to the same sum, which smooths the tangents across them.
  std::vector<TextureAxes> sums(data.positions.size());
  for (const std::vector<uint32_t>& indices : data.submeshes) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const TextureAxes axes = AxesOfTriangle(data, indices[i], indices[i + 1], indices[i + 2]);
      for (const uint32_t vertex : std::span(indices).subspan(i, 3)) {
        sums[vertex].s += axes.s;
        sums[vertex].t += axes.t;
      }
    }
  }
  std::vector<Vec4> tangents;
  for (size_t i = 0; i < sums.size(); ++i) tangents.push_back(Tangent(data.normals.at(i).Normalized(), sums[i]));
  // Assigned only when complete, so an exception from `at` above leaves the old tangents in place.
  mesh.Edit().tangents = std::move(tangents);
}

Ray LocalRay(const Ray& worldRay, const SceneObject& tr) {
  const Mat4 to_local = tr.WorldToLocal();
  return {to_local.TransformPoint(worldRay.origin), to_local.TransformVector(worldRay.direction)};
}

}  // namespace kestro::nHelp
