/*
 * Lets scenes run for whole frames, or a single manual step, and checks where bodies end up and
 * which callbacks arrive. Witness turns its callbacks into a short string, so a test can compare a
 * whole course of events at once. Its reaction runs inside a begin or enter callback, which lets a
 * test change the scene while physics is still reporting.
 */
#include "PhysicsTest.h"
#include "engine/physics/Contact.h"

namespace kestro {
namespace {

using Touching = PhysicsTest;

/// Writes down its callbacks: b, s and e for contacts, B, S and E for triggers. A run of stays is written once.
struct Witness : Component {
  void WhenContactBegins(const Contact& contact) override {
    Note('b');
    relative_velocity = contact.relative_velocity;
    first_point = contact.points.front();
    if (reaction) reaction();
  }
  void WhenContactStays(const Contact&) override { Note('s'); }
  void WhenContactEnds(const Contact&) override { Note('e'); }
  void WhenTriggerEntered(Collider&) override {
    Note('B');
    if (reaction) reaction();
  }
  void WhenTriggerStays(Collider&) override { Note('S'); }
  void WhenTriggerExited(Collider&) override { Note('E'); }
  void Note(char event) {
    // Only stays are merged, so a repeated begin or end still shows up as a doubled letter.
    if (std::tolower(event) != 's' || !events.ends_with(event)) events += event;
  }

