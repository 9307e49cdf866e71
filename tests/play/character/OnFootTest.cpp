#include "CharacterTest.h"
#include "content/bake/city/Places.h"
#include "content/bake/people/Skeleton.h"
#include "content/templates/Surfaces.h"
#include "content/templates/city/CityTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "game/actors/camera/Cam.h"
#include "game/character/look/PlayerHead.h"
#include "game/character/ragdoll/PlayerRagDoll_Item.h"
#include "game/character/ragdoll/RagDoll.h"
#include "game/character/ragdoll/RagDoll_Bone.h"
#include "game/character/sound/PlayerSoundCollision.h"
#include "game/core/physics/hPhysics.h"
#include "game/net/NetManager.h"
#include "game/vehicles/physics/CarPh.h"
#include "game/vehicles/surfaces/PhysicMaterialData.h"
#include "game/weapons/props/Destruction.h"

namespace kestro {
namespace {

class OnFoot : public CharacterTest {
 protected:
  void SetUp() override {
    Start();
    GoToYard();
  }

  static int StepsSounding(std::string_view surface) {
    const auto& sounds = PhysicMaterialData::Get(SurfaceNamed(surface))->foot.sounds;
    return std::ranges::count_if(sounds, [](const auto& sound) { return sound->IsPlaying(); });
  }

  /// How far the heel or ball nearest to the ground under it is above that ground (m).
  float SoleOverTheGround() const {
    float lowest = kFloatMax;
    for (const Vec3 sole : Soles(*player)) {
      RayHit hit;
      if (hPhysics::RaycastNoTriggers({sole + Vec3::kUp, Vec3::kDown}, hit, 2, player->body))
        lowest = Min(lowest, sole.y - hit.point.y);
    }
    return lowest;
  }

