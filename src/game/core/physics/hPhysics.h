#pragma once

#include "engine/animation/HumanBone.h"
#include "engine/physics/Physics.h"
#include "game/core/physics/Layers.h"

namespace kestro {
class CarWindow;
class Control;
class InputControl;
class PlayerRagDoll_Item;
class SceneObject;
}  // namespace kestro

/// What the game asks of the physics. A ray cast gives the nearest hit that passes its filters, and leaves `retHit`
/// alone when there is none. Triggers never count. Main thread only.
namespace kestro::hPhysics {

inline constexpr int Wheels_Ignore = layers::kWheelsIgnore;
inline constexpr int carLayer = layers::kCar;
inline constexpr int carRespaumLayer = layers::kCarRespaum;
inline constexpr int layerRayCast = layers::kRayCast;
inline constexpr int layerIgnoreRayCast = layers::kIgnoreRaycast;
inline constexpr int layerDef = layers::kDefault;
inline constexpr int layerCarDead = layers::kCarDead;
inline constexpr int layerTriggers = layers::kTriggers;
inline constexpr int layerStatic = layers::kStatic;
inline constexpr int ignoreDirectionalLight = layers::kIgnoreDirectionalLight;
inline constexpr int layerNavMesh = layers::kNavMesh;

/// What a shot met.
struct RayShotResult {
  float dist = 0;  ///< For the caller's own use.
  Vec3 rayCastDirection;
  Vec3 point;  ///< At `hitDist` along the ray.
  Vec3 hitNormal;
  float hitDist = 0;  ///< The ray's length + 1 when nothing was hit (m).
  Ref<RigidBody> rigidbody;
  Ref<Collider> collider;
  SurfaceMaterialPtr phMat;
  int triangleIndex = 0;
  Ref<PlayerRagDoll_Item> ragDollItem;
  float ragDollDist = 0;
  HumanBone hitBone = HumanBone::kHips;  ///< Only with `isHitPlayer`.
  bool haveResult = false;
  Ref<CarWindow> needCreateGlassDecal;  ///< A window that the shot passed through.
  SurfaceMaterialPtr phMatGlass;
  Vec3 glassDecalPos;
  Vec3 glassDecalNormal;
  bool isHitPlayer = false;

  bool isShotInPlyaer() const { return isHitPlayer; }
};

/// A wheel's ray passes the car itself, debris and respawning cars; a respawning car's ray passes all cars.
physics::Filter WheelRayFilter(const RigidBody& carBody);
/// A wheel's ground ray, cast through its car's group, made with `WheelRayFilter` for the car's body.
bool RaycastWheel(const physics::RayGroup& carRays, Vec3 ray_pos, Vec3 rey_dir, RayHit& retHit, float dist);
/// Which leaves the camera keeps out of. A car's chase view passes under and through trees' crowns, but not through a
/// bush or a hedge that stands between it and the car. A view fixed to a car keeps out of none: it goes where the car
/// goes.
enum class Leaves { kKeepOut, kKeepOutOfShrubs, kPassThrough };
/// Passes both ignored trees, debris, and characters who are not near the ray's end.
bool CamRayCast(const Ray& ray, RayHit& retHit, float dist, const SceneObject* ignoreTr,
                const SceneObject* ignoreTrParent, Leaves leaves = Leaves::kKeepOut);
/// Meets only the boxes that hold cars whole, as they are drawn: a car's own collider is trimmed at its corners.
bool CamRayCastCarBoxes(const Ray& ray, float dist, const SceneObject* ignoreTr, const SceneObject* ignoreTrParent);
/// Whether anything that stops the camera's ray reaches within `radius` of `centre`; characters do not.
bool CamTouches(Vec3 centre, float radius, const SceneObject* ignoreTr, Leaves leaves = Leaves::kKeepOut);
bool RaycastNoTriggers(const Ray& ray, RayHit& retHit, float dist, const RigidBody* selfBody = nullptr);
/// Only scenery without a body.
bool RaycastOnlyStatic(const Ray& ray, RayHit& retHit, float dist);
/// Scenery without a body, and every car but `selfBody`'s: what nobody walks through.
bool RaycastStaticAndCars(const Ray& ray, RayHit& retHit, float dist, const RigidBody* selfBody);

/// Meets cars by their hit meshes, characters by their bones and the rest by its colliders; never the shooter.
RayShotResult RaycastShot(const Ray& ray, float dist, const Control* ourControl);
/// Tests the characters seated in `control`. A hit counts only before both `curDist` and the result's best hit.
bool RayCastChildsControls(const Control& control, const Ray& ray, RayShotResult& rayShotResult, float curDist,
                           const Control* ourControl = nullptr);
/// `dist` receives the distance at which the ray enters the sphere, 0 from inside.
bool isIntersectSphere(const Ray& ray, Vec3 spherePos, float shereRadius, float& dist);

/// Jolts the camera, and hurts and pushes everything within `rad`.
void Explosion(Vec3 pos, float rad, Control* whoDidIt, float mul_impact);
void JorkCams(Vec3 pos, float imp);
/// Pushes a body away from `pos`, harder the heavier it is.
void BodyImp(RigidBody& rb, float imp, Vec3 pos, float rad);

// Who a collider belongs to. Despite its name, a `minVelocity` above 0 is the highest speed that counts (m/s).
Ref<Control> tryFindControl(const Collider& coll, float minVelocity = 0);
Ref<InputControl> TryGetHandleInput(const Collider& coll, float minVelocity = 0);
/// Only a local player's controller.
Ref<InputControl> TryGetHandleInput_FromUser(const Collider& coll, float minVelocity = 0);

}  // namespace kestro::hPhysics
