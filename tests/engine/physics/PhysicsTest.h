#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "support/SceneTest.h"

namespace kestro {

class PhysicsTest : public SceneTest {
 protected:
  PhysicsTest() { systems.simulate = physics::Simulate; }

  static SceneObject& ObjectAt(Vec3 position) {
    SceneObject& object = SceneObject::Create("Thing");
    object.SetPosition(position);
    return object;
  }
  static BoxCollider& StaticBox(Vec3 position, Vec3 size = Vec3::kOne) {
    return ObjectAt(position).Add<BoxCollider>(size);
  }
  /// Its top is at height 0.
  static BoxCollider& Ground() { return StaticBox({0, -1, 0}, {200, 2, 200}); }
  /// A cube of one metre.
  static RigidBody& Crate(Vec3 position, const RigidBody::Properties& properties = {}) {
    SceneObject& object = ObjectAt(position);
    object.Add<BoxCollider>();
    return object.Add<RigidBody>(properties);
  }
  static RigidBody& FloatingCrate(Vec3 position, float mass = 1) {
    return Crate(position, {.mass = mass, .angular_drag = 0, .uses_gravity = false});
  }
  /// Squares of one metre that face up, in a row along z from the origin. Each is a sub-mesh.
  static std::shared_ptr<Mesh> Strip(uint32_t squares) {
    MeshData data;
    for (uint32_t i = 0; i <= squares; ++i) {
      data.positions.push_back({-0.5f, 0, static_cast<float>(i)});
      data.positions.push_back({0.5f, 0, static_cast<float>(i)});
      if (i < squares) data.submeshes.push_back({2 * i, 2 * i + 2, 2 * i + 1, 2 * i + 1, 2 * i + 2, 2 * i + 3});
    }
    return Mesh::Create(std::move(data));
  }
};

}  // namespace kestro
