/*
 * Runs rigid bodies through fixed steps and checks where they end up against results worked out by
 * hand. Helpers of the fixture place the ground and the crates, and RunFrames advances one physics
 * step a frame, so 60 frames are one second. Several tests sit on the border between scene and
 * physics: transforms written by hand, colliders on child objects, cloned joints and bodies nested
 * in bodies.
 */
#include "PhysicsTest.h"
#include "engine/physics/Joint.h"

namespace kestro {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, FallComeToRestAndSleepUntilTheirSupportGoes) {
  BoxCollider& ground = Ground();
  RigidBody& crate = Crate({0, 6, 0});
  // After one second the crate has fallen 4.9 m of the 5.5 m to the ground, so it is still in free
  // fall.
  RunFrames(60);
  EXPECT_NEAR(crate.Velocity().y, -9.81f, 0.01f);
  RunFrames(240);
  EXPECT_TRUE(Near(crate.Position(), {0, 0.5f, 0}, 0.02f));
  EXPECT_TRUE(crate.IsSleeping());

  // A sleeping body is not simulated, so taking its support away has to wake it.
  ground.SetEnabled(false);
  RunFrames(30);
  EXPECT_LT(crate.Position().y, 0);
}

TEST_F(Bodies, AForceActsInOneStepHoweverManyFramesComeFirst) {
  RigidBody& crate = FloatingCrate({}, 2);
  crate.AddForce({120, 0, 0});
  // Twenty quarter frames make five steps. The force counts in one of them: 120 N on 2 kg for 1/60
  // s gives 1 m/s.
  for (int i = 0; i < 20; ++i) RunFrame(timing::kPhysicsStep / 4, systems);
  EXPECT_TRUE(Near(crate.Velocity(), {1, 0, 0}));

  timing::SetTimeScale(0);
  for (int i = 0; i < 5; ++i) {
    RunFrames();
    // Forces asked for while time stands still are dropped and do not pile up; otherwise the crate
    // would shoot off when time resumes.
    crate.AddForce({120, 0, 0});
  }
  timing::SetTimeScale(1);
  RunFrames(2);
  EXPECT_TRUE(Near(crate.Velocity(), {1, 0, 0}));
}

TEST_F(Bodies, TurnAboutTheirCentreOfMassWithTheGivenInertia) {
  RigidBody& crate = FloatingCrate({5, 0, 0}, 10);
  crate.SetCenterOfMass({0, 0, 1});
  crate.SetInertia({1, 4, 1});
  RunFrames();
  EXPECT_TRUE(Near(crate.Position(), {5, 0, 0}));

  // The centre of mass is at (5, 0, 1), so the impulse has an arm of 2 m. That gives 2 * pi about
  // y, and with an inertia of 4 a spin of pi / 2 a second.
  crate.AddImpulseAt({kPi, 0, 0}, {5, 0, 3});
  // Takes away the drift that the impulse also caused and leaves the spin.
  crate.SetVelocity(Vec3::kZero);
  EXPECT_TRUE(Near(crate.AngularVelocity(), {0, kPi / 2, 0}));
  RunFrames(60);
  EXPECT_TRUE(Near(crate.Object().Forward(), Vec3::kRight, 0.01f));
  // A quarter turn about the fixed centre of mass at (5, 0, 1) swings the object's origin, 1 m
  // behind it, to (4, 0, 1).
  EXPECT_TRUE(Near(crate.Position(), {4, 0, 1}, 0.01f));
}

TEST_F(Bodies, OneThatDoesNotSleepByItselfCreepsOnAndStaysAsleepBesideAPasserBy) {
  RigidBody& car = Crate({}, {.uses_gravity = false, .sleeps_by_itself = false});
  car.SetVelocity({0.01f, 0, 0});
  // Ten seconds at 1 cm a second, a speed at which a body is easily taken to be at rest.
  RunFrames(600);
  EXPECT_NEAR(car.Position().x, 0.1f, 1e-3f);

  car.Sleep();
  // Passes 5 cm above the car without touching it. Coming near must not wake the car, but the real
  // hit further down must.
  FloatingCrate({0.1f, 1.05f, -1}).SetVelocity({0, 0, 1});
  RunFrames(60);
  EXPECT_TRUE(car.IsSleeping());

  FloatingCrate({-2, 0, 0}).SetVelocity({4, 0, 0});
  RunFrames(60);
  EXPECT_GT(car.Position().x, 1);
}

