/*
 * Passes stepping and the layer matrix on to the `World`, and answers rays, overlaps and triangle
 * collection. A query syncs the world first, so that pending changes count, then has the broad
 * phase visit candidates, sifts them by the filter and tests the shapes that are left. Hits go
 * into the caller's buffer, except for `CollectTriangles`, which returns a vector. `RayGroup`
 * splits this path: its constructor syncs and gathers, and `Cast` then tests the gathered
 * colliders without another sync, unless there were too many.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>

#include <algorithm>

#include "engine/physics/simulation/World.h"

namespace kestro::physics {
namespace {

bool automatic = true;

World& SyncedWorld() {
  World& world = World::Get();
  world.Sync();
  return world;
}

/// A query's filter, with the body that it passes over looked up once.
class Sieve {
 public:
  explicit Sieve(Filter filter)
      : filter_(filter), skipped_(filter.skipped_body ? &filter.skipped_body->State() : nullptr) {}

  bool Passes(const ColliderState& collider) const {
    // A static collider has a null body and `skipped_` is compared only when set, so static
    // colliders are never taken for the skipped body.
    return (filter_.layers & LayerBit(collider.layer)) && !(collider.trigger && filter_.triggers == Triggers::kSkip) &&
           (!skipped_ || collider.body != skipped_);
  }

 private:
  Filter filter_;
  const BodyState* skipped_;
};

RayHit HitOn(const ColliderState& collider, const Ray& ray, const ShapeHit& hit) {
  return {.distance = hit.distance,
          .point = ray.At(hit.distance),
          .normal = hit.normal,
          .collider = collider.owner,
          .body = collider.body ? &collider.body->owner : nullptr,
          .surface = collider.owner.Surface(),
          .triangle = hit.triangle};
}

std::span<Ref<Collider>> Overlap(const btCollisionShape& shape, Vec3 center, std::span<Ref<Collider>> buffer,
                                 Filter filter) {
  const btTransform pose = ToBullet(center, {});
  btVector3 low, high;
  shape.getAabb(pose, low, high);
  const Sieve sieve(filter);
  size_t count = 0;
  SyncedWorld().VisitBox({FromBullet(low), FromBullet(high)}, [&](const ColliderState& collider) {
    // Once the buffer is full, later colliders are dropped, so the order of the visit decides
    // which ones are kept.
    if (count == buffer.size() || !sieve.Passes(collider)) return;
    if (ShapesOverlap(shape, pose, collider.shape->Native(), collider.pose)) buffer[count++] = collider.owner;
  });
  return buffer.first(count);
}

}  // namespace

void Simulate() {
  if (automatic) Step();
}

void Step() { World::Get().Step(); }
bool IsAutomatic() { return automatic; }
void SetAutomatic(bool value) { automatic = value; }

void SetLayersMeet(int a, int b, bool meet) { World::Get().SetLayersMeet(a, b, meet); }

void SetLayerMeetsOnly(int layer, LayerSet others) {
  // The layer's own bit counts too: without it, the layer stops meeting itself. With `others` =
  // 0b101 it meets layers 0 and 2 and no other.
  for (int other = 0; other < 32; ++other) SetLayersMeet(layer, other, others & LayerBit(other));
}

std::optional<RayHit> CastRay(const Ray& ray, float length, Filter filter) {
  RayHit nearest;
  // With a buffer of one, the rule for a full buffer in `CastRayAll` leaves just the nearest hit.
  if (CastRayAll(ray, length, {&nearest, 1}, filter).empty()) return {};
  return nearest;
}

std::span<RayHit> CastRayAll(const Ray& ray, float length, std::span<RayHit> buffer, Filter filter) {
  // Written as `!(x > 0)` so that NaN is turned away along with zero and negative values.
  if (buffer.empty() || !(length > 0) || !ray.origin.IsFinite() || !(ray.direction.LengthSquared() > 0)) return {};
  constexpr float kLongestRay = 1e5f;
  // Also makes an infinite length usable.
  length = Min(length, kLongestRay);

  const Sieve sieve(filter);
  size_t count = 0;
  SyncedWorld().VisitRay(ray, length, [&](const ColliderState& collider) {
    const std::optional<ShapeHit> hit = sieve.Passes(collider) ? CastAt(collider, ray, length) : std::nullopt;
    if (!hit) return;
    const bool full = count == buffer.size();
    // A full buffer gives up its farthest hit, and only for a nearer one: with hits at 3 and 8 in
    // a buffer of two, one at 5 replaces the 8, while one at 9 is dropped.
    RayHit& slot = full ? *std::ranges::max_element(buffer, {}, &RayHit::distance) : buffer[count++];
    if (full && slot.distance <= hit->distance) return;
    slot = HitOn(collider, ray, *hit);
  });
  return buffer.first(count);
}

RayGroup::RayGroup(const Bounds& region, Filter filter) : filter_(filter) {
  const Sieve sieve(filter);
  SyncedWorld().VisitBox(region, [&](const ColliderState& collider) {
    if (!sieve.Passes(collider)) return;
    if (count_ == kMostFound) {
      // The list is now incomplete and could miss the nearest collider, so `Cast` must not rely on
      // it any more.
      crowded_ = true;
    } else {
      found_[count_++] = &collider;
    }
  });
}

std::optional<RayHit> RayGroup::Cast(const Ray& ray, float length) const {
  if (crowded_) return CastRay(ray, length, filter_);
  if (!(length > 0) || !ray.origin.IsFinite() || !(ray.direction.LengthSquared() > 0)) return {};
  const Vec3 end = ray.At(length);
  // The box around the ray's segment rules out most far colliders cheaply, before the exact test.
  const Bounds reach{Min(ray.origin, end), Max(ray.origin, end)};
  const ColliderState* nearest = nullptr;
  ShapeHit nearest_hit;
  // Entries from `count_` on were never set and must not be read.
  for (const ColliderState* collider : std::span(found_).first(count_)) {
    if (!collider->bounds.Overlaps(reach)) continue;
    const std::optional<ShapeHit> hit = CastAt(*collider, ray, length);
    if (hit && (!nearest || hit->distance < nearest_hit.distance)) {
      nearest = collider;
      nearest_hit = *hit;
    }
  }
  if (!nearest) return {};
  return HitOn(*nearest, ray, nearest_hit);
}

std::span<Ref<Collider>> OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> buffer, Filter filter) {
  return Overlap(btSphereShape(radius), center, buffer, filter);
}

std::span<Ref<Collider>> OverlapBox(const Box& box, std::span<Ref<Collider>> buffer, Filter filter) {
  return SweepBox(box, Vec3::kZero, buffer, filter);
}

std::span<Ref<Collider>> SweepBox(const Box& box, Vec3 travel, std::span<Ref<Collider>> buffer, Filter filter) {
  // The space that a box passes through is the hull of its corners at both ends.
  std::array<btVector3, 16> corners;
  for (int i = 0; i < 8; ++i) {
    // The bits of `i` pick the signs: 5 is binary 101 and gives +x, -y, +z. Corners are relative
    // to the box's centre and already turned, because `Overlap` places the shape at that centre
    // without a rotation.
    const Vec3 corner =
        box.rotation * Scale(box.half_size, {i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f});
    corners[i] = ToBullet(corner);
    corners[i + 8] = ToBullet(corner + travel);
  }
  return Overlap(btConvexPointCloudShape(corners.data(), corners.size(), {1, 1, 1}), box.center, buffer, filter);
}

std::vector<Vec3> CollectTriangles(const Bounds& region, LayerSet layers, LayerSet fixed_layers) {
  const Sieve sieve({layers | fixed_layers, Triggers::kSkip});
  std::vector<Vec3> corners;
  SyncedWorld().VisitBox(region, [&](const ColliderState& collider) {
    if (!sieve.Passes(collider) || !collider.bounds.Overlaps(region)) return;
    // The sieve let both sets of layers through. A collider with a body also needs its layer in
    // `layers`; one without a body may come from either set.
    if (collider.body && !(layers & LayerBit(collider.layer))) return;
    const Mat4 to_world = Mat4::Compose(FromBullet(collider.pose.getOrigin()), FromBullet(collider.pose.getRotation()));
    const size_t first = corners.size();
    // The shape works in its own frame, so the region goes in there and the corners come back out.
    // Only those added from `first` on are transformed, since earlier ones are in world space
    // already.
    collider.shape->AppendTriangles(region.Transformed(to_world.Inverse()), corners);
    for (Vec3& corner : std::span(corners).subspan(first)) corner = to_world.TransformPoint(corner);
  });
  return corners;
}

}  // namespace kestro::physics