  /// The ball of the foot that is nearer to the ground.
  std::pair<HumanBone, Vec3> LowerBall() const {
    const auto ball = [&](HumanBone foot) {
      return std::pair(foot, player->animator->Bone(foot)->PointToWorld({0, -skeleton::kAnkleY, skeleton::kBallZ}));
    };
    return std::ranges::min(ball(HumanBone::kLeftFoot), ball(HumanBone::kRightFoot), {},
                            [](const auto& foot) { return foot.second.y; });
  }
  /// Runs him from the yard's x = 1 - `end` along a line at `line_z` with the view turned `yaw` degrees off it, into
  /// the line, till he is 2 m short of `end`; returns the most that `reach` gave on the way (the deepest he went in).
  template <typename Reach>
  float DeepestRunningSlantwiseAlong(float line_z, float end, float yaw, Reach reach) {
    const SceneObject& eye = Cam::me->engineCam->Object();
    PutAt(*player, {-end + 1, 0, line_z - 0.8f}, 90);
    for (int frame = 0; frame < 90; ++frame, RunFrames())
      MoveMouseBy({Clamp(AngleDifference(eye.Rotation().Euler().y, yaw) * 2, -20, 20), 0});
    Press(Key::W);
    float deepest = -kFloatMax;
    for (int frame = 0; frame < 600 && Where().x < end - 2; ++frame, RunFrames()) deepest = Max(deepest, reach());
    Release(Key::W);
    return deepest;
  }
};
RUN_HEADLESS_AND_DRAWN(OnFoot);

using OnFootRules = OnFoot;
RUN_HEADLESS(OnFootRules);

TEST_P(OnFoot, StandsStillThenWalksAndRunsAtHisClipsSpeeds) {
  const Vec3 start = Where();
  Run(3s);
  EXPECT_TRUE(Near(Where(), start, 0.01f));
  EXPECT_NEAR(start.y, 0, 0.04f);

  const auto speed = [&] {
    Run(1500ms);
    const Vec3 before = Where();
    Run(2s);
    return DistanceBetween(Where(), before) / 2;
  };
  Press(Key::W);
  EXPECT_NEAR(speed(), 20 / 3.6f, 0.4f);
  Press(Key::LeftShift);
  EXPECT_NEAR(speed(), 5 / 3.6f, 0.15f);
}

TEST_P(OnFootRules, SetsOffTurnsAndStopsPromptly) {
  Hold(Key::W, 500ms);
  EXPECT_GT(Where().z, 1.4f);
  Press(Key::D);
  Run(400ms);
  EXPECT_GT(player->body_dir.x, 0.9f);
  Run(1s);
  Release(Key::D);
  const Vec3 released = Where();
  Run(1s);
  EXPECT_LT(DistanceBetween(Where(), released), 1);
}

// Where the clips disagree with the body's path, on a stop, a turn or a start, the feet hold on to the ground.
TEST_P(OnFoot, APlantedFootDoesNotSlide) {
  const struct {
    const char* how;
    std::vector<Key> going, then_pressed, then_released;
    int frames;
    float usual, worst;  // The planted ball's speed, three times out of four and at most (m/s).
  } cases[] = {
      {"walking", {Key::W, Key::LeftShift}, {}, {}, 180, 0.1f, 0.5f},
      {"running", {Key::W}, {}, {}, 180, 0.4f, 0.8f},
      {"stopping from a walk", {Key::W, Key::LeftShift}, {}, {Key::W}, 60, 0.1f, 0.5f},
      {"stopping from a run", {Key::W}, {}, {Key::W}, 60, 0.1f, 0.5f},
      {"turning at a walk", {Key::W, Key::LeftShift}, {Key::D}, {}, 60, 0.1f, 0.5f},
      {"turning at a run", {Key::W}, {Key::D}, {}, 60, 0.1f, 0.5f},
  };
  for (const auto& [how, going, then_pressed, then_released, frames, usual, worst] : cases) {
    SCOPED_TRACE(how);
    PutAt(*player, {});
    Run(1s);
    for (const Key key : going) Press(key);
    Run(2s);
    for (const Key key : then_pressed) Press(key);
    for (const Key key : then_released) Release(key);
    std::vector<float> speeds;
    for (int frame = 0; frame < frames; ++frame) {
      const auto [foot_before, before] = LowerBall();
      RunFrames();
      const auto [foot, now] = LowerBall();
      if (foot == foot_before && Max(before.y, now.y) < 0.012f) speeds.push_back((now - before).XZ().Length() * 60);
    }
    for (const Key key : going) Release(key);
    for (const Key key : then_pressed) Release(key);
    ASSERT_GT(speeds.size(), frames / 5);
    std::ranges::sort(speeds);
    EXPECT_LT(speeds[speeds.size() * 3 / 4], usual);
    EXPECT_LT(speeds.back(), worst);
    Run(1s);
  }
}

TEST_P(OnFoot, HavingStoppedHeStandsWithHisFeetUnderHim) {
  for (const Key key : {Key::W, Key::LeftShift}) Press(key);
  Run(2s);
  Release(Key::W);
  Release(Key::LeftShift);
  Run(2s);
  const Vec3 hips = BonePosition(HumanBone::kHips);
  for (const HumanBone foot : {HumanBone::kLeftFoot, HumanBone::kRightFoot}) {
    SCOPED_TRACE(static_cast<int>(foot));
    EXPECT_LT((BonePosition(foot) - hips).XZ().Length(), 0.2f);
  }
  EXPECT_NEAR(LowestSole(*player), 0, 0.02f);
}

// What a foot held on the ground comes back to the clip of getting in gently, not in one frame.
TEST_P(OnFootRules, HisFeetLetGoOfTheGroundSmoothlyAsHeGetsIntoACar) {
  constexpr float kMostInAFrame = 0.04f;  // m, as the clip itself moves them at first
  constexpr int kFrames = 2;
  SpawnCar("Lexi", {2.5f, 0, 4}, 30);
  Run(1s);
  Tap(Key::E);
  const auto feet = [&] { return std::array{BonePosition(HumanBone::kLeftFoot), BonePosition(HumanBone::kRightFoot)}; };
  auto before = feet();
  ASSERT_TRUE(RunUntil(
      [&] {
        if (CarState() == State::CarStartEnter) return true;
        before = feet();
        return false;
      },
      10s));
  float most = 0;
  for (int frame = 0; frame < kFrames; ++frame, RunFrames()) {
    const auto now = feet();
    for (int side = 0; side < 2; ++side) most = Max(most, DistanceBetween(now[side], before[side]));
    before = now;
  }
  EXPECT_LT(most, kMostInAFrame);
}

TEST_P(OnFoot, FootstepsSoundOfWhatHeWalksOn) {
  AddBlock({0, 0, 30}, {20, 0.02f, 40}).Get<Collider>()->SetSurface(SurfaceNamed("Sand"));
  const auto sounds_of = [&](std::string_view surface, Duration within) {
    return RunUntil([&] { return StepsSounding(surface) > 0; }, within);
  };
  EXPECT_FALSE(sounds_of("Paving", 9s));  // A whole round of shifting his weight.
  Press(Key::W);
  EXPECT_TRUE(sounds_of("Paving", 1s));
  EXPECT_FALSE(sounds_of("Sand", 500ms));
  Run(2s);
  EXPECT_TRUE(sounds_of("Sand", 400ms));
  EXPECT_FALSE(sounds_of("Paving", 1s));
}

TEST_P(OnFoot, InFirstPersonHeHasNoHeadAndStepsSidewaysWithoutTurning) {
  const PlayerHead& head = *player->Object().Get<PlayerHead>();
  ChooseView(true);
  EXPECT_FALSE(head.isHeadVisible);
  EXPECT_TRUE(Near(Cam::me->engineCam->Object().Position(), BonePosition(HumanBone::kHead), 0.15f));
  Hold(Key::D, 2s);
  EXPECT_TRUE(Near(Where(), {4.6f, 0, 0}, 0.6f));
  EXPECT_GT(player->body_dir.z, 0.99f);

  SpawnCar("Lexi", Where() + Vec3{-3, 0, -4});
  Run(500ms);
  Tap(Key::E);
  ASSERT_TRUE(Reaches(State::InCar));
  ChooseView(false);
  EXPECT_TRUE(head.isHeadVisible);
}

TEST_P(OnFoot, StepsUpAKerbAndIsStoppedByAThinWall) {
  AddBlock({0, 0, 10}, {40, 2 * places::kKerbHeight, 14});
  AddBlock({0, 1.5f, 9.02f}, {40, 3, 0.04f});
  Hold(Key::W, 4s);
  EXPECT_NEAR(Where().y, places::kKerbHeight, 0.04f);
  EXPECT_NEAR(Where().z, 9 - 0.3f, 0.1f);
  EXPECT_TRUE(player->ragdoll->isNotUsed());
}

// The body stands on the ground under its middle, and the leading foot gets there first.
TEST_P(OnFoot, HisFeetStepOnToAKerbAndUpASlopeRatherThanIntoThem) {
  constexpr float kInto = 0.035f;
  AddBlock({0, places::kKerbHeight / 2, 6}, {4, places::kKerbHeight, 4});
  AddBlock({10, -0.5f, 8}, {4, 1, 12}).SetRotation(Quat::FromEuler(-10, 0, 0));
  const struct {
    const char* how;
    float x;
    std::vector<Key> keys;
  } cases[] = {{"walking on to the kerb", 0, {Key::W, Key::LeftShift}},
               {"running on to the kerb", 0, {Key::W}},
               {"walking up the slope", 10, {Key::W, Key::LeftShift}}};
  for (const auto& [how, x, keys] : cases) {
    SCOPED_TRACE(how);
    PutAt(*player, {x, 0, 0});
    Run(1s);
    for (const Key key : keys) Press(key);
    float lowest = kFloatMax;
    while (Where().z < 7) {
      RunFrames();
      lowest = Min(lowest, SoleOverTheGround());
    }
    for (const Key key : keys) Release(key);
    EXPECT_GT(lowest, -kInto);
  }
}

TEST_P(OnFoot, WalkingOffAKerbHeComesDownAtItsEdge) {
  constexpr float kEdgeZ = 8, kPast = 0.15f;
  AddBlock({0, places::kKerbHeight / 2, kEdgeZ / 2}, {4, places::kKerbHeight, kEdgeZ});
  PutAt(*player, {0, places::kKerbHeight, 2});
  Run(1s);
  for (const Key key : {Key::W, Key::LeftShift}) Press(key);
  ASSERT_TRUE(RunUntil([&] { return Where().y < places::kKerbHeight / 2; }, 8s));
  EXPECT_LT(Where().z, kEdgeZ + kPast);
  Release(Key::W);
  Release(Key::LeftShift);
}

TEST_P(OnFoot, RunningIntoAHedgeStopsHimAtItsSideAndLeavesItWhole) {
  SceneObject& hedge = *templates::Require(CityObjectTemplate("Hedge")).Clone(kYard + Vec3{0, 0, 6}, {});
  hedge.SetActive(true);
  const Ref<Destruction> whole = hedge.Get<Destruction>();
  Hold(Key::W, 4s);
  EXPECT_TRUE(whole);
  EXPECT_NEAR(Where().z, 6 - 0.4f - 0.3f, 0.15f);
  EXPECT_TRUE(player->ragdoll->isNotUsed());
}

// Running along a picket fence with the stick turned into it, he slides along its side, his knees and feet short of
// its boards.
TEST_P(OnFoot, SlidingAlongAPicketFenceHisLegsStayOnHisSide) {
  constexpr float kFenceZ = 6, kEnd = 8;
  std::vector<Ref<Destruction>> panels;
  for (const float x : {-6.f, -2.f, 2.f, 6.f}) {
    SceneObject& panel = *templates::Require(CityObjectTemplate("PicketFence")).Clone(kYard + Vec3{x, 0, kFenceZ}, {});
    panel.SetActive(true);
    panels.push_back(panel.Get<Destruction>());
  }
  for (const float yaw : {20.f, 30.f, 60.f}) {
    SCOPED_TRACE(yaw);
    const float deepest = DeepestRunningSlantwiseAlong(kFenceZ, kEnd, yaw, [&] {
      float most = -kFloatMax;
      for (const Vec3 sole : Soles(*player)) most = Max(most, sole.z - kYard.z);
      for (const HumanBone knee : {HumanBone::kLeftLowerLeg, HumanBone::kRightLowerLeg})
        most = Max(most, BonePosition(knee).z - kYard.z);
      return most;
    });
    EXPECT_GE(Where().x, kEnd - 2);
    EXPECT_LT(deepest, kFenceZ - 0.05f);
  }
  for (const Ref<Destruction>& whole : panels) EXPECT_TRUE(whole);
}

// Running along a wall with the stick turned into it, he turns along it before he meets it and slides along its face,
// his arms swinging on his side of it: facing into it, the arm that swings forward would reach through the wall.
TEST_P(OnFoot, RunningAlongAWallHisArmsStayOnHisSide) {
  constexpr float kWallZ = 6, kEnd = 8;
  constexpr float kSleeve = 0.025f;  // Round the joints of his arms, that may brush the wall (m).
  AddBlock({0, 1.5f, kWallZ + 0.5f}, {40, 3, 1});
  for (const float yaw : {20.f, 30.f, 60.f}) {
    SCOPED_TRACE(yaw);
    const float deepest = DeepestRunningSlantwiseAlong(kWallZ, kEnd, yaw, [&] {
      float most = -kFloatMax;
      for (const HumanBone arm : {HumanBone::kLeftLowerArm, HumanBone::kRightLowerArm, HumanBone::kLeftHand,
                                  HumanBone::kRightHand, HumanBone::kLeftUpperArm, HumanBone::kRightUpperArm})
        most = Max(most, BonePosition(arm).z - kYard.z);
      return most;
    });
    EXPECT_GE(Where().x, kEnd - 2);
    EXPECT_LT(deepest, kWallZ - kSleeve);
  }
}

// Pushed into a wall or a corner his legs stand still, turned along the wall he runs on, and once it has gone he runs
// again; in either view.
TEST_P(OnFoot, AgainstAWallHeStandsRatherThanRunningOnTheSpot) {
  constexpr float kWallZ = 6, kSideWallX = 8;
  SceneObject& wall = AddBlock({0, 1.5f, kWallZ + 0.5f}, {40, 3, 1});
  AddBlock({kSideWallX + 0.5f, 1.5f, kWallZ}, {1, 3, 12});
  const SceneObject& eye = Cam::me->engineCam->Object();
  const auto look_to = [&](float yaw) {
    for (int frame = 0; frame < 90; ++frame, RunFrames())
      MoveMouseBy({Clamp(AngleDifference(eye.Rotation().Euler().y, yaw) * 2, -20, 20), 0});
  };
  const struct {
    bool first_person;
    float pace;  // The legs' move value at a run.
  } views[] = {{false, 4}, {true, 1}};
  for (const auto& [first_person, pace] : views) {
    SCOPED_TRACE(first_person ? "first person" : "from behind");
    const auto stands_still = [&] {
      Run(1500ms);
      const Vec3 at_the_wall = Where();
      float fastest = 0;
      for (int frame = 0; frame < 60; ++frame, RunFrames())
        fastest = Max(fastest, player->physics->animator_move_val.Length());
      EXPECT_LT(fastest, 0.1f * pace);
      EXPECT_TRUE(Near(Where(), at_the_wall, 0.05f));
    };
    wall.SetActive(true);
    PutAt(*player, {});
    look_to(0);
    ChooseView(first_person);
    Press(Key::W);
    ASSERT_TRUE(RunUntil([&] { return Where().z > kWallZ - 0.5f; }, 4s));
    {
      SCOPED_TRACE("facing the wall");
      stands_still();
    }
    look_to(60);
    EXPECT_GT(player->physics->animator_move_val.Length(), 0.5f * pace);
    ASSERT_TRUE(RunUntil([&] { return Where().x > kSideWallX - 0.5f; }, 6s));
    {
      SCOPED_TRACE("in the corner");
      stands_still();
    }
    wall.SetActive(false);
    look_to(0);
    Run(1s);
    Release(Key::W);
    EXPECT_GT(Where().z, kWallZ + 3);
  }
}

// The soles may brush through the leaves of its crown, which give way, but never enter the hedge below them.
TEST_P(OnFoot, ARunningJumpClearsAHedgeWithBothFeetOverItsLeaves) {
  constexpr float kHedgeZ = 8, kHalfDepth = 0.4f;
  constexpr float kDeepestCrown = 0.25f;  // Of the leaves that give way (m).
  SceneObject& hedge = *templates::Require(CityObjectTemplate("Hedge")).Clone(kYard + Vec3{0, 0, kHedgeZ}, {});
  hedge.SetActive(true);
  float leaves = -kFloatMax;
  for (const Ref<MeshRenderer>& renderer : hedge.GetAllBelow<MeshRenderer>())
    leaves = Max(leaves, renderer->WorldBounds().max.y - kYard.y);
  const float solid = hedge.Get<Collider>()->WorldBounds().max.y - kYard.y;
  ASSERT_GE(solid, leaves - kDeepestCrown);
  for (const float take_off : {1.5f, 2.5f}) {
    PutAt(*player, {});
    Run(1s);
    Press(Key::W);
    ASSERT_TRUE(RunUntil([&] { return Where().z > kHedgeZ - take_off; }, 5s));
    Tap(Key::Space);
    int frames_over = 0;
    float lowest = kFloatMax;
    for (int frame = 0; frame < 60; ++frame, RunFrames()) {
      if (std::abs(Where().z - kHedgeZ) > kHalfDepth) continue;
      ++frames_over;
      lowest = Min(lowest, LowerBall().second.y);
    }
    Release(Key::W);
    EXPECT_GT(Where().z, kHedgeZ + kHalfDepth) << take_off;
    EXPECT_GT(frames_over, 0) << take_off;
    EXPECT_GE(lowest, solid) << take_off;
  }
  EXPECT_TRUE(hedge.Get<Destruction>());
}

// He climbs nothing: only his legs lift him, and a railing up to his chest is higher than they do.
TEST_P(OnFoot, NoRunningJumpTakesHimOverARailing) {
  constexpr float kRailingZ = 8, kHalfDepth = 0.1f;
  SceneObject& railing = *templates::Require(CityObjectTemplate("Railing")).Clone(kYard + Vec3{0, 0, kRailingZ}, {});
  railing.SetActive(true);
  for (const float take_off : {1.f, 1.5f, 2.f, 2.5f, 3.f}) {
    SCOPED_TRACE(take_off);
    PutAt(*player, {});
    Run(1s);
    Press(Key::W);
    ASSERT_TRUE(RunUntil([&] { return Where().z > kRailingZ - take_off; }, 5s));
    Tap(Key::Space);
    Run(2s);
    Release(Key::W);
    EXPECT_LT(Where().z, kRailingZ - kHalfDepth);
    EXPECT_NEAR(Where().y, 0, 0.04f);
    EXPECT_TRUE(player->ragdoll->isNotUsed());
  }
  EXPECT_TRUE(railing.Get<Destruction>());
}

TEST_P(OnFoot, AJumpFromAWalkOrFromStandingAgainstItGetsHimOverAHedge) {
  constexpr float kHedgeZ = 8, kHalfDepth = 0.4f;
  SceneObject& hedge = *templates::Require(CityObjectTemplate("Hedge")).Clone(kYard + Vec3{0, 0, kHedgeZ}, {});
  hedge.SetActive(true);
  const struct {
    const char* how;
    float take_off;  // Before the hedge's middle; 0 once he has walked up against it.
  } cases[] = {{"from a walk", 1.2f}, {"standing against it", 0}};
  for (const auto& [how, take_off] : cases) {
    PutAt(*player, {});
    Run(1s);
    Press(Key::LeftShift);
    Press(Key::W);
    if (take_off > 0) {
      ASSERT_TRUE(RunUntil([&] { return Where().z > kHedgeZ - take_off; }, 8s)) << how;
    } else {
      Run(6s);
      ASSERT_LT(Where().z, kHedgeZ - kHalfDepth) << "he walked through it";
    }
    Tap(Key::Space);
    Run(2s);
    Release(Key::W);
    Release(Key::LeftShift);
    EXPECT_GT(Where().z, kHedgeZ + kHalfDepth) << how;
  }
}

TEST_P(OnFootRules, JumpsAndLands) {
  Tap(Key::Space);
  float highest = 0;
  EXPECT_TRUE(
      RunUntil([&] { return highest = Max(highest, Where().y), highest > 0 && player->beginJumpTime == 0; }, 2s));
  EXPECT_GT(highest, 0.3f);
  Run(500ms);
  EXPECT_NEAR(Where().y, 0, 0.04f);
  EXPECT_TRUE(player->isCanMove());
}

// The body stands where the soles do: one left under the ground drags the capsule, the camera and whatever he is
// hit with down with it, however well the legs are drawn.
TEST_P(OnFoot, AJumpFromStandingWalkingOrRunningLandsOnTopOfTheGround) {
  constexpr float kSunk = 0.02f;
  constexpr float kDrawnUp = 0.06f;  // The body goes as far under as the landing still draws the lower foot up.
  const struct {
    const char* how;
    std::vector<Key> keys;
    float carried;  // At least, in the second after the take-off (m).
  } cases[] = {{"standing", {}, 0}, {"walking", {Key::W, Key::LeftShift}, 1}, {"running", {Key::W}, 5}};
  for (const auto& [how, keys, carried] : cases) {
    SCOPED_TRACE(how);
    PutAt(*player, {});
    Run(1s);
    for (const Key key : keys) Press(key);
    Run(1500ms);
    const float take_off = Where().z;
    Tap(Key::Space);
    float soles = kFloatMax, body = kFloatMax;
    for (int frame = 0; frame < 60; ++frame) {
      RunFrames();
      soles = Min(soles, LowestSole(*player));
      body = Min(body, Where().y);
    }
    for (const Key key : keys) Release(key);
    EXPECT_GT(soles, -kSunk);
    EXPECT_GT(body, -kDrawnUp);
    EXPECT_GE(Where().z - take_off, carried);
    EXPECT_EQ(player->live(), Control::kStartHealth);
    Run(1s);
  }
}

TEST_P(OnFoot, KnockedDownFromAnySideHeSettlesAndGetsUpWhereHeLies) {
  // A gentle push leaves him lying within a stride of where he stood, and getting up there is no stride.
  for (int turn = 0; turn < 16; ++turn) {
    const float degrees = turn % 8 * 45.f, push = turn < 8 ? 5 : 1;
    SCOPED_TRACE(testing::Message() << push << " m/s from " << degrees << " degrees");
    player->ragdoll->velocity_when_ragdolled = Quat::FromEuler(0, degrees, 0) * Vec3{0, push / 2.5f, push};
    player->ragdoll->Ragdoled();
    Vec3 lying;
    ASSERT_TRUE(
        RunUntil([&] { return lying = player->ragdoll->Hips->Position(), !player->ragdoll->isRagdolled(); }, 4s));
    EXPECT_LT(lying.y, 0.45f);
    ASSERT_TRUE(RunUntil([&] { return player->isCanMove(); }, 2s));
    EXPECT_TRUE(Near(player->body_pos, lying.WithY(0), 0.45f));
  }
}

TEST_P(OnFoot, AFaintLastsUntilHeIsToldToMove) {
  player->ragdoll->Faint();
  Tap(Key::W);
  Run(6s);
  ASSERT_TRUE(player->ragdoll->isRagdolled());
  const RagDoll_Bone& bones = *player->ragdoll->usedRagDoll->rootBodyParts;
  EXPECT_FALSE(RunUntil([&] { return bones.GetMaxBodyVelocity() > 0.05f; }, 2s)) << "He jitters.";
  const Vec3 lying = BonePosition(HumanBone::kHips);
  bones.body->SetVelocity({0, 5, 0});
  Run(100ms);
  EXPECT_GT(BonePosition(HumanBone::kHips).y, lying.y + 0.03f) << "He is frozen.";
  Tap(Key::E);
  EXPECT_FALSE(RunUntil([&] { return !player->ragdoll->isRagdolled(); }, 3s)) << "Only a move wakes him.";
  Tap(Key::A);
  EXPECT_TRUE(RunUntil([&] { return player->isCanMove(); }, 4s));
}

TEST_P(OnFootRules, HitsHurtAndKnockHimDownByTheirStrength) {
  using Type = ImpactHandler::Type;
  struct Case {
    Type type;
    float strength, least_damage, most_damage;
    bool falls;
  };
  // Beyond 1100 any hit knocks him down and takes a point of health for every 8 above 900. Weaker ones hurt only as
  // bullets, which strike with a fifth to all of their strength and take up to 30.
  for (const auto [type, strength, least, most, falls] :
       {Case{Type::Mine, 1000, 0, 0, false}, Case{Type::Impact, 1000, 0, 0, false},
        Case{Type::Shot, 1000, 200.f / 1100 * 30, 1000.f / 1100 * 30, false}, Case{Type::Impact, 1300, 50, 50, true},
        Case{Type::Mine, 1500, 75, 75, true}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " of " << strength);
    player->SetLive(Control::kStartHealth);
    ImpactHandler::Data hit{
        .pos = BonePosition(HumanBone::kChest), .dir = Vec3::kForward, .impVal = strength, .type = type};
    player->ImpactCallBack(hit);
    const float damage = Control::kStartHealth - player->live();
    EXPECT_GE(damage, least - 0.01f);
    EXPECT_LE(damage, most + 0.01f);
    EXPECT_EQ(player->ragdoll->isRagdolled(), falls);
    player->ragdoll->ForceReset();
  }
}

TEST_P(OnFootRules, AKnockSoundsFromThirtyWithinFiftyMetresAndOnceInEightyMilliseconds) {
  auto& other = static_cast<PlayerControl&>(Spawn(ControlArray::Type::Human, {3, 0, 0}));
  RunFrames(5);
  const auto playing = [](const Ref<PlayerSoundCollision>& voice) { return voice->sound->IsPlaying(); };
  const auto sounding = [&] { return std::ranges::count_if(PlayerSoundCollision::arr, playing); };
  const auto knock = [&](PlayerControl& who, float strength, float metres_away) {
    who.distToCam = metres_away;
    const auto before = sounding();
    PlayerSoundCollision::NewImpact(strength, {.pos = who.body_pos}, who);
    return sounding() - before;
  };
  const auto quiet = [&] { EXPECT_TRUE(RunUntil([&] { return sounding() == 0; }, 5s)); };
  quiet();
  EXPECT_EQ(knock(*player, 29, 10), 0);
  EXPECT_EQ(knock(*player, 30, 51), 0);
  EXPECT_EQ(knock(*player, 30, 49), 1);
  Run(50ms);
  EXPECT_EQ(knock(*player, 30, 10), 0) << "Too soon after the last.";
  EXPECT_EQ(knock(other, 30, 10), 1);

  // A knock at his feet is heard from his knees.
  quiet();
  Run(100ms);
  ASSERT_EQ(knock(other, 30, 10), 1);
  const Ref<PlayerSoundCollision> heard = *std::ranges::find_if(PlayerSoundCollision::arr, playing);
  EXPECT_NEAR(heard->Object().Position().y, other.body_pos.y + 0.5f, 0.01f);

  // The soft voices are three, and while all of them sound another soft knock is not heard.
  quiet();
  for (int knocks = 0; knocks < 3; ++knocks) {
    EXPECT_EQ(knock(knocks % 2 ? other : *player, 50, 10), 1);
    Run(100ms);
  }
  const Vec3 overhead = player->body_pos + Vec3::kUp * 3;
  player->distToCam = 10;
  PlayerSoundCollision::NewImpact(50, {.pos = overhead}, *player);
  EXPECT_TRUE(std::ranges::none_of(PlayerSoundCollision::arr, [&](auto& voice) {
    return Near(voice->Object().Position(), overhead, 0.01f);
  })) << "A voice was cut short.";
  EXPECT_EQ(knock(other, 300, 10), 1) << "A hard one has voices of its own.";
}

TEST_P(OnFootRules, OneWhoFallsOutOfSightStillGetsUp) {
  auto& far = static_cast<PlayerControl&>(Spawn(ControlArray::Type::Human, {0, 0, 120}));
  RunFrames(5);
  ASSERT_FALSE(far.AnimatorActive());
  far.ragdoll->Ragdoled();
  EXPECT_TRUE(RunUntil([&] { return far.ragdoll->isNotUsed(); }, 5s));
  EXPECT_TRUE(Near(far.body_pos, kYard + Vec3{0, 0, 120}, 1.5f));
}

TEST_P(OnFootRules, AnUnknownRagdollStateIsRefused) {
  EXPECT_THROW(player->ragdoll->ChangeState_FromRpc(PlayerRagDoll::State{7}, false), std::invalid_argument);
  EXPECT_TRUE(player->ragdoll->isNotUsed());
}

TEST_P(OnFootRules, AClientResetWhileLyingWaitsForTheServersWord) {
  player->ragdoll->Ragdoled();
  Run(500ms);
  NetManager::SetCurState(NetManager::CurState::OnlineClient);
  player->ragdoll->ForceReset();  // Only the server may end a fall, so he stays down without a ragdoll.
  ASSERT_TRUE(player->ragdoll->isRagdolled());
  EXPECT_FALSE(player->ragdoll->usedRagDoll);
  Run(1s);
  player->ragdoll->ChangeState_FromRpc(PlayerRagDoll::State::no_used, true);
  NetManager::SetCurState(NetManager::CurState::SingleMode);
  EXPECT_TRUE(RunUntil([&] { return player->isCanMove(); }, 1s));
}

TEST_P(OnFootRules, AServerKeepsEveryBoneThatTheRagdollMoves) {
  NetManager::SetCurState(NetManager::CurState::Server);
  player->ragdoll->RemoveUnusedBonesOnServer();
  int bones = 0;
  player->ragdoll->rootBodyParts->Visit([&](const PlayerRagDoll_Item&) { ++bones; });
  EXPECT_EQ(bones, kBodyBoneCount);
  player->ragdoll->Ragdoled();
  ASSERT_TRUE(player->ragdoll->isRagdolled());
  EXPECT_TRUE(RunUntil([&] { return player->isCanMove(); }, 6s));
  NetManager::SetCurState(NetManager::CurState::SingleMode);
}

TEST_P(OnFootRules, ShotsMeetBonesAndNotTheCapsuleOrTheShooter) {
  const auto shoot = [&](float x, float y, const Control* shooter = nullptr) {
    return hPhysics::RaycastShot({player->body_pos + Vec3{x, y, 5}, Vec3::kBack}, 10, shooter);
  };
  EXPECT_EQ(shoot(0, 1.68f).hitBone, HumanBone::kHead);
  EXPECT_EQ(shoot(0, 1.35f).hitBone, HumanBone::kChest);
  EXPECT_FALSE(shoot(0.22f, 1.68f).haveResult);
  EXPECT_FALSE(shoot(0, 1.35f, player).haveResult);
}

// Run in between the tails of two cars parked side by side, too close for him to pass, he is held there; but turned
// either way, or back, he slides out at a fair pace rather than inching along their flanks.
TEST_P(OnFootRules, SqueezedBetweenTwoCarsHeGetsOutWhicheverWayHeTurns) {
  constexpr float kGap = 0.4f;  // Between the cars' flanks (m): less than he is wide.
  const SceneObject& eye = Cam::me->engineCam->Object();
  for (const Key key : {Key::W, Key::A, Key::D, Key::S}) {
    SCOPED_TRACE(static_cast<int>(key));
    ControlArray::RemoveCarsNear({}, kInfinity);
    for (const float side : {-1, 1}) {
      CarControl& car = SpawnCar("Lexi", {});
      const Bounds hull = car.ph_car->Object().Get<MeshCollider>()->LocalBounds();
      PutAt(car, {side * (hull.max.x + kGap / 2), car.buttomY, 0});
    }
    PutAt(*player, {0, 0, -4});
    for (int frame = 0; frame < 90; ++frame, RunFrames())
      MoveMouseBy({Clamp(AngleDifference(eye.Rotation().Euler().y, 0) * 2, -20, 20), 0});
    Hold(Key::W, 2s);
    const Vec3 held = Where();
    ASSERT_GT(held.z, -3) << "he never reached the cars";
    Hold(key, 2s);
    if (key == Key::W) {
      EXPECT_LT(DistanceBetween(Where(), held), 0.2f) << "he passed between them";
    } else {
      EXPECT_GT(DistanceBetween(Where(), held), 1.5f);
    }
  }
}

}  // namespace
}  // namespace kestro
