#include "content/bake/city/ObjectTypes.h"
#include "content/templates/city/CityTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/actors/camera/CamFirstPerson.h"
#include "game/actors/camera/hCamera.h"
#include "game/core/physics/hPhysics.h"
#include "game/garage/GunShop_Item.h"
#include "game/startup/settings/SettingsQuality.h"
#include "game/vehicles/CarControl.h"
#include "game/weapons/melee/PlayerWeaponeHand.h"
#include "game/weapons/props/Destruction.h"
#include "harness/VirtualPad.h"
#include "harness/YardTest.h"

namespace kestro {

namespace {

class PlayerCamera : public YardTest {
 protected:
  static const SceneObject& Eye() { return Cam::me->engineCam->Object(); }
  static float Heading() { return Eye().Rotation().Euler().y; }
  /// How far the view's heading is from the way the car's nose points (degrees).
  static float OffTheNose(const Control& car) { return std::abs(AngleDifference(car.body_rot.Euler().y, Heading())); }
  /// How far below the level `eye` looks (degrees).
  static float LooksDown(const nNode::mTr& eye) {
    return -std::asin(Clamp((eye.rot * Vec3::kForward).y, -1, 1)) * kRadToDeg;
  }

  /// Walks him into the car at `x` from beside its door, turns the view by `turn` pixels a picture for half a second,
  /// and asks him out.
  void GetInTurnTheViewAndGetOut(float x, float turn) {
    PutAt(*player, {x - 1.3f, 0, 2});
    Run(0.5s);
    Tap(Key::E);
    ASSERT_TRUE(RunUntil([&] { return CarState() == PlayerInCar::CarState::InCar; }, 15s));
    Run(1s);
    for (int frame = 0; frame < 30; ++frame) {
      MoveMouseBy({turn, 0});
      RunFrames();
    }
    Run(0.3s);
    Tap(Key::E);
  }