TEST_F(Bodies, WritingTheTransformTeleportsAndWakesAlsoInAPause) {
  RigidBody& crate = FloatingCrate({});
  crate.Sleep();
  timing::SetTimeScale(0);
  RunFrames();
  // No step runs in a pause, so the ray below has to find the body at the place just written.
  crate.Object().SetPosition({0, 0, 30});
  const auto hit = physics::CastRay({{0, 5, 30}, Vec3::kDown}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, &crate);
  EXPECT_FALSE(crate.IsSleeping());
}

TEST_F(Bodies, AColliderBelowABodyGoesWithItAndStillFollowsItsOwnObject) {
  RigidBody& crate = FloatingCrate({});
  SceneObject& arm = crate.Object().AddChild("Arm", {0, 0, 3});
  // The arm has no body of its own, so its collider becomes part of the crate's body and is
  // carried along by it.
  const BoxCollider& hand = arm.Add<BoxCollider>(Vec3::kOne * 0.5f);
  const auto hit_at = [](Vec3 point) { return physics::CastRay({point + Vec3{0, 5, 0}, Vec3::kDown}, 10); };
  crate.SetVelocity({6, 0, 0});
  RunFrames(30);
  const auto carried = hit_at(crate.Position() + Vec3{0, 0, 3});
  ASSERT_TRUE(carried);
  EXPECT_EQ(carried->collider, &hand);

  // Straight after a step, with nothing read in between.
  arm.SetLocalPosition({0, 0, -3});
  const auto moved = hit_at(crate.Position() + Vec3{0, 0, -3});
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->collider, &hand);
  // The collider has moved, not been doubled: nothing is left in its old place.
  EXPECT_FALSE(hit_at(crate.Position() + Vec3{0, 0, 3}));
}

TEST_F(Bodies, KinematicOnesStayPutShoveOthersAndCanBeReleased) {
  RigidBody& pusher = Crate({}, {.kinematic = true});
  RigidBody& crate = FloatingCrate({1.5f, 0, 0});
  crate.Sleep();
  for (int i = 0; i < 60; ++i) {
    // Steps of 2/60 m make 2 m/s, which the pusher passes on to the sleeping crate that it meets.
    pusher.MoveTo(pusher.Position() + Vec3{2.f / 60, 0, 0}, {});
    RunFrames();
  }
  EXPECT_TRUE(Near(pusher.Position(), {2, 0, 0}));
  EXPECT_NEAR(crate.Velocity().x, 2, 0.5f);

  pusher.SetKinematic(false);
  RunFrames(60);
  EXPECT_NEAR(pusher.Velocity().y, -9.81f, 0.01f);
}

TEST_F(Bodies, ANanBodyHarmsNothingAndCanBeBroughtBack) {
  Ground();
  RigidBody& lost = Crate({3, 0.5f, 0});
  RigidBody& other = Crate({0, 2, 0});
  RunFrames(5);
  lost.SetPose(Vec3::kOne * NAN, {NAN, 0, 0, 1});
  // Work on a body with a NaN pose must not spread to the others that are solved with it.
  lost.AddTorque(Vec3::kUp);
  RunFrames(90);
  EXPECT_TRUE(Near(other.Position(), {0, 0.5f, 0}, 0.02f));

  lost.SetPose({3, 1, 0}, {});
  RunFrames(90);
  EXPECT_TRUE(Near(lost.Position(), {3, 0.5f, 0}, 0.02f));
}

TEST_F(Bodies, ABlastPushesForOneStepFallingOffToItsRadius) {
  RigidBody& near = FloatingCrate({3, 0, 0});
  RigidBody& far = FloatingCrate({0, 0, 11});
  RunFrames();
  // The distance counts to the crate's near face: 2.5 of 10 leaves 240 * 0.75 = 180 N, which makes
  // 3 m/s of 1 kg in one step. The far crate's face is at 10.5, outside the radius.
  for (RigidBody* body : {&near, &far}) body->AddBlastForce(240, {}, 10);
  RunFrames(5);
  EXPECT_TRUE(Near(near.Velocity(), {3, 0, 0}));
  EXPECT_EQ(far.Velocity(), Vec3::kZero);
}

