// One step of the same world through our layer and on Bullet directly: 100 boxes sliding over the ground between
// 5,000 static ones, and 400 short rays.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Timing.h"

namespace kestro {
namespace {

constexpr int kMovers = 100;
constexpr int kBlocks = 5000;
constexpr Vec3 kMoverSize{1.8f, 1.3f, 4.4f};
constexpr Vec3 kBlockSize{8, 10, 8};
constexpr Vec3 kGroundCenter{1000, -1, 500};
constexpr Vec3 kGroundSize{2200, 2, 1200};
constexpr float kRayLength = 1.5f;
// From a mover's centre. At 1 m to the side they start just outside its box, which is 0.9 m from
// centre to side, and from 0.65 m up a ray of 1.5 m reaches the ground at 0.
constexpr Vec3 kRayOffsets[] = {{-1, 0, -1.4f}, {1, 0, -1.4f}, {-1, 0, 1.4f}, {1, 0, 1.4f}};

// A hundred to a row, 20 m apart: block 250 is at (1000, 5, 40). Half of its height of 10 is 5, so
// it stands on the ground.
Vec3 BlockPosition(int index) { return {index % 100 * 20.f, 5, index / 100 * 20.f}; }
// Midway between two columns of blocks, which leave 12 m free, so a mover can slide along z
// without touching one.
Vec3 MoverPosition(int index) { return {index * 20.f + 10, kMoverSize.y / 2, 400}; }
/// Up and down the street, so that the world is the same however long the benchmark runs.
float MoverSpeed(int step) { return step / 300 % 2 ? -10 : 10; }

void Layer(benchmark::State& state) {
  const auto add_box = [](Vec3 position, Vec3 size) -> SceneObject& {
    SceneObject& object = SceneObject::Create("Box");
    object.SetPosition(position);
    object.Add<BoxCollider>(size);
    return object;
  };
  add_box(kGroundCenter, kGroundSize);
  for (int i = 0; i < kBlocks; ++i) add_box(BlockPosition(i), kBlockSize);
  std::vector<RigidBody*> movers;
  for (int i = 0; i < kMovers; ++i) {
    movers.push_back(&add_box(MoverPosition(i), kMoverSize).Add<RigidBody>(RigidBody::Properties{.mass = 1250}));
  }
  // A first step outside the timing takes in the new bodies.
  physics::Step();

  std::array<RayHit, 8> hits;
  int step = 0;
  for (auto _ : state) {
    for (RigidBody* mover : movers) {
      // Set on every step, or friction would slow the boxes. The vertical part is kept, so that
      // gravity and the ground still act on them.
      mover->SetVelocity({0, mover->Velocity().y, MoverSpeed(step)});
      for (const Vec3 offset : kRayOffsets) {
        benchmark::DoNotOptimize(physics::CastRayAll({mover->Position() + offset, Vec3::kDown}, kRayLength, hits));
      }
    }
    physics::Step();
    ++step;
  }
  scene::DestroyEverything();
}

// Must stay the twin of `Layer`: the same positions, sizes, mass, speeds and ray origins, or the
// two times can't be compared.
void Bare(benchmark::State& state) {
  const auto native = [](Vec3 v) { return btVector3(v.x, v.y, v.z); };
  // Bullet takes half extents, hence the halving. All bodies of a kind share one shape.
  btBoxShape ground(native(kGroundSize / 2)), block(native(kBlockSize / 2)), box(native(kMoverSize / 2));
  // The world keeps pointers to the bodies, and a deque doesn't move its elements as it grows.
  // Declared before the world, they also outlive it.
  std::deque<btRigidBody> bodies;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  world.setGravity(native(physics::kGravity));
  // Bullet then refreshes the bounds of active bodies only, not of 5,000 resting blocks on every
  // step.
  world.setForceUpdateAllAabbs(false);

  const auto add_box = [&](Vec3 position, btBoxShape& shape, float mass) {
    btVector3 inertia;
    shape.calculateLocalInertia(mass, inertia);
    btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
    // Placed before it joins the world, which takes its bounds from this position; a static body's
    // are not refreshed later.
    body.getWorldTransform().setOrigin(native(position));
    world.addRigidBody(&body);
    return &body;
  };
  add_box(kGroundCenter, ground, 0);
  for (int i = 0; i < kBlocks; ++i) add_box(BlockPosition(i), block, 0);
  std::vector<btRigidBody*> movers;
  for (int i = 0; i < kMovers; ++i) movers.push_back(add_box(MoverPosition(i), box, 1250));
  // With 0 substeps Bullet advances once by exactly the time given, without splitting it up or
  // saving a remainder.
  world.stepSimulation(timing::kPhysicsStep, 0);

  int step = 0;
  for (auto _ : state) {
    for (btRigidBody* mover : movers) {
      mover->setLinearVelocity({0, mover->getLinearVelocity().y(), MoverSpeed(step)});
      for (const Vec3 offset : kRayOffsets) {
        const btVector3 from = mover->getCenterOfMassPosition() + native(offset);
        const btVector3 to = from + native(Vec3::kDown * kRayLength);
        btCollisionWorld::ClosestRayResultCallback hit(from, to);
        world.rayTest(from, to, hit);
        benchmark::DoNotOptimize(hit.m_closestHitFraction);
      }
    }
    world.stepSimulation(timing::kPhysicsStep, 0);
    ++step;
  }
}

BENCHMARK(Layer)->Name("Physics/Layer")->Unit(benchmark::kMillisecond);
BENCHMARK(Bare)->Name("Physics/Bare")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestro
