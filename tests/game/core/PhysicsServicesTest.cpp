/*
 * Lines up cubes in a scene and checks what the physics helpers make of them: where a ray stops,
 * how hard an explosion pushes and how hard a contact counts. The fixture sets physics::Simulate
 * as the simulation step, so that an explosion can show up as velocity once RunFrames has run. The
 * casts of a test share one `hit`, so a later check can see what an earlier cast left in it.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/help/nHelp.h"
#include "game/core/physics/hPhysics.h"
#include "game/weapons/ImpactHandler.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

class PhysicsServices : public SceneTest {
 protected:
  PhysicsServices() { systems.simulate = physics::Simulate; }

  /// A 1 m cube on the z axis, with a body if it has a mass.
  static SceneObject& Cube(float z, int layer, float mass = 0) {
    SceneObject& cube = SceneObject::Create("Cube");
    cube.SetLayer(layer);
    cube.SetPosition({0, 0, z});
    if (mass > 0) cube.Add<RigidBody>(RigidBody::Properties{.mass = mass, .uses_gravity = false});
    cube.Add<BoxCollider>();
    return cube;
  }

  const Ray ray{{}, Vec3::kForward};
  RayHit hit;
};

TEST_F(PhysicsServices, EachRayPassesWhatItShould) {
  // A cube's front face is half a metre before its centre, so this one is met at 1 m, the next at
  // 2 m and so on up to 8 m. The rounded distance therefore names the cube that stopped the ray.
  SceneObject& own = Cube(1.5f, layers::kCar, 1000);
  Cube(2.5f, layers::kDefault).Get<Collider>()->SetTrigger(true);
  Cube(3.5f, layers::kRayCast);
  Cube(4.5f, layers::kWheelsIgnore);
  Cube(5.5f, layers::kCarRespaum, 1000);
  Cube(6.5f, layers::kCar, 1000);
  Cube(7.5f, layers::kDefault, 10);
  Cube(8.5f, layers::kStatic);
  const RigidBody& body = *own.Get<RigidBody>();
  const auto reach = [&](bool found) { return found ? RoundToInt(hit.distance) : -1; };
  // The filter is built anew on each call, so it follows the layer the car is on: on kCar the ray
  // stops at the other car (6), on kCarRespaum it passes that one too (7).
  const auto wheel_reach = [&] {
    const physics::RayGroup car_rays({{-1, -1, -1}, {1, 1, 21}}, hPhysics::WheelRayFilter(body));
    return reach(hPhysics::RaycastWheel(car_rays, ray.origin, ray.direction, hit, 20));
  };

  EXPECT_EQ(reach(hPhysics::RaycastNoTriggers(ray, hit, 20)), 1);
  EXPECT_EQ(reach(hPhysics::RaycastNoTriggers(ray, hit, 20, &body)), 4);
  EXPECT_EQ(reach(hPhysics::CamRayCast(ray, hit, 20, nullptr, &own)), 5);
  EXPECT_EQ(wheel_reach(), 6);
  own.SetLayer(layers::kCarRespaum);
  EXPECT_EQ(wheel_reach(), 7);
  EXPECT_EQ(reach(hPhysics::RaycastOnlyStatic(ray, hit, 20)), 8);
  EXPECT_EQ(reach(hPhysics::RaycastOnlyStatic(ray, hit, 7)), -1);
  EXPECT_NEAR(hit.distance, 8, 0.01f) << "a miss leaves the hit alone";
}

TEST_F(PhysicsServices, AnExplosionFadesWithDistanceAndSparesWhoeverAsks) {
  SceneObject& braced = Cube(2, layers::kDefault, 20);
  SceneObject& loose = Cube(-2, layers::kDefault, 20);
  float felt = 0;
  braced.Add<ImpactHandler>().call_back = [&](ImpactHandler::Data& data) {
    felt = data.impVal;
    data.needBodyImpulce = false;
  };
  hPhysics::Explosion({}, 8, nullptr, 2);
  RunFrames();
  // The cube's centre is 2 of 8 away, which leaves 1 - 2/8 = 0.75, and that counts squared.
  EXPECT_FLOAT_EQ(felt, 0.75f * 0.75f * 8 * 130 * 2);
  EXPECT_EQ(braced.Get<RigidBody>()->Velocity(), Vec3::kZero);
  EXPECT_LT(loose.Get<RigidBody>()->Velocity().z, -0.1f);
}

TEST_F(PhysicsServices, AnImpactIsAsHardAsItsLighterBody) {
  const Ref<Collider> car = Cube(0, 0, 1000).Get<Collider>();
  const Ref<Collider> can = Cube(2, 0, 2).Get<Collider>(), wall = Cube(4, 0).Get<Collider>();
  const ContactPoint points[] = {{{}, Vec3::kBack, car, can}, {{}, Vec3::kUp, car, wall}, {{}, Vec3::kBack, car, wall}};
  Contact contact{.relative_velocity = {0, 0, 10}, .points = std::span(points, 2)};
  // The second point's normal is square to the motion and adds nothing. The 2 kg can decides, not
  // the car: 2 * 10 / 5 = 4. Against the bodiless wall the car's own mass counts: 1000 * 10 / 5 =
  // 2000.
  EXPECT_FLOAT_EQ(nHelp::GetMaxImpact(contact).impulce, 4);
  contact.points = points;
  EXPECT_FLOAT_EQ(nHelp::GetMaxImpact(contact).impulce, 2000);
}

}  // namespace
}  // namespace kestro