TEST_F(Bodies, SmallFastOnesDoNotPassThroughTriangles) {
  ObjectAt({}).Add<MeshCollider>(Strip(1));
  SceneObject& pebble = ObjectAt({0, 3.3f, 0.4f});
  pebble.Add<SphereCollider>(0.1f);
  // A metre a step, with a radius of 0.1: the pebble would be at about 0.3 in one step and at -0.7
  // in the next, past the flat triangles without ever touching them.
  pebble.Add<RigidBody>().SetVelocity({0, -60, 0});
  RunFrames(60);
  EXPECT_NEAR(pebble.Position().y, 0.1f, 0.03f);
}

TEST_F(Bodies, SlideOverSeamsWithoutAKick) {
  // No friction and no bounce, and the blend takes the lower value of a pair, so any change of
  // speed comes from the seams.
  const auto ice = std::make_shared<SurfaceMaterial>(SurfaceMaterial{"Ice", 0, 0, SurfaceMaterial::Blend::kLower});
  for (int z = 0; z < 40; z += 10) {
    // Triangles and boxes take turns along z with their tops level at y = 0, so the sliders cross
    // seams between both kinds.
    SceneObject& tile = ObjectAt({0, 0, static_cast<float>(z)});
    tile.SetLocalScale({20, 1, 1});
    tile.Add<MeshCollider>(Strip(5));
    StaticBox({0, -0.5f, z + 7.5f}, {20, 1, 5});
  }
  Collider* sliders[] = {&ObjectAt({-4, 0.5f, 1}).Add<BoxCollider>(), &ObjectAt({0, 0.5f, 1}).Add<SphereCollider>(),
                         &ObjectAt({4, 0.5f, 1}).Add<MeshCollider>(Mesh::Cube(), MeshCollider::Form::kConvex)};
  for (Collider* slider : sliders) {
    slider->SetSurface(ice);
    slider->Object().Add<RigidBody>();
  }
  RunFrames(60);
  for (Collider* slider : sliders) slider->Body()->SetVelocity({0, 0, 12});
  // At 12 m/s three seconds take the sliders from z = 1 to 37, still on the 40 m of floor. The
  // speed is checked in each step, so that a short kick does not go unseen.
  for (int step = 0; step < 180; ++step) {
    RunFrames();
    for (Collider* slider : sliders) {
      ASSERT_TRUE(Near(slider->Body()->Velocity(), {0, 0, 12}, 0.4f))
          << testing::PrintToString(slider->Object().Position());
    }
  }
}

TEST_F(Bodies, AJointKeepsItsLimitsFromTheBindPoseInACopyThatIsPosedBeforeItComesOn) {
  SceneObject& model = SceneObject::CreateTemplate("Doll");
  model.SetActive(false);
  RigidBody& trunk = model.Add<RigidBody>(RigidBody::Properties{.kinematic = true});
  model.Add<BoxCollider>();
  SceneObject& arm = model.AddChild("Arm", {0, 0, 0.3f});
  arm.Add<CapsuleCollider>(0.1f, 1, Vec3{0, 0, 0.5f}, CapsuleCollider::Axis::kZ);
  arm.Add<RigidBody>();
  arm.Add<Joint>().Connect(trunk, {.low = {-70, 0, 0}, .high = {30, 0, 0}});

  const Ref<SceneObject> doll = model.Clone({10, 5, 0}, Quat::FromEuler(0, 90, 0));
  // The pose is set while the doll is still inactive. The limits must count from the template's
  // pose, not from these -40 degrees.
  doll->Child(0).SetLocalRotation(Quat::FromEuler(-40, 0, 0));
  doll->SetActive(true);
  RunFrames(120);
  EXPECT_TRUE(Near(doll->Child(0).Position(), {10.3f, 5, 0}, 0.01f));
  // Gravity tips the arm down to its upper limit, 30 degrees below level. Counted from the pose it
  // would have stopped at -40 + 30 = -10, still pointing upwards.
  EXPECT_TRUE(Near(doll->Child(0).Forward(), {std::sqrt(0.75f), -0.5f, 0}, 0.03f));
}

