#pragma once

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace kestro::physics {

/// Collects the contact points of a convex body (first) and whatever it touches (second), keeping seams from kicking
/// it.
///
/// A body that slides from one triangle or box onto the next meets an edge there, and the contact's normal leans
/// against the motion. So wherever the body is no more than a hair below the face, the face's own normal is used. That
/// needs no knowledge of neighbours, and so also holds between the colliders of two map tiles.
class SmoothContacts final : public btManifoldResult {
 public:
  using btManifoldResult::btManifoldResult;

  void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override;
};

}  // namespace kestro::physics