  /// How deep the eye, or a corner of its near plane, stands within the box of `car` (m); below 0 outside it.
  static float NearPlaneWithin(const CarControl& car) {
    const Bounds box = car.body_collider->LocalBounds();
    const nNode::mTr& eye = Cam::me->last_set_tr.tr;
    const float half_height = hCamera::kNearPlane * std::tan(Cam::me->last_set_tr.fov_y * kDegToRad / 2);
    const float half_width = half_height * 16 / 9;
    float deepest = -kInfinity;
    for (const Vec2 corner : {Vec2{}, Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
      const Vec3 on_the_plane{corner.x * half_width, corner.y * half_height,
                              corner == Vec2{} ? 0 : hCamera::kNearPlane};
      const Vec3 at = car.body_rot_inv * (eye.pos + eye.rot * on_the_plane - car.body_pos);
      const Vec3 within = Min(at - box.min, box.max - at);
      deepest = Max(deepest, Min(Min(within.x, within.y), within.z));
    }
    return deepest;
  }

  /// How far 240 pixels of mouse motion, made in a second, turn the view.
  float TurnAt(int pictures_a_second) {
    const float before = Heading();
    for (int i = 0; i < pictures_a_second; ++i) {
      MoveMouseBy({240.f / static_cast<float>(pictures_a_second), 0});
      RunSlowPicture(60 / pictures_a_second);
    }
    Run(2s);
    return AngleDifference(before, Heading());
  }

  /// Drives the yard's car at 90 km/h and puts a block of `size`, its middle `ahead` metres before him and
  /// `height` up, in the way: he is thrown through the windscreen at it. `face` takes the world z of its near face.
  void ThrowAgainstABlock(float ahead, float height, Vec3 size, float* face = nullptr) {
    CarControl& car = SpawnCar("Lexi", {4, 0, 2});
    Run(1s);
    Tap(Key::E);
    ASSERT_TRUE(RunUntil([&] { return CarState() == PlayerInCar::CarState::InCar; }, 15s));
    Press(Key::W);
    ASSERT_TRUE(RunUntil([&] { return car.linM > 90 / 3.6f; }, 15s));
    Release(Key::W);
    AddBlock({4, height, Where().z + ahead}, size);
    if (face) *face = kYard.z + Where().z + ahead - size.z / 2;
    ASSERT_TRUE(RunUntil([&] { return player->ragdoll->isUsed(); }, 3s));
  }

  /// Puts him 3 m from the car at `x`, has him get in, and a second later presses E to get out again.
  void GetInAndStartOut(float x, const char* name) {
    PutAt(*player, {x - 3, 0, 6});
    Run(0.5s);
    Tap(Key::E);
    ASSERT_TRUE(RunUntil([&] { return CarState() == PlayerInCar::CarState::InCar; }, 15s)) << name;
    Run(1s);
    Tap(Key::E);
  }

  /// Turns the view up by `pixels` of mouse motion, made over ten pictures, as a hand would.
  void LookUpBy(float pixels) {
    for (int frame = 0; frame < 10; ++frame) {
      MoveMouseBy({0, pixels / 10});
      RunFrames();
    }
  }

  /// Whether the drawn mesh of `object` lies across the sight from `from` to `to`.
  static bool MeshHides(const SceneObject& object, Vec3 from, Vec3 to) {
    const MeshData& drawn = object.Get<MeshRenderer>()->SharedMesh()->Data();
    const Ray sight(from, to - from);
    for (const std::vector<uint32_t>& triangles : drawn.submeshes) {
      for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto at = [&](size_t k) { return object.Position() + drawn.positions[triangles[i + k]]; };
        const auto hit = HitTriangle(sight, at(0), at(1), at(2));
        if (hit && *hit < DistanceBetween(from, to)) return true;
      }
    }
    return false;
  }
};

/// How far the view looks down (degrees), and how near the eye comes to any of his limbs (m).
std::pair<float, float> LookDownAndNearestLimb(const PlayerControl& him) {
  const nNode::mTr& eye = Cam::me->last_set_tr.tr;
  float nearest = kInfinity;
  for (const auto& [from, to] : kLimbSegments) {
    const Vec3 a = him.animator->Bone(from)->Position(), along = him.animator->Bone(to)->Position() - a;
    nearest = Min(nearest, DistanceBetween(eye.pos, a + along * Clamp01(Dot(eye.pos - a, along) / Dot(along, along))));
  }
  return {-std::asin(Clamp((eye.rot * Vec3::kForward).y, -1, 1)) * kRadToDeg, nearest};
}

TEST_F(PlayerCamera, FollowsFromBehindAndOrbitsAlikeAtAnyFrameRate) {
  EnterYard();
  Hold(Key::W, 3s);
  Run(1s);
  EXPECT_NEAR(player->body_pos.z - Eye().Position().z, 2.5f, 0.5f);
  const float smooth = TurnAt(60);
  EXPECT_GT(smooth, 20);
  EXPECT_NEAR(TurnAt(10), smooth, 0.1f);
  EXPECT_NEAR(DistanceBetween(player->body_pos.XZ(), Eye().Position().XZ()), 2.5f, 0.5f);
}

TEST_F(PlayerCamera, StopsWithTheMouseButGlidesOnAfterTheStick) {
  EnterYard();
  VirtualPad pad;
  Run(3.1s);  // The game looks for new pads only now and then.
  const auto turn_and_then = [&](auto turn) {
    const float before = Heading();
    turn();
    const float turned = AngleDifference(before, Heading());
    Run(1s);
    return std::pair{turned, AngleDifference(before, Heading()) - turned};
  };
  const auto [by_mouse, mouse_after] = turn_and_then([&] {
    for (int frame = 0; frame < 6; ++frame) {
      MoveMouseBy({40, 0});
      RunFrames();
    }
  });
  ASSERT_GT(by_mouse, 20);
  EXPECT_NEAR(mouse_after, 0, 0.5f) << "the view turned on by itself after the mouse had stopped";

  const auto [by_stick, stick_after] = turn_and_then([&] {
    pad.PushStick(VirtualPad::Side::kRight, {1, 0});
    Run(0.3s);
    pad.PushStick(VirtualPad::Side::kRight, {0, 0});
    RunFrames();
  });
  ASSERT_GT(by_stick, 5);
  EXPECT_GT(stick_after, 5) << "a stick's turn should ease out rather than stop dead";
}

TEST_F(PlayerCamera, PullsInBeforeAWallAndLetsOutAgain) {
  EnterYard();
  SceneObject& wall = AddBlock({0, 2, -1.7f}, {10, 4, 1});
  Run(1s);
  EXPECT_GT(Eye().Position().z - kYard.z, -1.3f);
  wall.DestroyNow();
  Run(1s);
  EXPECT_LT(Eye().Position().z - kYard.z, -2);
}

TEST_F(PlayerCamera, PullsInBeforeAPostThatHidesThePlayerButNotBeforeAWallAlongsideHim) {
  EnterYard();
  Run(1s);
  const Vec3 free = Eye().Position() - kYard;
  ASSERT_GT(free.x, 0.3f);  // The view is set to the right of the player, and looks past him.
  ASSERT_LT(free.z, -2);
  const Vec3 post{free.x / 2, 1.5f, free.z / 2};  // Halfway between, and left of the middle of the view.
  const struct {
    const char* what;
    Vec3 center, size;
    float nearest_z, farthest_z;  // Where the camera is to be.
  } cases[] = {
      {"a post", post, {0.2f, 3, 0.2f}, post.z + 0.1f, 0},
      {"a wall through the camera's line", {free.x - 0.1f + 0.5f, 2, 0}, {1, 4, 20}, free.z - 0.1f, free.z + 0.1f},
      {"a wall just right of it", {free.x + 0.05f + 0.5f, 2, 0}, {1, 4, 20}, free.z - 0.1f, free.z + 0.1f},
  };
  for (const auto& [what, center, size, nearest_z, farthest_z] : cases) {
    SceneObject& block = AddBlock(center, size);
    Run(1s);
    const float z = Eye().Position().z - kYard.z;
    EXPECT_GE(z, nearest_z) << what;
    EXPECT_LE(z, farthest_z) << what;
    block.DestroyNow();
    Run(2s);
  }
}

TEST_F(PlayerCamera, InAnAlleyNarrowerThanItsOffsetItFollowsFromBetweenTheWalls) {
  EnterYard();
  for (const float width : {0.6f, 1.f}) {
    SceneObject& left = AddBlock({-width / 2 - 0.5f, 3, 10}, {1, 6, 30});
    SceneObject& right = AddBlock({width / 2 + 0.5f, 3, 10}, {1, 6, 30});
    PutAt(*player, {});
    Hold(Key::W, 3s);
    Run(1s);
    const Vec3 eye = Eye().Position() - kYard;
    EXPECT_LT(std::abs(eye.x), width / 2 - hCamera::kNearPlane) << width << " m wide";
    EXPECT_LT(eye.z, Where().z - 1.5f) << width << " m wide";
    left.DestroyNow();
    right.DestroyNow();
  }
}

TEST_F(PlayerCamera, PullsInBeforeATreesBarkAndNotIntoIt) {
  EnterYard();
  Run(1s);
  const Vec3 free = Eye().Position() - kYard;
  const struct {
    const char* type;
    float bark;  // The trunk's radius at its foot, where it is widest.
  } trees[] = {{"Oak", 0.46f}, {"Pine", 0.35f}, {"Palm", 0.31f}};
  for (const auto& [type, bark] : trees) {
    // Halfway to the player on the view's line, where the camera would be, and just beside that.
    for (const Vec3 foot : {Vec3{free.x, 0, free.z / 2}, free.WithY(0), Vec3{free.x + bark - 0.05f, 0, free.z}}) {
      SceneObject& tree = *templates::Require(CityObjectTemplate(type)).Clone(kYard + foot, {});
      tree.SetActive(true);
      Run(1s);
      const Vec3 eye = Eye().Position() - kYard;
      EXPECT_GT(eye.z, foot.z) << type << " at " << testing::PrintToString(foot) << ": the trunk hides the player";
      EXPECT_GT(DistanceBetween(eye.XZ(), foot.XZ()), bark) << type << " at " << testing::PrintToString(foot);
      tree.DestroyNow();
      Run(2s);
    }
  }
}

TEST_F(PlayerCamera, LooksDownOnHimFromUnderTheLeavesAndNotFromAmongThem) {
  constexpr float kLookDown = -400;  // Mouse motion in pixels, enough to reach the end.
  EnterYard();
  // On a hedge's height of wall, the camera looking down on him stands as high as the lowest branches.
  AddBlock({0, 0.4f, 0}, {1.5f, 0.8f, 1.5f});
  PutAt(*player, {0, 0.8f, 0});
  for (int frame = 0; frame < 10; ++frame) {
    MoveMouseBy({0, kLookDown / 10});
    RunFrames();
  }
  for (const char* type : {"StreetTree", "Oak", "Cherry", "Maple"}) {
    for (const Vec3 foot : {Vec3{1.2f, 0, -1.2f}, Vec3{-1.2f, 0, 1.2f}}) {
      SceneObject& tree = *templates::Require(CityObjectTemplate(type)).Clone(kYard + foot, {});
      tree.SetActive(true);
      const auto hidden_by_leaves = [&] {
        return MeshHides(tree, player->body_pos + Vec3::kUp * 1.6f, Eye().Position());
      };
      Run(0.5s);
      int hidden = 0;
      for (int turn = 0; turn < 48; ++turn) {
        MoveMouseBy({15, 0});
        RunFrames(2);
        hidden += hidden_by_leaves();
      }
      EXPECT_EQ(hidden, 0) << type << " at " << testing::PrintToString(foot);
      tree.DestroyNow();
    }
  }
}

TEST_F(PlayerCamera, WithFistsOrAGunHeIsInThePictureLookedRightDownOnAndUpAtAgain) {
  constexpr float kLook = 600;  // Mouse motion in pixels, enough to reach either end.
  const char* pictures = std::getenv("KESTRO_PICTURES");
  EnterYard(pictures != nullptr);
  const auto in_picture = [&](HumanBone bone) {
    const nNode::mTr& eye = Cam::me->last_set_tr.tr;
    const float half_height = std::tan(Cam::me->last_set_tr.fov_y * kDegToRad / 2);
    const Vec3 seen = eye.rot.Inverse() * (player->animator->Bone(bone)->Position() - eye.pos);
    return seen.z > hCamera::kNearPlane && std::abs(seen.y) < seen.z * half_height &&
           std::abs(seen.x) < seen.z * half_height * 16 / 9;
  };
  const struct {
    const char* where;
    Vec3 center, size;       // Of a wall; none without a size.
    bool over_his_shoulder;  // Looking up, the eye stands beside his head, which is at the picture's edge.
  } walls[] = {{"in the open", {}, {}, false},
               {"beside a wall", {1.3f, 3, 0}, {2, 6, 12}, false},
               {"with his back to a wall", {0, 3, -0.8f}, {12, 6, 1}, true},
               {"with his back 0.5 m from a wall", {0, 3, -1.f}, {12, 6, 1}, true},
               {"with his back 0.8 m from a wall", {0, 3, -1.3f}, {12, 6, 1}, true}};
  for (const bool gun : {false, true}) {
    if (gun) GunShop_Item::Take("Gun");
    for (const auto& [where, center, size, over_his_shoulder] : walls) {
      SceneObject* wall = size != Vec3::kZero ? &AddBlock(center, size) : nullptr;
      PutAt(*player, {});
      Run(1.5s);
      for (const float look : {-kLook, 2 * kLook}) {
        LookUpBy(look);
        Run(1s);
        const std::string what = Format("{}, {}, looking {}", gun ? "a gun" : "fists", where, look < 0 ? "down" : "up");
        if (pictures) SavePicture(Format("{}/{}.png", pictures, what));
        const Vec3 head = player->animator->Bone(HumanBone::kHead)->Position();
        // Held right over him, it showed only the top of his head.
        if (look < 0) {
          EXPECT_GT(DistanceBetween(Cam::me->last_set_tr.tr.pos, head), 1) << what;
        }
        // Rising over him, it looked some 55 degrees down on the pavement.
        if (look > 0) {
          EXPECT_LT(LookDownAndNearestLimb(*player).first, 0) << what;
        }
        if (look > 0 && over_his_shoulder) continue;
        EXPECT_TRUE(in_picture(HumanBone::kHead)) << what;
        // Looked down on, his shoulders are seen round his head.
        if (look < 0) {
          EXPECT_TRUE(in_picture(HumanBone::kChest)) << what;
        }
      }
      LookUpBy(-kLook);
      if (wall) wall->DestroyNow();
    }
  }
}

TEST_F(PlayerCamera, KeepsOutOfABrokenHedgesPiecesAsOutOfAWholeOne) {
  constexpr float kLookUp = 400;  // Mouse motion in pixels: the camera comes down to the height of the pieces.
  EnterYard();
  SceneObject& hedge = *templates::Require(CityObjectTemplate("Hedge")).Clone(kYard + Vec3{0, 0, -2}, {});
  hedge.SetActive(true);
  const Ref<SceneObject> broken = hedge.Get<Destruction>()->DestractIt(hedge.Position());
  ASSERT_TRUE(broken);
  LookUpBy(kLookUp);
  Run(1s);
  const auto among_pieces = [&] {
    const Vec3 eye = Eye().Position();
    for (const SceneObject* piece : broken->Children()) {
      const Ref<BoxCollider> box = piece->Get<BoxCollider>();
      if (!box) continue;
      const Vec3 local = piece->PointToLocal(eye) - box->Center();
      const Vec3 half = box->Size() / 2;
      if (std::abs(local.x) < half.x && std::abs(local.y) < half.y && std::abs(local.z) < half.z) return true;
    }
    return false;
  };
  int inside = 0;
  for (int turn = 0; turn < 48; ++turn) {
    MoveMouseBy({15, 0});
    RunFrames(2);
    inside += among_pieces();
  }
  EXPECT_EQ(inside, 0);
  broken->DestroyNow();
}

TEST_F(PlayerCamera, ACarsChaseViewGoesThroughTheCrownsOfTheTreesAlongItsRoadWithoutPullingIn) {
  EnterYard();
  CarControl& lorry = SpawnCar("Mammet", {0, 0, -150});
  player->SetParentControl(&lorry);
  std::vector<SceneObject*> trees;
  for (float z = -100; z < 150; z += 8) {
    trees.push_back(templates::Require(CityObjectTemplate("StreetTree")).Clone(kYard + Vec3{2, 0, z}, {}));
    trees.back()->SetActive(true);
  }
  Press(Key::W);
  const auto behind = [&] { return DistanceBetween(Eye().Position(), lorry.body_pos); };
  ASSERT_TRUE(RunUntil([&] { return lorry.body_pos.z - kYard.z > -115; }, 30s));
  const float open_road = behind();
  float nearest = kInfinity;
  while (lorry.body_pos.z - kYard.z < 100 && nearest > 0) {
    RunFrames();
    nearest = Min(nearest, behind());
  }
  Release(Key::W);
  EXPECT_GT(nearest, open_road - 1) << "on the open road " << open_road;
  for (SceneObject* tree : trees) tree->DestroyNow();
}

TEST_F(PlayerCamera, FromACarTheCarIsSeenAndInThePicturePastABushThatWouldHideIt) {
  constexpr float kLookUp = 400;  // Mouse motion in pixels: the camera comes down behind the car to the bushes' height.
  EnterYard();
  float x = 0;
  for (const char* name : {"Lexi", "Dunlin"}) {
    CarControl& car = SpawnCar(name, {x += 15, 0, 0});
    player->SetParentControl(&car);
    Run(1.5s);
    LookUpBy(kLookUp);
    Run(1.5s);
    const Bounds box = Cam::getAABBFromCar(*car.body).bounds();
    const Vec3 tail = car.body_pos + car.body_rot * Vec3{0, 0, box.min.z}, back = car.body_rot * Vec3::kBack;
    // Close to the car, the view's line passes over the bush, which hides the car all the same; farther back it
    // meets the view's line. Either way the car is to be seen, and in the picture.
    const struct {
      const char* type;
      float behind;  // The bush's middle, in metres behind the car's tail.
    } bushes[] = {{"Bush", 1.5f}, {"Bush", 2.9f}, {"RoseBush", 1.4f}, {"RoseBush", 3.6f}, {"Hedge", 2.5f}};
    for (const auto& [type, behind] : bushes) {
      SceneObject& bush =
          *templates::Require(CityObjectTemplate(type)).Clone((tail + back * behind).WithY(kYard.y), {});
      bush.SetActive(true);
      Run(1.5s);
      const auto hidden = [&](Vec3 point) { return MeshHides(bush, Eye().Position(), point); };
      int seen = 0;
      for (const float across : {0.2f, 0.8f}) {
        for (const float up : {0.2f, 0.8f}) {
          for (const float along : {0.2f, 0.8f})
            seen += !hidden(car.body_pos + car.body_rot * (box.min + Scale(box.Size(), {across, up, along})));
        }
      }
      EXPECT_GE(seen, 4) << name << ", " << type << " " << behind << " m behind it";
      // And in the picture: its roof's middle is not below its bottom edge.
      const Vec3 roof = Cam::me->last_set_tr.tr.rot.Inverse() *
                        (car.body_pos + car.body_rot * box.Center().WithY(box.max.y) - Cam::me->last_set_tr.tr.pos);
      EXPECT_GT(roof.y, -roof.z * std::tan(Cam::me->last_set_tr.fov_y * kDegToRad / 2))
          << name << ", " << type << " " << behind << " m behind it";
      bush.DestroyNow();
      Run(2s);
    }
    player->SetParentControl(nullptr);
  }
}

// Right behind him a bush may hide his feet, but not his legs from the knees up.
TEST_F(PlayerCamera, OnFootHisKneesAreSeenOverALowBushBetweenTheCameraAndHim) {
  EnterYard();
  Run(1.5s);
  const struct {
    const char* type;
    float behind;  // The bush's middle, in metres behind him.
  } bushes[] = {{"Bush", 1.1f},     {"Bush", 1.3f},  {"Bush", 1.6f},  {"RoseBush", 0.7f}, {"RoseBush", 1.0f},
                {"RoseBush", 1.4f}, {"Hedge", 0.6f}, {"Hedge", 0.9f}, {"Hedge", 1.3f}};
  for (const auto& [type, behind] : bushes) {
    SceneObject& bush = *templates::Require(CityObjectTemplate(type)).Clone(kYard + Vec3{0, 0, -behind}, {});
    bush.SetActive(true);
    PutAt(*player, {});
    Run(1.5s);
    int hidden = 0;
    for (const HumanBone bone : {HumanBone::kHips, HumanBone::kLeftLowerLeg, HumanBone::kRightLowerLeg})
      hidden += MeshHides(bush, Eye().Position(), player->animator->Bone(bone)->Position());
    EXPECT_EQ(hidden, 0) << type << " " << behind << " m behind him";
    // And he is still in the picture: his feet are not below its bottom edge.
    const Vec3 feet = Cam::me->last_set_tr.tr.rot.Inverse() * (player->body_pos - Cam::me->last_set_tr.tr.pos);
    EXPECT_GT(feet.y, -feet.z * std::tan(Cam::me->last_set_tr.fov_y * kDegToRad / 2)) << type << " " << behind;
    bush.DestroyNow();
    Run(2s);
  }
}

TEST_F(PlayerCamera, FromACarItDoesNotRiseOverLeavesThatItStandsAgainst) {
  EnterYard();
  CarControl& car = SpawnCar("Lexi", {});
  player->SetParentControl(&car);
  Run(1.5s);
  const Vec3 free = Eye().Position();
  // Just behind the eye: the car is in full view, and only the pull-in has anything to do.
  SceneObject& cypress = *templates::Require(CityObjectTemplate("Cypress"))
                              .Clone((free + car.body_rot * Vec3{0, 0, -0.6f}).WithY(kYard.y), {});
  cypress.SetActive(true);
  Run(1.5s);
  EXPECT_LT(Eye().Position().y - free.y, 0.2f);
}

TEST_F(PlayerCamera, FromACarTheCarIsSeenPastACarParkedBehindIt) {
  constexpr float kLookUp = 400;  // Mouse motion in pixels: the camera comes down behind the car to a bonnet's height.
  EnterYard();
  CarControl& car = SpawnCar("Lexi", {});
  player->SetParentControl(&car);
  Run(1.5s);
  LookUpBy(kLookUp);
  Run(1.5s);
  const Bounds box = Cam::getAABBFromCar(*car.body).bounds();
  const struct {
    const char* name;
    float behind;  // Its middle, in metres behind the tail of the player's car.
  } parked[] = {{"Lexi", 1.2f}, {"Pipit", 1}};
  float x = 0;
  for (const auto& [name, behind] : parked) {
    CarControl& other = SpawnCar(name, {x -= 40, 0, 40});
    PutAt(other, Vec3{0, other.buttomY, box.min.z - behind}, 90);
    Run(2s);
    int seen = 0;
    for (const float across : {0.2f, 0.8f}) {
      for (const float up : {0.5f, 0.9f}) {
        for (const float along : {0.2f, 0.8f}) {
          const Vec3 point = car.body_pos + car.body_rot * (box.min + Scale(box.Size(), {across, up, along}));
          const Vec3 eye = Eye().Position();
          RayHit hit;
          seen += !hPhysics::CamRayCast({eye, point - eye}, hit, DistanceBetween(eye, point), &car.Object(), nullptr) ||
                  hit.body != other.body;
        }
      }
    }
    EXPECT_GE(seen, 4) << name << " parked across, " << behind << " m behind the tail";
    PutAt(other, {x, other.buttomY, 40});
    Run(2s);
  }
}

// A post hides a slice of the car for a moment; come in before it, the view would show the boot from a step away.
TEST_F(PlayerCamera, FromACarTheViewPassesALampPostAndKeepsTheWholeCarInThePicture) {
  EnterYard();
  CarControl& car = SpawnCar("Lexi", {});
  player->SetParentControl(&car);
  Run(1.5s);
  const Vec3 free = Eye().Position();
  const Bounds box = Cam::getAABBFromCar(*car.body).bounds();
  const struct {
    float across;  // Of the car's width, from its middle: the post stands on the sight to that point of its side.
    float along;   // Of the way from the free eye to the car.
  } posts[] = {{0, 0.3f}, {-0.3f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0.6f}, {-0.6f, 0.3f}};
  for (const auto& [across, along] : posts) {
    const Vec3 side = car.body_pos + car.body_rot * Vec3{box.Center().x + across * box.Size().x,
                                                         Lerp(box.min.y, box.max.y, 0.75f), box.Center().z};
    SceneObject& post =
        *templates::Require(CityObjectTemplate("StreetLamp")).Clone(Lerp(free, side, along).WithY(kYard.y), {});
    post.SetActive(true);
    Run(1.5s);
    const std::string where = Format("a post on the sight to {} of the car's width, {} of the way", across, along);
    EXPECT_LT(DistanceBetween(Eye().Position(), free), 0.2f) << where;
    const nNode::mTr& eye = Cam::me->last_set_tr.tr;
    const float half_height = std::tan(Cam::me->last_set_tr.fov_y * kDegToRad / 2);
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 at{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                    corner & 4 ? box.max.z : box.min.z};
      const Vec3 seen = eye.rot.Inverse() * (car.body_pos + car.body_rot * at - eye.pos);
      EXPECT_LT(std::abs(seen.y), seen.z * half_height) << where << ", corner " << corner;
      EXPECT_LT(std::abs(seen.x), seen.z * half_height * 16 / 9) << where << ", corner " << corner;
    }
    post.DestroyNow();
    Run(2s);
  }
}

TEST_F(PlayerCamera, LookingUpOrDownFromACarKeepsTheCameraBehindItAboveTheGroundAndTheCarInThePicture) {
  constexpr float kLookUp = 400, kLookDown = -400;  // Mouse motion in pixels, enough to reach either end.
  EnterYard();
  float x = 0;
  for (const char* name : {"Lexi", "Dunlin", "Mammet"}) {
    CarControl& car = SpawnCar(name, {x += 15, 0, 20});
    player->SetParentControl(&car);
    Run(1.5s);
    const Bounds hull = Cam::getAABBFromCar(*car.body).bounds();
    for (const float look : {kLookUp, kLookDown}) {
      for (int frame = 0; frame < 10; ++frame) {
        MoveMouseBy({0, look / 10});
        RunFrames();
      }
      Run(1.5s);
      const Vec3 eye = Eye().Position();
      // Behind the tail, and so neither inside the car nor under it.
      EXPECT_LT((car.body_rot.Inverse() * (eye - car.body_pos)).z, hull.min.z) << name << " looking " << look;
      EXPECT_GT(eye.y - kYard.y, 0.3f) << name << " looking " << look;
      // And the whole car is in the picture, not cut off at its bottom edge.
      const Quat rot = Cam::me->last_set_tr.tr.rot;
      const Vec3 pos = Cam::me->last_set_tr.tr.pos;
      const float half_height = std::tan(Cam::me->last_set_tr.fov_y * kDegToRad / 2);
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at{corner & 1 ? hull.max.x : hull.min.x, corner & 2 ? hull.max.y : hull.min.y,
                      corner & 4 ? hull.max.z : hull.min.z};
        const Vec3 seen = rot.Inverse() * (car.body_pos + car.body_rot * at - pos);
        EXPECT_LT(std::abs(seen.y / seen.z), half_height) << name << " looking " << look << ", corner " << corner;
      }
    }
  }
}

