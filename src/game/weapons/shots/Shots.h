#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

class Control;
class RigidBody;
namespace hPhysics {
struct RayShotResult;
}

/// Flies the bullets of hand-held guns: records, not objects, that cast one long ray in each physics step.
class Shots : public Component {
 public:
  struct Item {
    Vec3 createPos;
    Vec3 pos;
    Vec3 dir;
    float speed = 0;  ///< M/s, and also the length of the next ray in metres.
    float createSpeed = 0;
    float loseSpeed = 0;  ///< Lost at the next miss.
    float mass = 0;
    Ref<Control> creator;

    /// Whether the bullet is spent.
    bool Step();
    static float GetImpulceMulByHumanBodyType(const hPhysics::RayShotResult& hit);

   private:
    void ShotTo(const hPhysics::RayShotResult& hit);
    void BodyImp(RigidBody& body, float impulse) const;
  };

  static inline Ref<Shots> me;

  Ref<SceneObject> testParticles;  ///< The effect of a hit on something without a surface.
  std::vector<Item> items;         ///< Oldest first.

  int count() const { return static_cast<int>(items.size()); }
  /// Drops a shot without a direction, or with a value that is not finite.
  void Add(Vec3 pos, Vec3 dir, float speed, float mass, Control* creator);

  void WhenCreated() override { me = this; }
  void PhysicsStep() override;
};

/// Marks a bullet hole.
class ShotDecal : public Component {};

}  // namespace kestro