TEST_F(Bodies, TwoBodiesJointedToTheSameParentMayOverlapThere) {
  RigidBody& trunk = FloatingCrate({0, 5, 0}, 10);
  trunk.SetKinematic(true);
  // Two thighs in one skirt: each as wide as both, they hang as their joints hold them and push nothing apart.
  std::vector<Ref<SceneObject>> legs;
  // The middles are 0.1 apart and each capsule is 0.24 wide, so the legs overlap from the start.
  for (const float x : {-0.05f, 0.05f}) {
    SceneObject& leg = trunk.Object().AddChild("Leg", {x, -0.5f, 0});
    leg.Add<CapsuleCollider>(0.12f, 1, Vec3{0, -0.5f, 0});
    leg.Add<RigidBody>();
    leg.Add<Joint>().Connect(trunk, {.low = {-60, -30, -60}, .high = {60, 30, 60}});
    legs.emplace_back(leg);
  }
  RunFrames(120);
  for (const Ref<SceneObject>& leg : legs) EXPECT_TRUE(Near(leg->Up(), Vec3::kUp, 0.01f));
  // Anything else that comes between them is pushed out.
  RigidBody& stranger = FloatingCrate({0.2f, 3.6f, 0}, 1);
  RunFrames(30);
  EXPECT_GT(stranger.Position().x, 0.4f);
}

TEST_F(Bodies, NestedBodiesLandTogetherAndSleep) {
  Ground();
  RigidBody* parent = &Crate({0, 3, 0}, {.mass = 10});
  std::vector<RigidBody*> chain = {parent};
  for (int i = 0; i < 4; ++i) {
    // Each link hangs below the one before, both in the scene and by its joint. Its local offset
    // stays 0.6 only if the parent's movement and its own are not both added to its place. The
    // boxes end 0.05 short of the joints, so neighbours do not touch at rest.
    SceneObject& link = parent->Object().AddChild("Link", {0, 0, 0.6f});
    link.Add<BoxCollider>(Vec3{0.2f, 0.2f, 0.5f}, Vec3{0, 0, 0.3f});
    chain.push_back(&link.Add<RigidBody>());
    link.Add<Joint>().Connect(*parent, {.low = {-60, -30, -20}, .high = {60, 30, 20}});
    parent = chain.back();
  }
  RunFrames(400);
  for (size_t i = 1; i < chain.size(); ++i) {
    EXPECT_TRUE(Near(chain[i]->Object().LocalPosition(), {0, 0, 0.6f}, 0.02f));
    EXPECT_TRUE(chain[i]->IsSleeping());
  }
}

TEST_F(Bodies, AHeapSettlesAsItWouldAloneWhateverElseTheWorldHolds) {
  Ground();
  const auto heap = [&](const std::function<void()>& after_first_frame) {
    std::vector<RigidBody*> crates;
    for (int i = 0; i < 5; ++i) {
      crates.push_back(&Crate({0.3f * static_cast<float>(i % 2), 0.6f + 1.05f * static_cast<float>(i), 0.2f * i}));
      crates.back()->Object().SetRotation(Quat::AboutAxis(Vec3::kUp, 0.3f * static_cast<float>(i)));
    }
    RunFrames(1);
    // Runs in the middle of the fall, so a change to the rest of the world meets contacts that
    // already exist.
    after_first_frame();
    RunFrames(150);
    std::vector<Vec3> rest;
    for (RigidBody* crate : crates) {
      rest.push_back(crate->Position());
      // The next heap starts from the same place, which has to be empty again.
      crate->Object().DestroyNow();
    }
    return rest;
  };
  const std::vector<Vec3> alone = heap([] {});

  std::vector<RigidBody*> others;
  // Far off at x from 40 to 62, these crates cannot touch the heap. They can affect it just
  // through the order in which bodies and contacts are stored and solved.
  for (int i = 0; i < 12; ++i) others.push_back(&Crate({40.f + 2 * static_cast<float>(i), 0.5f, 40}));
  RunFrames(30);
  // Those that go after the heap has met the ground leave gaps that later pairs fill.
  const std::vector<Vec3> beside_others = heap([&] {
    for (size_t i = 0; i < others.size(); i += 2) others[i]->Object().DestroyNow();
  });
  // Exactly equal, without a tolerance: in a stack the smallest difference in the order of solving
  // grows into a visible one.
  for (size_t i = 0; i < alone.size(); ++i) EXPECT_EQ(alone[i], beside_others[i]) << i;
}

}  // namespace
}  // namespace kestro