  std::string events;
  Vec3 relative_velocity;
  ContactPoint first_point;
  std::function<void()> reaction;
};

TEST_F(Touching, BothSidesLearnTheVelocityFromBeforeTheSolver) {
  BoxCollider& wall = StaticBox({0, 0, 5}, {10, 10, 1});
  Witness& at_wall = wall.Object().Add<Witness>();
  // A disabled component is still told of its contacts, as the events expected below show.
  at_wall.SetEnabled(false);
  SceneObject& car = ObjectAt({});
  BoxCollider& bumper = car.AddChild("Bumper").Add<BoxCollider>();
  RigidBody& body = car.Add<RigidBody>(RigidBody::Properties{.uses_gravity = false});
  Witness& at_car = car.Add<Witness>();
  body.SetVelocity({0, 0, 22});
  at_car.reaction = [&] {
    // The solver has already stopped the car here, while the contact still carries the 22 m/s from
    // before.
    EXPECT_LT(body.Velocity().z, 1);
    // Backing off slowly keeps the car in touch for a while and then parts it from the wall, which
    // gives the stay and the end.
    body.SetVelocity({0, 0, -0.1f});
  };
  RunFrames(120);

  EXPECT_EQ(at_car.events, "bse");
  EXPECT_EQ(at_wall.events, "bse");
  // The velocity is that of the other side as seen from one's own, so the two sides get opposite
  // signs.
  EXPECT_TRUE(Near(at_car.relative_velocity, {0, 0, -22}));
  EXPECT_TRUE(Near(at_wall.relative_velocity, {0, 0, 22}));
  EXPECT_TRUE(Near(at_car.first_point.normal, Vec3::kBack));
  EXPECT_TRUE(Near(at_wall.first_point.normal, Vec3::kForward));
  // The callback reaches the object with the body, but the contact names the child that was hit.
  EXPECT_EQ(at_car.first_point.own_collider, &bumper);
  EXPECT_EQ(at_car.first_point.other_collider, &wall);
  EXPECT_NEAR(body.Velocity().z, -0.1f, 0.01f);
}

TEST_F(Touching, TheLayerMatrixAndTheTriggerFlagCanChangeUnderARestingBody) {
  BoxCollider& shelf = StaticBox({0, 10, 0}, {9, 1, 9});
  RigidBody& ghost = Crate({-2, 11, 0});
  RigidBody& solid = Crate({2, 11, 0});
  ghost.Object().SetLayer(9);
  RunFrames(200);
  physics::SetLayersMeet(9, 0, false);
  RunFrames(60);
  // By now the ghost is below the shelf, so switching the pair on again cannot catch it.
  physics::SetLayersMeet(9, 0, true);
  EXPECT_LT(ghost.Position().y, 8);
  EXPECT_NEAR(solid.Position().y, 11, 0.02f);

  shelf.SetTrigger(true);
  RunFrames(60);
  EXPECT_LT(solid.Position().y, 8);
}

TEST_F(Touching, ABodySinksWhenItsColliderShrinks) {
  Ground();
  SceneObject& person = ObjectAt({0, 1, 0});
  CapsuleCollider& capsule = person.Add<CapsuleCollider>(0.3f, 2);
  person.Add<RigidBody>(RigidBody::Properties{.mass = 70, .rotation_locked = true});
  RunFrames(200);
  // The capsule shrinks around its centre, which leaves its lower end 0.5 m above the ground. The
  // body must notice this although it was at rest.
  capsule.SetHeight(1);
  RunFrames(60);
  EXPECT_NEAR(person.Position().y, 0.5f, 0.02f);
}

TEST_F(Touching, TriggersMeetTriggersByTheirTrueShapes) {
  const auto sensor = [](Vec3 position) -> Witness& {
    SceneObject& object = ObjectAt(position);
    object.Add<RigidBody>().SetKinematic(true);
    object.Add<SphereCollider>(1).SetTrigger(true);
    return object.Add<Witness>();
  };
  Witness& a = sensor({});
  // The centres are 2.12 m apart, more than the two radii together, though the bounds overlap. At
  // 1.4 the distance is 1.98 and the spheres meet.
  Witness& b = sensor({1.5f, 1.5f, 0});
  RunFrames(3);
  EXPECT_EQ(a.events, "");
  b.Object().SetPosition({1.4f, 1.4f, 0});
  RunFrames(3);
  b.Object().SetPosition({50, 0, 0});
  RunFrames(3);
  EXPECT_EQ(a.events, "BSE");
  EXPECT_EQ(b.events, "BSE");
}

TEST_F(Touching, ATriggerFindsASleeperThatIsInsideEachTimeItComesOn) {
  RigidBody& sleeper = Crate({});
  sleeper.Sleep();
  // A new collider 0.2 m above the sleeper must not wake it. It also lies in the zone, but two
  // static colliders give no events.
  StaticBox({0, 1.2f, 0});
  RunFrames(5);
  BoxCollider& zone = StaticBox({}, Vec3::kOne * 5);
  // No frame has run since the box was added, so it never acts as a solid one.
  zone.SetTrigger(true);
  Witness& witness = zone.Object().Add<Witness>();
  for (const bool active : {true, false, true}) {
    zone.Object().SetActive(active);
    RunFrames(3);
  }
  // Switching the zone off brings no exit to its own witness, and switching it on starts over with
  // an enter.
  EXPECT_EQ(witness.events, "BSBS");
  EXPECT_TRUE(sleeper.IsSleeping());
}

TEST_F(Touching, NothingIsToldOfWhatAnEarlierCallbackRemoved) {
  BoxCollider& zone = StaticBox({}, Vec3::kOne * 9);
  zone.SetTrigger(true);
  Witness& witness = zone.Object().Add<Witness>();
  SceneObject& first = FloatingCrate({-2, 0, 0}).Object();
  SceneObject& second = FloatingCrate({2, 0, 0}).Object();
  // Whichever crate is reported first, both are gone afterwards, so neither a second enter nor a
  // stay or exit may follow.
  witness.reaction = [&] {
    first.DestroyNow();
    second.SetActive(false);
  };
  RunFrames(3);
  EXPECT_EQ(witness.events, "B");
}

TEST_F(Touching, ManualSteppingReplacesTheFrames) {
  RigidBody& crate = Crate({});
  physics::SetAutomatic(false);
  RunFrames(10);
  physics::Step();
  physics::SetAutomatic(true);
  // One step of gravity. Had the ten frames stepped as well, the speed would be eleven times as
  // high.
  EXPECT_NEAR(crate.Velocity().y, -9.81f / 60, 1e-4f);
}

}  // namespace
}  // namespace kestro