TEST_F(PlayerCamera, ReversedAgainstAWallOrAFenceTheCarIsSeenFromAboveAndNotFromInsideItsTail) {
  EnterYard();
  const struct {
    const char* what;
    float height;
    bool seen_over;
  } obstacles[] = {{"a wall", 4, false}, {"a railing", 1.2f, true}};
  float x = -20;
  for (const auto& [what, height, seen_over] : obstacles) {
    for (const char* name : {"Lexi", "Dunlin", "Pipit"}) {
      CarControl& car = SpawnCar(name, {x += 10, 0, 10});
      const Bounds box = Cam::getAABBFromCar(*car.body).bounds();
      SceneObject& obstacle = AddBlock({x, height / 2, 10 + box.min.z - 1.5f}, {8, height, 0.2f});
      player->SetParentControl(&car);
      Run(1.5s);
      Hold(Key::S, 3s);
      Run(1.5s);
      const Vec3 eye = car.body_rot_inv * (Eye().Position() - car.body_pos);
      const Vec3 nearest = Min(Max(eye, box.min), box.max);
      ASSERT_LT(car.body_pos.z - kYard.z, 10 - 1) << name << " did not reach " << what;
      EXPECT_GT(DistanceBetween(eye, nearest), 2 * hCamera::kNearPlane)
          << name << " against " << what << ": " << testing::PrintToString(eye);
      EXPECT_EQ(Eye().Position().z < obstacle.Position().z, seen_over) << name << " against " << what;
      // Held over the car by the wall, it sees the road just past the bonnet, not the rear window from a hand's
      // breadth.
      const Vec3 ahead = car.body_pos + car.body_dir * (box.max.z + 1.5f) + Vec3::kUp * (0.2f - car.buttomY);
      const Vec3 seen = Cam::me->WorldToScreenPointScreen01(ahead);
      RayHit hit;
      EXPECT_TRUE(seen_over || (seen.z > 0 && seen.y > 0 && seen.y < 1))
          << name << " against " << what << ": " << testing::PrintToString(seen);
      EXPECT_TRUE(seen_over || !hPhysics::CamRayCast({Eye().Position(), ahead - Eye().Position()}, hit,
                                                     DistanceBetween(Eye().Position(), ahead), nullptr, nullptr,
                                                     hPhysics::Leaves::kPassThrough))
          << name << " against " << what;
      obstacle.DestroyNow();
      player->SetParentControl(nullptr);
      Run(0.5s);
    }
  }
}

TEST_F(PlayerCamera, ReversingFastItLooksTheWayTheCarGoesAndTurnsBackWhenItDrivesOn) {
  EnterYard();
  CarControl& car = SpawnCar("Lexi", {0, 0, 100});
  player->SetParentControl(&car);
  Run(1.5s);
  Press(Key::S);
  ASSERT_TRUE(RunUntil([&] { return car.body_linear.z < -3; }, 10s));
  // Backing slowly, as into a parking space, it still looks over the bonnet.
  EXPECT_LT(OffTheNose(car), 10);
  ASSERT_TRUE(RunUntil([&] { return car.body_linear.z < -36 / 3.6f; }, 20s));
  Run(2s);
  Release(Key::S);
  // It looked along the bonnet, away from where the car went.
  EXPECT_GT(OffTheNose(car), 160);
  Press(Key::W);
  ASSERT_TRUE(RunUntil([&] { return car.body_linear.z > 5; }, 20s));
  Run(3s);
  Release(Key::W);
  EXPECT_LT(OffTheNose(car), 10);
}

