/*
 * Makes cars, bullets and blasts meet props that break or come loose, and checks what is left. A
 * prop with Destruction is gone once broken, while one with KinematicToDynamic stays whole and has
 * its fixed body set free. The tests set velocities or add shots directly, let some frames run,
 * then read speeds, places and whether a Ref still holds. AddBlock, Spawn and PutAt take places
 * relative to the yard, but Shots and object positions are in world space, so kYard is added or
 * taken away between them.
 */
#include "content/bake/city/ObjectTypes.h"
#include "content/bake/city/Places.h"
#include "content/templates/city/CityTemplates.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/character/spawn/PlayerTeleport.h"
#include "game/core/physics/hPhysics.h"
#include "game/weapons/props/Destruction.h"
#include "game/weapons/props/KinematicToDynamic.h"
#include "game/weapons/shots/Shots.h"
#include "harness/YardTest.h"

namespace kestro {
namespace {

using FragileProps = YardTest;

TEST_F(FragileProps, ACarKeepsItsSpeedThroughOneButAGentleBumpBreaksNothing) {
  EnterYard();
  const Ref<Destruction> post = AddBlock({10, 1, 8}, {0.3f, 2, 0.3f}).Add<Destruction>();
  post->maxImpulce = 800;
  Control& car = Spawn(ControlArray::Type::Car, {10, 0.7f, 4});
  Run(1s);
  // Sets the speed afresh at each poll, so contact cannot hold the car back for long, and tells
  // whether the post is gone, when its Ref turns false.
  const auto push_at = [&](float speed) {
    car.WakeUpBody();
    car.body->SetVelocity(Vec3::kForward * speed);
    return !post;
  };
  EXPECT_FALSE(RunUntil([&] { return push_at(1); }, 4s));

  PutAt(car, {10, 0.7f, 0});
  Run(1s);
  // The post is looked at before pushing, so a car that has just broken it is not set back to 15,
  // which would hide the speed it lost.
  ASSERT_TRUE(RunUntil([&] { return !post || push_at(15); }, 2s));
  RunFrames(5);
  EXPECT_GT(car.body_linearW.z, 13.5f);
}

TEST_F(FragileProps, ABulletFreesAFixedOneAndPushesIt) {
  EnterYard();
  SceneObject& cone = AddBlock({10, 0.5f, 8}, Vec3::kOne);
  const RigidBody& body = cone.Add<RigidBody>(RigidBody::Properties{.mass = 20, .kinematic = true});
  EXPECT_TRUE(cone.Add<KinematicToDynamic>().CheckOnRelease());
  Shots::me->Add(kYard + Vec3{10, 0.5f, 0}, Vec3::kForward, 400, 5, nullptr);
  RunFrames(2);
  EXPECT_FALSE(body.IsKinematic());
  EXPECT_GT(body.Velocity().z, 1);
}

// The cones round the stunt yard stand fast, as the map sets them down, until a car knocks one flying whole; the car
// goes on at its speed.
TEST_F(FragileProps, ACarKnocksAConeOfTheStuntYardFlyingAndGoesOn) {
  Boot();
  EnterStreet();
  const Ref<PlayerTeleport> trip = PlayerTeleport::CreatGo("Trip");
  trip->Object().SetPose(places::kStuntYard.position + Vec3::kUp * 0.1f, places::kStuntYard.Rotation());
  trip->Init(/*setNeedAutoFade=*/false, /*isClearParentControl=*/false, nullptr);
  ASSERT_TRUE(RunUntil([&] { return trip->WasFinish(); }, 60s));
  const auto cones = scene::FindAll<KinematicToDynamic>();
  const auto nearest = std::ranges::min_element(cones, {}, [](const Ref<KinematicToDynamic>& each) {
    return DistanceBetween(each->Object().Position(), places::kStuntYard.position);
  });
  // For an empty list min_element gives end(), which must not be read.
  ASSERT_NE(nearest, cones.end());
  const Ref<KinematicToDynamic> cone = *nearest;
  ASSERT_TRUE(cone->Object().Name().starts_with("CourseCone"));
  const Ref<RigidBody> body = cone->Object().Get<RigidBody>();
  ASSERT_TRUE(body->IsKinematic());
  const Vec3 place = cone->Object().Position();
  const Vec3 towards = (places::kStuntYard.position - place).WithY(0).Normalized();

  Control& car = Spawn(ControlArray::Type::Car, {});
  // Starts 8 m from the cone on the side away from the yard's middle. The angle runs from +z
  // towards +x: a direction of (1, 0, 0) gives 90 degrees.
  PutAt(car, place - towards * 8 + Vec3::kUp * 0.7f - kYard, std::atan2(towards.x, towards.z) * kRadToDeg);
  Run(1s);
  ASSERT_TRUE(body->IsKinematic());
  ASSERT_TRUE(RunUntil(
      [&] {
        car.WakeUpBody();
        car.body->SetVelocity(towards * 15);
        return !body->IsKinematic();
      },
      2s));
  RunFrames(5);
  EXPECT_GT(Dot(car.body_linearW, towards), 13.5f);
  Run(1s);
  EXPECT_GT(DistanceBetween(cone->Object().Position(), place), 3);
}

TEST_F(FragileProps, ABrokenStreetPropIsWholeAgainAfterATripAway) {
  Boot();
  EnterStreet();
  Destruction& prop = *scene::Find<Destruction>();
  const Vec3 place = prop.Object().Position();
  // Looks for the prop by its exact place, since the one standing there after the trip may be
  // another object.
  const auto stands = [&] {
    return std::ranges::any_of(scene::FindAll<Destruction>(),
                               [&](auto& each) { return each->Object().Position() == place; });
  };
  const Ref<SceneObject> pieces = prop.DestractIt(place);
  ASSERT_TRUE(pieces && pieces->GetBelow<RigidBody>());
  Run(1s);
  EXPECT_FALSE(stands());

  SceneObject& far_away = CamCurrent::CreateCamForLoad(nullptr, kYard * 2, {})->Object();
  Run(3s);
  EXPECT_FALSE(pieces);
  far_away.DestroyNow();
  Run(3s);
  EXPECT_TRUE(stands());
}

// Whatever a prop breaks into comes to rest on the ground or on its other pieces, whichever way it is knocked: a fallen
// lamp post does not lie on the air beside its foot or its hat.
TEST_F(FragileProps, EveryBrokenPropComesToRestOnTheGround) {
  EnterYard();
  // Kept until the pieces have settled. The text in towards is a string literal and outlives the
  // loops; look turns false if the piece is destroyed meanwhile.
  struct Piece {
    std::string type;
    std::string_view towards;
    Ref<MeshRenderer> look;
  };
  std::vector<Piece> pieces;
  int cell = 0;
  for (const bake::ObjectType& type : bake::ObjectTypes()) {
    if (!type.Breaks()) continue;
    for (const auto& [towards, named, blast] : {std::tuple{Vec3::kForward, "forward", false},
                                                {Vec3::kBack, "back", false},
                                                {Vec3::kRight, "right", false},
                                                {Vec3::kForward, "forward by a blast", true},
                                                {Vec3::kBack, "back by a blast", true},
                                                {Vec3::kRight, "right by a blast", true}}) {
      // Twelve cells to a row, 10 m apart: cell 13 has its foot at x -45, z -45.
      const Vec3 foot{-55.f + 10 * (cell % 12), 0, -55.f + 10 * (cell / 12)};
      ++cell;
      SceneObject& prop = *templates::Require(CityObjectTemplate(type.name)).Clone(kYard + foot, {});
      prop.SetActive(true);
      // Worked out before the prop breaks, as it may be gone afterwards.
      const Vec3 centre = prop.Position() + Vec3::kUp * 1.5f - towards * 2;
      const Ref<SceneObject> broken = prop.Get<Destruction>()->DestractIt(prop.Position());
      ASSERT_TRUE(broken) << type.name;
      for (const Ref<RigidBody>& body : broken->GetAllBelow<RigidBody>()) {
        if (blast) {
          hPhysics::BodyImp(*body, 6, centre, 6);
        } else {  // As by a car going by.
          body->SetVelocity(towards * 3 + Vec3::kUp);
          // Tips the top over the way it travels: for (0, 0, 1) the axis is (1, 0, 0), which
          // carries points above the centre towards +z.
          body->SetAngularVelocity(Cross(Vec3::kUp, towards) * 3);
        }
        pieces.push_back({type.name, named, body->Object().Get<MeshRenderer>()});
      }
    }
  }
  Run(8s);
  for (const Piece& piece : pieces) {
    ASSERT_TRUE(piece.look) << piece.type;
    const SceneObject& object = piece.look->Object();
    // Somewhere along its edges it touches what it lies on, the ground or another piece.
    float lowest = std::numeric_limits<float>::max(), nearest_gap = lowest;
    const auto look_below = [&](Vec3 point) {
      constexpr float kAbove = 0.3f;
      lowest = std::min(lowest, point.y - kYard.y);
      RayHit below;
      // The ray runs from 0.3 m above the point to 0.3 m below it, leaving out the piece's own
      // body. A hit at 0.35 m is a gap of 0.05, and one at 0.25 m is -0.05, a point sunk in. With
      // no hit at all the gap stays huge and the check fails.
      if (hPhysics::RaycastNoTriggers(Ray{point + Vec3::kUp * kAbove, Vec3::kDown}, below, 2 * kAbove,
                                      object.Get<RigidBody>().Get())) {
        nearest_gap = std::min(nearest_gap, below.distance - kAbove);
      }
    };
    const MeshData& mesh = piece.look->SharedMesh()->Geometry();
    for (const std::vector<uint32_t>& triangles : mesh.submeshes) {
      for (size_t i = 0; i < triangles.size(); ++i) {
        const Vec3 from = object.PointToWorld(mesh.positions[triangles[i]]);
        const Vec3 to = object.PointToWorld(mesh.positions[triangles[i % 3 == 2 ? i - 2 : i + 1]]);
        // Samples lie about 10 cm apart. A shorter edge gets a step of 1, so its start alone, and
        // a zero length never divides by zero.
        for (float along = 0; along < 1; along += 0.1f / std::max(0.1f, DistanceBetween(from, to))) {
          look_below(Lerp(from, to, along));
        }
      }
    }
    EXPECT_LT(nearest_gap, 0.08f) << piece.type << " knocked " << piece.towards << " lies " << lowest << " m up";
    EXPECT_GT(lowest, -0.3f) << piece.type << " knocked " << piece.towards;
  }
}

}  // namespace
}  // namespace kestro
