#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/physics/SurfaceMaterial.h"
#include "engine/scene/Ref.h"

namespace kestro {

class Collider;
class RigidBody;

/// Where a ray meets a collider.
struct RayHit {
  float distance = 0;
  Vec3 point;
  Vec3 normal;
  Ref<Collider> collider;
  Ref<RigidBody> body;         ///< Nothing for a static collider.
  SurfaceMaterialPtr surface;  ///< The collider's own; may be null.
  int triangle = -1;           ///< Counted across the sub-meshes; -1 for any shape but a triangle mesh.
};

}  // namespace kestro

/// The simulation and the questions that can be asked of it. Every query sees the scene as it is at that moment, also
/// in a pause, and none allocates.
namespace kestro::physics {

class ColliderState;

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// One bit for each of the 32 layers.
using LayerSet = uint32_t;
inline constexpr LayerSet kAllLayers = ~0u;
constexpr LayerSet LayerBit(int layer) { return 1u << layer; }

enum class Triggers { kInclude, kSkip };

/// Which colliders a query looks at.
struct Filter {
  LayerSet layers = kAllLayers;
  Triggers triggers = Triggers::kInclude;
  /// Whose colliders are passed over unread, as a wheel's ray passes over its own car.
  const RigidBody* skipped_body = nullptr;
};

/// A box in any orientation.
struct Box {
  Vec3 center;
  Vec3 half_size;
  Quat rotation;
};

// ---- Stepping

/// The frame's physics step (`FrameSystems::simulate`): a `Step`, unless stepping is manual.
void Simulate();
/// Advances by one fixed step, then reports contacts and triggers.
void Step();
bool IsAutomatic();
void SetAutomatic(bool automatic);

// ---- The layer matrix, for contacts and triggers. At first every layer meets every other.

void SetLayersMeet(int a, int b, bool meet);
/// Lets `layer` meet exactly these layers.
void SetLayerMeetsOnly(int layer, LayerSet others);

// ---- Queries. Those with a buffer return the part of it that they filled, in no particular order.

/// A ray misses a collider that it starts in, and the backs of triangles.
std::optional<RayHit> CastRay(const Ray& ray, float length, Filter filter = {});
/// The nearest hit of each collider. When the buffer is too small, it gets the nearest of them.
std::span<RayHit> CastRayAll(const Ray& ray, float length, std::span<RayHit> buffer, Filter filter = {});
std::span<Ref<Collider>> OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> buffer, Filter filter = {});
std::span<Ref<Collider>> OverlapBox(const Box& box, std::span<Ref<Collider>> buffer, Filter filter = {});
/// Everything that the box touches on its way, its start included.
std::span<Ref<Collider>> SweepBox(const Box& box, Vec3 travel, std::span<Ref<Collider>> buffer, Filter filter = {});

/// Short rays that lie close together, cast as one: the broad phase is searched once for the region that holds them
/// all, and each ray then tries only the colliders found there. A car's wheels find the ground this way. It holds what
/// it found until it goes, so the scene must not change in between.
class RayGroup {
 public:
  /// `region` holds every ray that will be cast, from its origin to its end.
  RayGroup(const Bounds& region, Filter filter);
  RayGroup(const RayGroup&) = delete;
  RayGroup& operator=(const RayGroup&) = delete;

  /// The nearest hit, as `CastRay` finds it.
  std::optional<RayHit> Cast(const Ray& ray, float length) const;

 private:
  /// Beyond this many colliders in the region, each ray searches the broad phase by itself.
  static constexpr size_t kMostFound = 32;

  Filter filter_;
  size_t count_ = 0;
  bool crowded_ = false;
  std::array<const ColliderState*, kMostFound> found_;
};

/// The surfaces of the solid colliders that reach into `region`: three world corners for each triangle, clockwise from
/// outside. Round shapes are given as their boxes. Of `fixed_layers` only the colliders without a body count: what
/// stands in the way, and not who happens to pass.
std::vector<Vec3> CollectTriangles(const Bounds& region, LayerSet layers, LayerSet fixed_layers = 0);

}  // namespace kestro::physics