TEST_F(PlayerCamera, StoppedWhileItTurnsRoundFromLookingBackItEndsBehindTheCar) {
  EnterYard();
  CarControl& car = SpawnCar("Lexi", {0, 0, 100});
  player->SetParentControl(&car);
  Run(1.5s);
  Press(Key::S);
  ASSERT_TRUE(RunUntil([&] { return car.body_linear.z < -36 / 3.6f; }, 20s));
  Run(1s);
  Release(Key::S);
  ASSERT_GT(OffTheNose(car), 160);
  // Coasting to a stop, he has slowed below the looking-back speed long before the car stands.
  ASSERT_TRUE(RunUntil([&] { return car.linM < 0.05f; }, 20s));
  Run(1s);
  EXPECT_LT(OffTheNose(car), 10);
}

TEST_F(PlayerCamera, PullingAwayInATightTurnTheViewKeepsBehindTheCarsNose) {
  EnterYard();
  float x = -10;
  for (const Key steer : {Key::A, Key::D}) {
    CarControl& car = SpawnCar("Lexi", {x += 10, 0, 100});
    player->SetParentControl(&car);
    Run(1.5s);
    float most = 0;
    Press(Key::W);
    Press(steer);
    for (int frame = 0; frame < 3 * 60; ++frame) {
      RunFrames();
      most = Max(most, OffTheNose(car));
    }
    Release(Key::W);
    Release(steer);
    EXPECT_LT(most, 35) << "steering " << (steer == Key::A ? "left" : "right");
    player->SetParentControl(nullptr);
    car.Object().DestroyNow();
    Run(0.5s);
  }
}

TEST_F(PlayerCamera, ThrownAgainstAWallHeIsSeenFromOutsideHisLimbs) {
  EnterYard();
  // A building: he goes through the windscreen, hits it and drops between it and the car's nose.
  ASSERT_NO_FATAL_FAILURE(ThrowAgainstABlock(10, 2, {20, 4, 1}));
  float nearest = kInfinity;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    RunFrames();
    for (const auto& [from, to] : kLimbSegments) {
      const Vec3 a = player->animator->Bone(from)->Position(), along = player->animator->Bone(to)->Position() - a;
      const Vec3 eye = Cam::me->last_set_tr.tr.pos;
      const float t = Clamp01(Dot(eye - a, along) / Dot(along, along));
      nearest = Min(nearest, DistanceBetween(eye, a + along * t));
    }
  }
  EXPECT_GT(nearest, 2 * hCamera::kNearPlane);
}

TEST_F(PlayerCamera, ThrownThroughTheWindscreenOntoTheBonnetHeIsSeenOverTheCarAndNotFromAgainstTheWall) {
  EnterYard();
  // A house's front wall: he goes through the windscreen and drops onto the bonnet against it.
  float wall = 0;
  ASSERT_NO_FATAL_FAILURE(ThrowAgainstABlock(10.15f, 3, {10, 6, 0.3f}, &wall));
  float nearest = kInfinity, nearest_to_the_wall = kInfinity;
  int hidden = 0;
  for (int frame = 0; frame < 3 * 60; ++frame) {
    RunFrames();
    const nNode::mTr& eye = Cam::me->last_set_tr.tr;
    const Vec3 hips = player->animator->Bone(HumanBone::kHips)->Position();
    const Vec3 seen = eye.rot.Inverse() * (hips - eye.pos);
    const float half_height = std::tan(Cam::me->last_set_tr.fov_y * kDegToRad / 2);
    nearest = Min(nearest, DistanceBetween(eye.pos, hips));
    nearest_to_the_wall = Min(nearest_to_the_wall, wall - eye.pos.z);
    if (seen.z <= 0 || std::abs(seen.y) > seen.z * half_height) ++hidden;
  }
  EXPECT_GT(nearest, 2.f);
  EXPECT_GT(nearest_to_the_wall, 2.f);
  EXPECT_EQ(hidden, 0);
}

TEST_F(PlayerCamera, WithATreeCloseBehindHimHisHeadIsInThePictureAndTheEyeOutsideIt) {
  EnterYard();
  const struct {
    const char* what;
    Vec3 foot;
  } behind[] = {{"Cypress", {0.3f, 0, -0.55f}}, {"Cypress", {0.3f, 0, -0.7f}}, {"Oak", {0.3f, 0, -0.7f}},
                {"Oak", {0, 0, -1.5f}},         {"Pine", {0, 0, -1.3f}},       {"Palm", {0, 0, -1.3f}}};
  for (const auto& [what, foot] : behind) {
    SceneObject& obstacle = *templates::Require(CityObjectTemplate(what)).Clone(kYard + foot, {});
    obstacle.SetActive(true);
    PutAt(*player, {});
    Run(1.5s);
    const Vec3 head = player->animator->Bone(HumanBone::kHead)->Position(), eye = Cam::me->last_set_tr.tr.pos;
    const Vec3 seen = Cam::me->last_set_tr.tr.rot.Inverse() * (head - eye);
    const float half_height = std::tan(Cam::me->last_set_tr.fov_y * kDegToRad / 2);
    const char* name = what;
    EXPECT_GT(DistanceBetween(eye, head), 2 * hCamera::kNearPlane) << name << " at " << testing::PrintToString(foot);
    EXPECT_GT(seen.z, hCamera::kNearPlane) << name << " at " << testing::PrintToString(foot);
    EXPECT_LT(std::abs(seen.y), seen.z * half_height) << name << " at " << testing::PrintToString(foot);
    // Before, a trunk 1.3 to 1.5 m behind him brought the eye in under his eyes, and the picture's top cut his head.
    const Vec3 crown = Cam::me->last_set_tr.tr.rot.Inverse() * (head + Vec3::kUp * 0.15f - eye);
    EXPECT_LT(crown.y, crown.z * half_height * 0.9f) << name << " at " << testing::PrintToString(foot);
    obstacle.DestroyNow();
    Run(2s);
  }
}

// Standing by a hedge with a cypress at his shoulder, as in the park, the view turned round him is pulled in to his
// head wherever the trunk stands behind him.
TEST_F(PlayerCamera, BetweenAHedgeAndACypressAtHisShoulderTheViewNeverLooksStraightDownOnHisHead) {
  EnterYard();
  SceneObject& hedge = *templates::Require(CityObjectTemplate("Hedge")).Clone(kYard + Vec3{0, 0, -0.7f}, {});
  hedge.SetActive(true);
  SceneObject& tree = *templates::Require(CityObjectTemplate("Cypress")).Clone(kYard + Vec3{0.45f, 0, 0.4f}, {});
  tree.SetActive(true);
  PutAt(*player, {}, 180);
  Cam::me->ResetRotation(Quat::FromEuler(0, 180, 0));
  Run(1s);
  float steepest = 0;
  int jumps = 0;  // Pictures from which the eye jumps round him, or the view turns a good deal more than the mouse.
  nNode::mTr last = Cam::me->last_set_tr.tr;
  for (int turn = 0; turn < 48; ++turn) {
    MoveMouseBy({30, 0});
    for (int picture = 0; picture < 2; ++picture) {
      RunFrames();
      const nNode::mTr& eye = Cam::me->last_set_tr.tr;
      jumps += DistanceBetween(eye.pos, last.pos) > 0.6f ||
               std::abs(AngleDifference(last.rot.Euler().y, eye.rot.Euler().y)) > 45;
      last = eye;
      steepest = Max(steepest, LookDownAndNearestLimb(*player).first);
    }
  }
  // Before, it rose 1.2 m straight over his head and looked up to 84 degrees down.
  EXPECT_LT(steepest, 45);
  // Before, it jumped round him 6 times in the turn.
  EXPECT_LE(jumps, 3);
}

TEST_F(PlayerCamera, WithHisBackToAWallTheEyeComesOverHisShoulderAndLooksAhead) {
  EnterYard();
  Run(1s);
  const float free_look_down = LookDownAndNearestLimb(*player).first;
  const struct {
    float wall;           // Behind his middle, to the wall's face.
    float wall_aside;     // To his right, to a second wall's face; none if 0.
    float shoulder_side;  // Which shoulder the eye comes over: 1 his right, -1 his left.
  } walls[] = {{0.9f, 0, 1}, {0.6f, 0, 1}, {0.45f, 0, 1}, {0.3f, 0, 1}, {0.2f, 0, 1}, {0.3f, 0.4f, -1}};
  for (const auto& [wall, wall_aside, shoulder_side] : walls) {
    const std::string where = testing::PrintToString(std::pair{wall, wall_aside});
    SceneObject& back = AddBlock({0, 2, -wall - 0.5f}, {10, 4, 1});
    SceneObject* side = wall_aside > 0 ? &AddBlock({wall_aside + 0.5f, 2, 0}, {1, 4, 10}) : nullptr;
    PutAt(*player, {});
    Run(1.5s);
    const auto [look_down, nearest] = LookDownAndNearestLimb(*player);
    const Vec3 eye = Cam::me->last_set_tr.tr.pos - player->body_pos;
    const Vec3 head = player->animator->Bone(HumanBone::kHead)->Position() - player->body_pos;
    // Before, it rose over his head and looked some 50 degrees down on the pavement at his feet; and with the wall
    // 0.6 m or more behind him, it stayed just behind his head, which filled the middle of the picture.
    EXPECT_NEAR(look_down, free_look_down, 5) << where;
    EXPECT_LT(eye.y - head.y, 0.3f) << where;
    EXPECT_GT(eye.x * shoulder_side, 0.2f) << where;
    EXPECT_GT(nearest, 1.5f * hCamera::kNearPlane) << where;
    EXPECT_GT(eye.z + player->body_pos.z - kYard.z, -wall) << where << ": behind the wall";
    // Before, with the wall 0.45 m or nearer, his head stood beside the eye and the picture showed nothing of him.
    const nNode::mTr& view = Cam::me->last_set_tr.tr;
    const Vec3 head_at = player->animator->Bone(HumanBone::kHead)->Position();
    const float to_the_middle = (view.rot.Inverse() * (head_at - view.pos)).x < 0 ? 0.1f : -0.1f;
    const Vec3 seen = Cam::me->WorldToScreenPointScreen01(head_at + view.rot * Vec3{to_the_middle, 0, 0});
    EXPECT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1)
        << where << ": his head is out of the picture, at " << testing::PrintToString(seen);
    back.DestroyNow();
    if (side) side->DestroyNow();
    Run(2s);
    EXPECT_LT(DistanceBetween(player->body_pos.XZ(), Cam::me->last_set_tr.tr.pos.XZ()), 3) << where;
  }
}

TEST_F(PlayerCamera, LookingAcrossANarrowGapBetweenTwoHousesHeIsSeenFromOverHimAndNotFromAtHisHead) {
  EnterYard();
  for (const float width : {1.5f, 2.f}) {
    SceneObject& left = AddBlock({-width / 2 - 4, 4, 0}, {8, 8, 30});
    SceneObject& right = AddBlock({width / 2 + 4, 4, 0}, {8, 8, 30});
    for (const float across : {90.f, -90.f}) {
      const std::string where = testing::PrintToString(std::pair{width, across});
      PutAt(*player, {});
      Cam::me->ResetRotation(Quat::FromEuler(0, across, 0));
      Run(1.5s);
      const nNode::mTr& eye = Cam::me->last_set_tr.tr;
      const Vec3 head = player->animator->Bone(HumanBone::kHead)->Position();
      // Before, the wall at its back held the eye level with his head and 0.8 m from it: over his shoulder, the
      // picture was half his head and half the far wall.
      EXPECT_GT(DistanceBetween(eye.pos, head), 1.1f) << where;
      EXPECT_LT(std::abs(eye.pos.x - kYard.x), width / 2) << where << ": in a wall";
      const Vec3 seen = Cam::me->WorldToScreenPointScreen01(head);
      EXPECT_TRUE(seen.z > 0 && seen.x > 0.2f && seen.x < 0.8f && seen.y > 0.1f && seen.y < 0.9f)
          << where << ": his head is at " << testing::PrintToString(seen);
    }
    left.DestroyNow();
    right.DestroyNow();
  }
}

TEST_F(PlayerCamera, FacingAWallWithTheViewTurnedToHisFaceHeIsSeenFromOverHimAndNotFromBeforeHisFace) {
  EnterYard();
  const struct {
    float wall;  // From his middle to its face (m).
    bool on_a_hedge;
  } walls[] = {{0.6f, false}, {0.9f, false}, {0.6f, true}};
  for (const auto& [wall, on_a_hedge] : walls) {
    SceneObject& block = AddBlock({0, 4, wall + 2}, {20, 8, 4});
    SceneObject* hedge = on_a_hedge ? templates::Require(CityObjectTemplate("Hedge")).Clone(kYard, {}).Get() : nullptr;
    if (hedge) hedge->SetActive(true);
    for (float turned = 120; turned <= 240; turned += 20) {
      const std::string where = Format("{} m, {}, turned {}", wall, on_a_hedge ? "on a hedge" : "", turned);
      PutAt(*player, {0, on_a_hedge ? 1.5f : 0, 0});
      Cam::me->ResetRotation(Quat::FromEuler(0, turned, 0));
      Run(1.5s);
      const nNode::mTr& eye = Cam::me->last_set_tr.tr;
      const Vec3 head = player->animator->Bone(HumanBone::kHead)->Position();
      // Before, the eye came over his shoulder and stood 0.7 m before his face, which was all the picture; or it rose
      // straight over his head and looked down past him.
      EXPECT_GT(DistanceBetween(eye.pos, head), 1.1f) << where;
      EXPECT_LT(eye.pos.z - kYard.z, wall) << where << ": in the wall";
      const Vec3 seen = Cam::me->WorldToScreenPointScreen01(head);
      EXPECT_TRUE(seen.z > 0 && seen.x > 0.2f && seen.x < 0.8f && seen.y > 0.1f && seen.y < 0.9f)
          << where << ": his head is at " << testing::PrintToString(seen);
    }
    block.DestroyNow();
    if (hedge) hedge->DestroyNow();
  }
}

TEST_F(PlayerCamera, WithACarCloseBehindHimHeIsSeenOverItsRoofAndNotFromOverHisHead) {
  EnterYard();
  CarControl& car = SpawnCar("Lexi", {0, 0, 0}, 90);
  const Bounds box = car.body_collider->LocalBounds();
  const float flank = -Max(std::abs(box.min.x), std::abs(box.max.x));  // Its side towards -z.
  for (const float gap : {0.3f, 0.6f, 1.0f}) {                         // From the car's flank to his middle (m).
    // His back to the car: the view behind him stands over its roof.
    PutAt(*player, {0, 0, flank - gap}, 180);
    Cam::me->ResetRotation(Quat::FromEuler(0, 180, 0));
    Run(2s);
    const float down = LookDownAndNearestLimb(*player).first;
    const Vec3 head = player->animator->Bone(HumanBone::kHead)->Position();
    // Before, it came in to his back and looked 50 degrees down on the top of his head from a metre.
    EXPECT_LT(down, 40) << gap << " m from the car";
    EXPECT_GT(DistanceBetween(head, Cam::me->last_set_tr.tr.pos), 1.5f) << gap << " m from the car";
    PutAt(*player, {0, 0, -20});
    Run(1s);
  }
}

TEST_F(PlayerCamera, ComingInBeforeATrunkStraightBehindHimHeKeepsHisPlaceInThePicture) {
  EnterYard();
  Run(1s);
  const auto bearing = [&](HumanBone bone) {  // Degrees right of the middle of the picture.
    const Vec3 seen = Cam::me->last_set_tr.tr.rot.Inverse() *
                      (player->animator->Bone(bone)->Position() - Cam::me->last_set_tr.tr.pos);
    return std::atan2(seen.x, seen.z) * kRadToDeg;
  };
  // The free view looks past his right shoulder, and shows him a little left of the middle.
  constexpr float kMiddle = 15;  // Degrees either side: the middle third of a wide picture.
  ASSERT_LT(bearing(HumanBone::kHead), -3);
  ASSERT_GT(bearing(HumanBone::kHead), -kMiddle);
  for (const char* type : {"Oak", "Pine", "Palm"}) {
    for (const float behind : {0.8f, 1.4f}) {
      SceneObject& tree = *templates::Require(CityObjectTemplate(type)).Clone(kYard + Vec3{0, 0, -behind}, {});
      tree.SetActive(true);
      PutAt(*player, {});
      Run(1.5s);
      for (const HumanBone bone : {HumanBone::kHead, HumanBone::kHips})
        EXPECT_LT(std::abs(bearing(bone)), kMiddle) << type << " " << behind << " m behind him, " << EnumName(bone);
      tree.DestroyNow();
      Run(2s);
    }
  }
}

TEST_F(PlayerCamera, ACarsFixedViewsStayOnItsSideOfAWallThatItIsPressedAgainst) {
  using enum Cam::Type;
  constexpr float kNearPlane = 0.2f, kWallZ = 12;  // Its face towards the car.
  EnterYard();
  AddBlock({0, 2, kWallZ + 0.5f}, {60, 4, 1});
  float x = -20;
  for (const char* name : {"Lexi", "Dunlin", "Mammet"}) {
    CarControl& car = SpawnCar(name, {x += 10, 0, 2});
    player->SetParentControl(&car);
    Run(1s);
    Press(Key::W);
    ASSERT_TRUE(RunUntil([&] { return car.body_pos.z - kYard.z > 5 && car.linM < 0.5f; }, 15s)) << name;
    for (const Cam::Type view : {Cam_Hood, Bumper}) {
      for (int views = 0; views < 6 && Cam::me->cur_slot()->type != view; ++views) Tap(Key::C);
      ASSERT_EQ(Cam::me->cur_slot()->type, view) << name;
      Run(0.5s);
      EXPECT_LT(Eye().Position().z - kYard.z, kWallZ - kNearPlane) << name << " " << EnumName(view);
    }
    Release(Key::W);
    Tap(Key::C);
  }
}

TEST_F(PlayerCamera, OnAPhoneAtTheTwoLowestPresetsNoWallPullsItIn) {
  constexpr float kWallZ = 12;  // Its face towards the car.
  Boot({.scene = "Misc",
        .device = {.system = OperatingSystem::kAndroid, .memory_mb = 3000, .displays = {{2400, 1080}}}});
  GoToYard();
  ASSERT_LE(SettingsQuality::type, SettingsQuality::Types::Fast);
  AddBlock({0, 2, -3}, {20, 4, 1});  // Just behind the car.
  AddBlock({0, 2, kWallZ + 0.5f}, {20, 4, 1});
  CarControl& car = SpawnCar("Lexi", {0, 0, 1});
  player->SetParentControl(&car);
  Run(1.5s);
  EXPECT_LT(Eye().Position().z - kYard.z, -3.5f);  // Beyond the wall behind.

  Press(Key::W);
  ASSERT_TRUE(RunUntil([&] { return car.body_pos.z - kYard.z > 5 && car.linM < 0.5f; }, 15s));
  for (int views = 0; views < 6 && Cam::me->cur_slot()->type != Cam::Type::Bumper; ++views) Tap(Key::C);
  ASSERT_EQ(Cam::me->cur_slot()->type, Cam::Type::Bumper);
  Run(0.5s);
  const Vec3 bumper = car.body_pos + car.body_rot * Cam::me->cur_slot()->pos;
  EXPECT_LT(DistanceBetween(Cam::me->last_set_tr.tr.pos, bumper), 0.05f);
}

TEST_F(PlayerCamera, AFixedViewTakesItsPlaceAtOnceWhereAWallHadPulledTheOrbitIn) {
  EnterYard();
  AddBlock({0, 2, -3}, {20, 4, 1});  // Just behind the car.
  CarControl& car = SpawnCar("Lexi", {0, 0, 1});
  player->SetParentControl(&car);
  Run(1.5s);
  ASSERT_GT(Eye().Position().z - kYard.z, -2.5f);  // Pulled in before the wall.
  for (int views = 0; views < 6 && Cam::me->cur_slot()->type != Cam::Type::Cam_Hood; ++views) Tap(Key::C);
  ASSERT_EQ(Cam::me->cur_slot()->type, Cam::Type::Cam_Hood);
  const Vec3 hood = car.body_pos + car.body_rot * Cam::me->cur_slot()->pos;
  EXPECT_LT(DistanceBetween(Cam::me->last_set_tr.tr.pos, hood), 0.01f);
}

TEST_F(PlayerCamera, HavingGotOutOfAVanBesideAWallHeSeesItsFlankAndNotItsInside) {
  constexpr float kGap = 1;  // Between the van's side and the wall, on the driver's side.
  EnterYard();
  CarControl& van = SpawnCar("Dunlin", {0, 0, 6});
  const Bounds box = van.body_collider->LocalBounds();
  AddBlock({box.min.x - kGap - 0.5f, 2, 6}, {1, 4, 12});
  player->SetParentControl(&van);
  Run(2s);
  Tap(Key::E);
  ASSERT_TRUE(RunUntil([&] { return CarState() == PlayerInCar::CarState::None; }, 5s));
  Run(2s);
  const Vec3 eye = van.body_rot_inv * (Eye().Position() - van.body_pos);
  const Vec3 nearest = Min(Max(eye, box.min), box.max);
  // The van's boxy tail stands out of its trimmed collider; the camera keeps its near plane off the box.
  EXPECT_GT(DistanceBetween(eye, nearest), hCamera::kNearPlane) << testing::PrintToString(eye);
}

TEST_F(PlayerCamera, CyclesThroughTheViewsOfAPersonAndOfACar) {
  using enum Cam::Type;
  EnterYard();
  const auto expect_cycle = [&](std::vector<Cam::Type> views) {
    for (const Cam::Type view : views) {
      Tap(Key::C);
      Run(0.2s);
      EXPECT_EQ(Cam::me->cur_slot()->type, view);
      EXPECT_EQ(Cam::isFirstPerson(), view == Cam_FirstPerson);
      EXPECT_EQ(DistanceBetween(Eye().Position().XZ(), player->body_pos.XZ()) < 0.8f, view == Cam_FirstPerson);
    }
  };
  expect_cycle({Cam_FirstPerson, Cam_BackLow});
  player->SetParentControl(&Spawn(ControlArray::Type::Car, {4, 0.7f, 0}));
  Run(3s);
  expect_cycle({Cam_BackHi, Cam_Hood, Bumper, Cam_FirstPerson, Cam_BackLow});
}

TEST_F(PlayerCamera, BackFromTheFirstPersonViewItLooksTheWayHeTurnedInIt) {
  EnterYard();
  Run(1s);
  const float before = Heading();
  Tap(Key::C);
  ASSERT_TRUE(Cam::isFirstPerson());
  for (int frame = 0; frame < 30; ++frame) {
    MoveMouseBy({8, 0});
    RunFrames();
  }
  Run(0.5s);
  const float turned = player->body_rot.Euler().y;
  ASSERT_GT(std::abs(AngleDifference(before, turned)), 45);
  Tap(Key::C);
  Run(0.5s);
  ASSERT_FALSE(Cam::isFirstPerson());
  EXPECT_LT(std::abs(AngleDifference(turned, Heading())), 10);
}

TEST_F(PlayerCamera, IntoTheFirstPersonViewItLooksWhereTheOrbitLookedAndNotWhereHeFaced) {
  EnterYard();
  Run(1s);
  for (int frame = 0; frame < 30; ++frame) {
    MoveMouseBy({20, 0});
    RunFrames();
  }
  Run(0.5s);
  const float looked = Heading();
  ASSERT_GT(std::abs(AngleDifference(looked, player->body_rot.Euler().y)), 60) << "he stands sideways to the view";
  Tap(Key::C);
  ASSERT_TRUE(Cam::isFirstPerson());
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames();
    ASSERT_LT(std::abs(AngleDifference(looked, Heading())), 10) << frame;
  }
}

TEST_F(PlayerCamera, ACarsViewsComeFromItsBoxAndFromItsCamerasNames) {
  using enum Cam::Type;
  EnterYard();
  Control& car = Spawn(ControlArray::Type::Car, {4, 0.7f, 0});
  car.CamViewBox->SetLocalPosition({0, 0.75f, 0});  // 4.4 m long, 1.5 m high.
  car.CamViewBox->SetLocalScale({2, 1.5f, 4.4f});
  SceneObject& mount = car.tr_view->AddChild("Mount");
  mount.SetLocalScale(Vec3::kOne * 2);
  for (const char* name : {"cam_hood", "Cam_BackHi"}) {
    SceneObject& camera = mount.AddChild(name);
    camera.SetLocalPosition({0, 1, 0.5f});
    camera.Add<Camera>().field_of_view = 70;
  }
  ExpectError("exists cam slot: Cam_BackHi");
  player->SetParentControl(&car);
  Run(1s);

  std::vector<Cam::Slot> hoods;
  std::ranges::copy_if(Cam::me->slots, std::back_inserter(hoods),
                       [](const Cam::Slot& slot) { return slot.type == Cam_Hood; });
  ASSERT_EQ(hoods.size(), 2u);
  EXPECT_TRUE(hoods[1].is_statik);
  EXPECT_LT(DistanceBetween(hoods[1].pos, {0, 2, 1}), 1e-4f);
  EXPECT_EQ(hoods[1].fovy, 70);
  EXPECT_EQ(std::ranges::count(Cam::me->slots, Cam_BackHi, &Cam::Slot::type), 1);
  const struct {
    Cam::Type type;
    Vec3 pos;
    float fovy;
  } orbits[] = {{Cam_BackLow, {0, 2.2f, -5.02f}, 45}, {Cam_BackHi, {0, 2.64f, -6.024f}, 50}};
  for (const auto& [type, pos, fovy] : orbits) {
    const Cam::Slot& slot = *std::ranges::find(Cam::me->slots, type, &Cam::Slot::type);
    EXPECT_FALSE(slot.is_statik);
    EXPECT_LT(DistanceBetween(slot.pos, pos), 1e-4f) << EnumName(type);
    EXPECT_EQ(slot.fovy, fovy);
  }
  EXPECT_EQ(Cam::me->cur_slot()->type, Cam_BackLow);
}

TEST_F(PlayerCamera, WidensWithTheCarsSpeedAndNarrowsSlowlyAfterIt) {
  EnterYard();
  Control& car = Spawn(ControlArray::Type::Car, {0, 0.7f, -150});
  player->SetParentControl(&car);
  Run(1s);
  const float at_rest = Cam::me->last_set_tr.fov_y;
  EXPECT_NEAR(at_rest, 45, 0.5f);  // The low view behind.
  for (int frame = 0; frame < 30; ++frame) {
    car.body->SetVelocity(car.body_dir * 30);
    RunFrames();
  }
  EXPECT_NEAR(Cam::me->last_set_tr.fov_y, at_rest + 0.8f * 30, 0.5f);
  car.body->SetVelocity({});
  RunFrames(10);
  EXPECT_GT(Cam::me->last_set_tr.fov_y, at_rest + 15);
}

TEST_F(PlayerCamera, RisesAndTurnsTowardsTheDeadPlayerUntilHeIsSeenFromAStoreysHeight) {
  EnterYard();
  Run(1s);
  const auto facing_body = [&] {
    const nNode::mTr& eye = Cam::me->last_set_tr.tr;
    return Dot(eye.rot * Vec3::kForward, (player->body_pos - eye.pos).Normalized());
  };
  const Vec3 alive_at = Cam::me->last_set_tr.tr.pos;
  const float alive_facing = facing_body();
  player->SetLive(0);
  Run(0.5s);
  const Vec3 dead_at = Cam::me->last_set_tr.tr.pos;
  EXPECT_NEAR(dead_at.y - alive_at.y, 30 * 0.02f, 0.03f);  // A step is 1/60 s.
  EXPECT_LT(DistanceBetween(dead_at.XZ(), alive_at.XZ()), 0.01f);
  EXPECT_GT(facing_body(), alive_facing);
  // Until the fade he lies near and in the middle of the picture, seen from above but not from high over him.
  const auto hips = [&] { return player->animator->Bone(HumanBone::kHips)->Position(); };
  float highest = 0, steepest = 0;
  for (int frame = 0; frame < 30 * 60 && player->isDead(); ++frame) {
    const nNode::mTr eye = Cam::me->last_set_tr.tr;
    const Vec3 seen = eye.rot.Inverse() * (hips() - eye.pos);
    highest = Max(highest, eye.pos.y - hips().y);
    steepest = Max(steepest, LooksDown(eye));
    RunFrames();
    if (!player->isDead()) {
      EXPECT_LT(std::atan2(seen.XY().Length(), seen.z) * kRadToDeg, 10);
      EXPECT_LT(seen.Length(), 4);
    }
  }
  EXPECT_FALSE(player->isDead());
  EXPECT_LT(highest, 3) << "over his hips";
  EXPECT_LT(steepest, 55) << "not from straight over him";
}

TEST_F(PlayerCamera, FromTheDriversSeatTheHeadTurnsAThirdOfTheWayRoundAtMost) {
  EnterYard();
  player->SetParentControl(&Spawn(ControlArray::Type::Car, {4, 0.7f, 0}));
  Run(3s);
  for (int views = 0; views < 6 && !Cam::isFirstPerson(); ++views) {
    Tap(Key::C);
    Run(0.2s);
  }
  ASSERT_TRUE(Cam::isFirstPerson());
  for (int frame = 0; frame < 30; ++frame) {
    MoveMouseBy({400, 400});
    RunFrames();
  }
  EXPECT_EQ(Cam::me->FirstPerson->yaw, 120);
  EXPECT_EQ(std::abs(Cam::me->FirstPerson->pitch), 70);
}

TEST_F(PlayerCamera, GoesOverToACarNearTheEyeWithinASecondAndCutsToOneFarFromIt) {
  constexpr float kNear = 9, kFar = 11;  // From the eye to the car, along the ground; the blend reaches 10 m.
  const auto eye = [] { return Cam::me->last_set_tr.tr.pos; };
  const auto heading = [] { return Cam::me->last_set_tr.tr.rot.Euler().y; };
  EnterYard();
  // Turned away from the yaw that a reset orbit takes, so that a reset shows.
  const auto turn_away = [&] {
    for (int frame = 0; frame < 20; ++frame) {
      MoveMouseBy({16, 0});
      RunFrames();
    }
    Run(0.5s);
    return heading();
  };
  const auto car_beside_the_eye = [&](float distance) -> CarControl& {
    CarControl& car = SpawnCar("Lexi", (eye() - kYard).WithY(0) + Vec3{distance, 0, 0}, 90);
    Run(1s);
    return car;
  };

  const float turned = turn_away();
  ASSERT_GT(std::abs(AngleDifference(0, turned)), 30);
  CarControl& near_car = car_beside_the_eye(kNear);
  const Vec3 before = eye();
  player->SetParentControl(&near_car);
  RunFrames();
  EXPECT_LT(DistanceBetween(eye(), before), 0.1f);
  Run(0.6s);
  const Vec3 halfway = eye();
  Run(1s);
  const float whole_way = DistanceBetween(eye(), before);
  EXPECT_GT(whole_way, 4);
  EXPECT_NEAR(DistanceBetween(halfway, before) / whole_way, 0.5f, 0.15f);
  EXPECT_LT(std::abs(AngleDifference(turned, heading())), 10);  // The orbit kept its turn.

  Tap(Key::E);
  ASSERT_TRUE(RunUntil([&] { return CarState() == PlayerInCar::CarState::None; }, 5s));
  Run(2s);
  ASSERT_GT(std::abs(AngleDifference(0, turn_away())), 30);
  CarControl& far_car = car_beside_the_eye(kFar);
  const Vec3 last = eye();
  player->SetParentControl(&far_car);
  RunFrames();
  EXPECT_GT(DistanceBetween(eye(), last), 4);
  EXPECT_LT(std::abs(AngleDifference(0, heading())), 5);  // The orbit starts again, unturned.
}

TEST_F(PlayerCamera, InAFistFightTheOpponentHeFacesIsSeenBesideHimAndNotBehindHisBack) {
  constexpr float kBeside = 8;  // Between their chests, seen from the eye (degrees).
  EnterYard();
  for (const float turned : {0.f, 25.f}) {
    auto& opponent = static_cast<PlayerControl&>(Spawn(ControlArray::Type::Human, {0, 0, 1.2f}, 180));
    opponent.SetLive(1000);
    PutAt(*player, {});
    Cam::me->ResetRotation(Quat::FromEuler(0, turned, 0));
    Run(1s);
    float nearest = kInfinity;
    for (int frame = 0; frame < 4 * 60; ++frame) {
      if (frame % 20 == 0) Press(Key::Mouse0);
      if (frame % 20 == 10) Release(Key::Mouse0);
      RunFrames();
      if (frame < 2 * 60) continue;
      const Vec3 eye = Cam::me->last_set_tr.tr.pos;
      const Vec3 mine = player->animator->Bone(HumanBone::kChest)->Position();
      const Vec3 his = opponent.animator->Bone(HumanBone::kChest)->Position();
      nearest = Min(nearest, AngleBetween((mine - eye).WithY(0), (his - eye).WithY(0)));
    }
    // Before, the view looked along the line from him to the opponent, who stood 2 to 5 degrees from him, behind
    // his back: only a hand showed at his waist.
    EXPECT_GT(nearest, kBeside) << "turned " << turned;
    Release(Key::Mouse0);
    opponent.Object().DestroyNow();
    Run(1s);
  }
}

TEST_F(PlayerCamera, AGunTakesTheViewOverTheShoulderWithinASecondAndBack) {
  constexpr Vec3 kBeside{0.4f, 0, 0}, kOverTheShoulder{0.5f, 0.4f, 0.8f};
  const auto offset = [] { return Cam::me->offset.curOffset; };
  EnterYard();
  Run(1s);
  EXPECT_LT(DistanceBetween(offset(), kBeside), 1e-4f);
  GunShop_Item::Take("Gun");
  Run(0.5s);
  EXPECT_LT(DistanceBetween(offset(), (kBeside + kOverTheShoulder) / 2), 0.02f);
  Run(0.6s);
  EXPECT_LT(DistanceBetween(offset(), kOverTheShoulder), 1e-4f);
  player->SetSelectWeapone(nullptr);
  Run(1.1s);
  EXPECT_LT(DistanceBetween(offset(), kBeside), 1e-4f);
}

TEST_F(PlayerCamera, AGunTakenAndFiredAtOnceKeepsThePointUnderTheCrosshairWhereItWas) {
  // The view goes over his shoulder as the gun comes out; a shot fired at once went over what the crosshair had been
  // on, the grille of a car rather than its tyre.
  EnterYard();
  const struct {
    float turn, look;  // Mouse motion in pixels, across and up.
  } aims[] = {{0, -60}, {300, -30}, {-300, -90}, {600, 20}};
  for (const auto& [turn, look] : aims) {
    PutAt(*player, {});
    Cam::me->last_pitch = 0;
    Cam::me->ResetRotation({});
    Run(1.5s);
    for (int frame = 0; frame < 10; ++frame) {
      MoveMouseBy({turn / 10, look / 10});
      RunFrames();
    }
    Run(1s);
    const nNode::mTr before = Cam::me->last_set_tr.tr;
    const Vec3 ahead = before.rot * Vec3::kForward;
    SceneObject& block =
        AddBlock(before.pos + ahead.WithY(0).Normalized() * 9 + Vec3::kUp * (ahead.y * 9 - 0.5f), {3, 1.5f, 3});
    Run(0.1s);
    RayHit hit;
    ASSERT_TRUE(hPhysics::CamRayCast({before.pos, ahead}, hit, 30, &player->Object(), nullptr));
    const Vec3 aimed_at = before.pos + ahead * hit.distance;
    GunShop_Item::Take("Gun");
    Press(Key::Mouse0);
    float worst = 0;
    for (int frame = 0; frame < 80; ++frame) {
      RunFrames();
      const nNode::mTr& eye = Cam::me->last_set_tr.tr;
      worst = Max(worst, AngleBetween(eye.rot * Vec3::kForward, aimed_at - eye.pos));
    }
    Release(Key::Mouse0);
    const std::string what = Format("turned by {} and {} pixels", turn, look);
    // It slid 3 to 5 degrees off it, some 45 cm at these 5 to 9 m.
    EXPECT_LT(worst, 1) << what;
    player->SetSelectWeapone(nullptr);
    block.DestroyNow();
  }
}

TEST_F(PlayerCamera, StaysWhereTheMouseTurnedItForTwoSecondsThenSwingsBehindTheCar) {
  EnterYard();
  Control& car = Spawn(ControlArray::Type::Car, {0, 0.7f, -150});
  player->SetParentControl(&car);
  Run(1s);
  Press(Key::W);
  Run(2s);
  EXPECT_LT(OffTheNose(car), 5);
  for (int frame = 0; frame < 24; ++frame) {
    MoveMouseBy({16, 0});
    RunFrames();
  }
  RunFrames();
  const float turned = OffTheNose(car);
  ASSERT_GT(turned, 45);
  Run(1.2s);
  EXPECT_NEAR(OffTheNose(car), turned, 2);
  Run(3s);
  EXPECT_LT(OffTheNose(car), 10);
  Release(Key::W);
}

TEST_F(PlayerCamera, TheHighestAndThenTheLatestSourceIsShown) {
  EnterYard();
  const Ref<CamCurrent> own = CamCurrent::curView,
                        high = CamCurrent::CreateCamForLoad(nullptr, kYard + Vec3{0, 50, 0}, {});
  EXPECT_EQ(CamCurrent::curView, high);
  high->layerIndex = 1;
  const Ref<CamCurrent> late = CamCurrent::CreateCamForLoad(nullptr, kYard + Vec3{0, 9, 0}, {});
  EXPECT_EQ(hCamera::firstCamPos.y, 50);
  high->Object().DestroyNow();
  RunFrames();
  EXPECT_EQ(Eye().Position().y, 9);
  late->Object().DestroyNow();
  EXPECT_EQ(CamCurrent::curView, own);
}

}  // namespace

TEST_F(PlayerCamera, TurnedWhileHeGetsOutTheViewGoesOverToHimRoundTheCarAndNotThroughIt) {
  // A collider's box holds the car whole; its corners are trimmed, so the eye may stand a little within the box over
  // a sloping bonnet or by a rounded tail, outside the car.
  constexpr float kTrimmed = 0.3f;  // (m)
  EnterYard();
  float x = -20;
  for (const char* name : {"Lexi", "Dunlin"}) {
    for (const float turn : {-60.f, -8.f, 25.f, 60.f}) {  // Mouse motion a picture, in pixels.
      CarControl& car = SpawnCar(name, {x += 8, 0, 6});
      const Bounds box = car.body_collider->LocalBounds();
      GetInAndStartOut(x, name);
      if (HasFatalFailure()) return;
      float deepest = 0;
      for (int frame = 0; frame < 3 * 60; ++frame) {
        MoveMouseBy({turn, 0});
        RunFrames();
        const Vec3 eye = car.body_rot_inv * (Cam::me->last_set_tr.tr.pos - car.body_pos);
        const Vec3 within = Min(eye - box.min, box.max - eye);
        deepest = Max(deepest, Min(Min(within.x, within.y), within.z));
      }
      ASSERT_EQ(CarState(), PlayerInCar::CarState::None) << name;
      EXPECT_LT(deepest, kTrimmed) << name << ", turned by " << turn << " pixels a picture";
      PutAt(*player, {x, 0, 0});
      Run(1s);
    }
  }
}

TEST_F(PlayerCamera, TurnedTowardsAWallWhileHeGetsOutTheViewDoesNotLookStraightDown) {
  // Held against the car by the wall, it looked straight down on the boot lid, and then on his head, for up to two
  // seconds.
  constexpr float kSteep = 60;    // Below the level (degrees).
  constexpr int kMostSteep = 12;  // Pictures, a fifth of a second.
  const char* pictures = std::getenv("KESTRO_PICTURES");
  EnterYard(pictures != nullptr);
  const struct {
    const char* where;
    Vec3 center, size;  // Of the wall, from the car's middle.
  } walls[] = {{"on the far side", {2.2f, 2, 0}, {1, 4, 12}}, {"behind", {0, 2, -3.3f}, {12, 4, 1}}};
  float x = -40;
  for (const auto& [where, center, size] : walls) {
    for (const float turn : {-40.f, -15.f, 15.f, 40.f}) {  // Mouse motion a picture, in pixels, for a second.
      SpawnCar("Lexi", {x += 14, 0, 6});
      SceneObject& wall = AddBlock(Vec3{x, 0, 6} + center, size);
      GetInAndStartOut(x, where);
      if (HasFatalFailure()) return;
      int steep = 0;
      float steepest = 0;
      for (int frame = 0; frame < 3 * 60; ++frame) {
        MoveMouseBy({frame < 60 ? turn : 0, 0});
        RunFrames();
        const float down = LooksDown(Cam::me->last_set_tr.tr);
        steep += down > kSteep;
        if (pictures && down > steepest) SavePicture(Format("{}/out_{}_{}.png", pictures, where, turn));
        steepest = Max(steepest, down);
      }
      ASSERT_EQ(CarState(), PlayerInCar::CarState::None) << where;
      EXPECT_LE(steep, kMostSteep) << "a wall " << where << ", turned by " << turn << " pixels a picture";
      wall.DestroyNow();
      PutAt(*player, {x, 0, 0});
      Run(1s);
    }
  }
}

TEST_F(PlayerCamera, GettingInFromBehindOrInFrontOfTheCarHisHeadStaysInThePicture) {
  // Going over to the car from behind him at its tail, it looked steeply down on the boot lid, his head cut off at
  // the top of the picture.
  constexpr float kSteep = 30;  // Below the level (degrees).
  EnterYard();
  const struct {
    const char* from;
    Vec3 at;  // From the car's middle.
    float yaw;
  } starts[] = {{"behind", {0, 0, -6}, 0}, {"in front", {0, 0, 6}, 180}};
  float x = -40;
  for (const auto& [from, at, yaw] : starts) {
    SpawnCar("Lexi", {x += 16, 0, 6});
    PutAt(*player, Vec3{x, 0, 6} + at, yaw);
    Run(1.5s);
    Tap(Key::E);
    float steepest = 0, highest_head = 0;
    for (int frame = 0, seated = 0; frame < 10 * 60 && seated < 60; ++frame) {
      RunFrames();
      const nNode::mTr& eye = Cam::me->last_set_tr.tr;
      steepest = Max(steepest, LooksDown(eye));
      if (CarState() == PlayerInCar::CarState::None) continue;
      highest_head = Max(highest_head,
                         Cam::me->WorldToScreenPointScreen01(player->animator->Bone(HumanBone::kHead)->Position()).y);
      seated += CarState() == PlayerInCar::CarState::InCar;
    }
    ASSERT_EQ(CarState(), PlayerInCar::CarState::InCar) << from;
    EXPECT_LT(steepest, kSteep) << from;
    EXPECT_LT(highest_head, 0.9f) << from;
    Tap(Key::E);
    ASSERT_TRUE(RunUntil([&] { return CarState() == PlayerInCar::CarState::None; }, 10s)) << from;
    PutAt(*player, {x, 0, 0});
    Run(1s);
  }
}

TEST_F(PlayerCamera, GettingOutBesideAParkedCarTheViewDoesNotTipDownOverHisOwnRoof) {
  // Turned over the car parked alongside, the view was brought in to him and tipped down 50 degrees to take in his
  // own car whole, its roof filling the picture, for as long as he climbed out.
  constexpr float kSteep = 40;  // Below the level (degrees).
  EnterYard();
  const struct {
    float parked, turn;  // Across from his car, and mouse motion a picture for half a second (pixels).
  } cases[] = {{-3.2f, 12}, {2.6f, -12}};
  float x = -40;
  for (const auto& [parked, turn] : cases) {
    SpawnCar("Lexi", {x += 16, 0, 6});
    SceneObject& beside = AddBlock({x + parked, 0.75f, 6}, {1.8f, 1.5f, 4.4f});
    ASSERT_NO_FATAL_FAILURE(GetInTurnTheViewAndGetOut(x, turn)) << parked;
    float steepest = 0;
    RunFrames();
    for (int frame = 0; frame < 4 * 60 && CarState() == PlayerInCar::CarState::StartCarExit; ++frame) {
      steepest = Max(steepest, LooksDown(Cam::me->last_set_tr.tr));
      RunFrames();
    }
    ASSERT_EQ(CarState(), PlayerInCar::CarState::None) << parked;
    EXPECT_LT(steepest, kSteep) << "a car parked at " << parked;
    // Out on foot, between his car and the one alongside, with his own car close behind him.
    steepest = 0;
    for (int frame = 0; frame < 60; ++frame) {
      RunFrames();
      steepest = Max(steepest, LooksDown(Cam::me->last_set_tr.tr));
    }
    EXPECT_LT(steepest, kSteep) << "on foot, a car parked at " << parked;
    beside.DestroyNow();
    PutAt(*player, {x, 0, 0});
    Run(1s);
  }
}

TEST_F(PlayerCamera, OutBetweenHisCarAndOneParkedAlongsideTheEyeNeverStandsInEitherCar) {
  // The chase view, turned over the car parked alongside, came in metres before it, passing through that car; let out
  // from there once he was out, the eye swept through his own car, and the picture showed its dashboard through the
  // roof.
  EnterYard();
  const struct {
    float parked, turn;  // Across from his car, and mouse motion a picture for half a second (pixels).
  } cases[] = {{-3.2f, 12}, {2.4f, -12}};
  float x = -40;
  for (const auto& [parked, turn] : cases) {
    CarControl& car = SpawnCar("Lexi", {x += 16, 0, 6});
    CarControl& beside = SpawnCar("Pipit", {x + parked, 0, 6});
    ASSERT_NO_FATAL_FAILURE(GetInTurnTheViewAndGetOut(x, turn)) << parked;
    int within = 0, within_beside = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
      RunFrames();
      within += CarState() == PlayerInCar::CarState::None && NearPlaneWithin(car) > 0;
      within_beside += NearPlaneWithin(beside) > 0;
    }
    ASSERT_EQ(CarState(), PlayerInCar::CarState::None) << parked;
    // Before, 6 pictures, up to 0.17 m within it.
    EXPECT_EQ(within, 0) << "pictures from within his car, one parked at " << parked;
    // Before, the chase view passed through the parked car on its way in, as he started to get out.
    EXPECT_EQ(within_beside, 0) << "pictures from within the car parked at " << parked;
    PutAt(*player, {x, 0, 0});
    PutAt(beside, {x, 0, -30});
    Run(1s);
  }
}

TEST_F(PlayerCamera, OutOfHisCarWithTheViewTurnedUpHeIsNotHiddenBehindIt) {
  EnterYard();
  const struct {
    float parked, turn, look;  // Another car across from his (0: none), and mouse motion a picture for half a second.
  } cases[] = {{0, -20, -8}, {0, 20, -8}, {-3.2f, -12, -8}, {2.4f, -12, -8}};
  float x = -80;
  for (const auto& [parked, turn, look] : cases) {
    CarControl& car = SpawnCar("Lexi", {x += 16, 0, 6});
    CarControl* beside = parked != 0 ? &SpawnCar("Pipit", {x + parked, 0, 6}) : nullptr;
    PutAt(*player, {x - 1.3f, 0, 2});
    Run(0.5s);
    Tap(Key::E);
    ASSERT_TRUE(RunUntil([&] { return CarState() == PlayerInCar::CarState::InCar; }, 15s)) << parked;
    Run(1s);
    for (int frame = 0; frame < 30; ++frame) {
      MoveMouseBy({turn, -look});
      RunFrames();
    }
    Run(0.3s);
    Tap(Key::E);
    ASSERT_TRUE(RunUntil([&] { return CarState() == PlayerInCar::CarState::None; }, 10s));
    int unseen = 0;
    for (int frame = 0; frame < 2 * 60; ++frame) {
      RunFrames();
      const nNode::mTr& eye = Cam::me->last_set_tr.tr;
      const float half_height = std::tan(Cam::me->last_set_tr.fov_y * kDegToRad / 2);
      const auto seen = [&](HumanBone bone) {
        const Vec3 at = player->animator->Bone(bone)->Position(), in_view = eye.rot.Inverse() * (at - eye.pos);
        RayHit hit;
        return in_view.z > hCamera::kNearPlane && std::abs(in_view.y) < in_view.z * half_height &&
               std::abs(in_view.x) < in_view.z * half_height * 16 / 9 &&
               !hPhysics::CamRayCast({eye.pos, at - eye.pos}, hit, DistanceBetween(eye.pos, at), &player->Object(),
                                     nullptr, hPhysics::Leaves::kPassThrough);
      };
      unseen += !seen(HumanBone::kHead) && !seen(HumanBone::kChest);
    }
    // Looked up in the car and turned to its far side, the eye stood at the height of its wings beyond it, and for
    // half of these two seconds neither his head nor his chest was seen.
    EXPECT_EQ(unseen, 0) << "parked " << parked << ", turned by " << turn;
    PutAt(*player, {x, 0, 0});
    if (beside) PutAt(*beside, {x, 0, -30});
    PutAt(car, {x, 0, 30});
    Run(1s);
  }
}

TEST_F(PlayerCamera, BehindHimUnderAParasolTheCanopyKeepsToTheTopEdgeOfThePicture) {
  // The eye stood a hand's breadth under the canopy, which filled the top of the picture.
  EnterYard();
  for (const Vec3 foot : {Vec3{0, 0, -1}, Vec3{0, 0, -1.6f}, Vec3{0.8f, 0, -2.2f}}) {
    SceneObject& parasol = *templates::Require(CityObjectTemplate("ParasolRed")).Clone(kYard + foot, {});
    parasol.SetActive(true);
    PutAt(*player, {});
    Run(1.5s);
    const SceneObject* drawn = &parasol;
    for (const SceneObject* child : parasol.Children())
      if (!drawn->Get<MeshRenderer>() && child->Get<MeshRenderer>()) drawn = child;
    // Sights through the top third of the picture, 16 across and 3 down.
    const nNode::mTr& eye = Cam::me->last_set_tr.tr;
    const float half_height = std::tan(Cam::me->last_set_tr.fov_y * kDegToRad / 2), half_width = half_height * 16 / 9;
    int covered = 0;
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 16; ++column) {
        const Vec3 way{((column + 0.5f) / 8 - 1) * half_width, (1 - (row + 0.5f) / 4.5f) * half_height, 1};
        covered += MeshHides(*drawn, eye.pos, eye.pos + (eye.rot * way).Normalized() * 4);
      }
    }
    // Before, 31 to 33 of the 48.
    EXPECT_LT(covered, 12) << "a parasol at " << testing::PrintToString(foot);
    const Vec3 head = player->animator->Bone(HumanBone::kHead)->Position();
    const Vec3 seen = eye.rot.Inverse() * (head - eye.pos);
    EXPECT_GT(seen.z, 2) << "a parasol at " << testing::PrintToString(foot);
    EXPECT_LT(std::abs(seen.y), seen.z * half_height) << "a parasol at " << testing::PrintToString(foot);
    parasol.DestroyNow();
    Run(2s);
  }
}

TEST_F(PlayerCamera, UnderAShopsAwningsItLooksFromBelowTheClothAndNeverThroughIt) {
  EnterYard();
  const bake::ObjectType& type = bake::TypeNamed("TenementRed");
  ASSERT_GE(type.awnings.size(), 2u);
  const Vec3 origin = kYard + Vec3{0, 0, -1 - type.size.z / 2};  // Its front 1 m behind him.
  templates::Require(CityObjectTemplate(type.name)).Clone(origin, {})->SetActive(true);
  // The cloth, and the hem along its front edge, as two triangles each.
  std::vector<std::array<Vec3, 3>> cloth;
  for (const bake::Awning& awning : type.awnings) {
    const Vec3 side = Vec3::kRight * awning.half_width, hinge = origin + awning.hinge;
    const Vec3 edge = hinge + awning.out, hem = edge + Vec3::kDown * awning.hem;
    for (const auto& [a, b] : {std::pair{hinge, edge}, std::pair{edge, hem}}) {
      cloth.push_back({a - side, a + side, b + side});
      cloth.push_back({a - side, b + side, b - side});
    }
  }
  const auto through_the_cloth = [&](Vec3 from, Vec3 to) {
    const Ray sight(from, to - from);
    return std::ranges::any_of(cloth, [&](const auto& t) {
      const auto hit = HitTriangle(sight, t[0], t[1], t[2]);
      return hit && *hit < DistanceBetween(from, to);
    });
  };
  // Along the shop fronts under the cloth, looking down on him.
  PutAt(*player, {-9, 0, -0.4f}, 90);
  Run(1.5s);
  LookUpBy(-300);
  Press(Key::W);
  int seen_through = 0, frames = 0;
  for (; frames < 4 * 60; ++frames) {
    MoveMouseBy({frames % 120 < 60 ? 3.f : -3.f, 0});
    RunFrames();
    const Vec3 eye = Cam::me->last_set_tr.tr.pos, head = player->animator->Bone(HumanBone::kHead)->Position();
    const Vec3 near = eye + Cam::me->last_set_tr.tr.rot * Vec3::kForward * hCamera::kNearPlane;
    seen_through += through_the_cloth(eye, head) || through_the_cloth(eye, near);
  }
  EXPECT_EQ(seen_through, 0) << "of " << frames << " pictures";
}

}  // namespace kestro
