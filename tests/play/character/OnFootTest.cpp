#include "content/bake/city/Places.h"
#include "game/character/ragdoll/RagDoll.h"
#include "game/character/ragdoll/RagDoll_Bone.h"
#include "game/core/hPhysics.h"
#include "harness/YardTest.h"

namespace kestro {
namespace {

using OnFoot = YardTest;

TEST_F(OnFoot, StandsStillThenWalksAndRunsAtHisClipsSpeeds) {
  EnterYard();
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

TEST_F(OnFoot, StepsUpAKerbAndIsStoppedByAThinWall) {
  EnterYard();
  AddBlock({0, 0, 10}, {40, 2 * places::kKerbHeight, 14});
  AddBlock({0, 1.5f, 9.02f}, {40, 3, 0.04f});
  Hold(Key::W, 4s);
  EXPECT_NEAR(Where().y, places::kKerbHeight, 0.04f);
  EXPECT_NEAR(Where().z, 9 - 0.3f, 0.1f);
  EXPECT_TRUE(player->ragdoll->isNotUsed());
}

TEST_F(OnFoot, JumpsAndLands) {
  EnterYard();
  Tap(Key::Space);
  float highest = 0;
  EXPECT_TRUE(
      RunUntil([&] { return highest = Max(highest, Where().y), highest > 0 && player->beginJumpTime == 0; }, 2s));
  EXPECT_GT(highest, 0.3f);
  Run(500ms);
  EXPECT_NEAR(Where().y, 0, 0.04f);
  EXPECT_TRUE(player->isCanMove());
}

TEST_F(OnFoot, KnockedDownFromAnySideHeSettlesAndGetsUpWhereHeLies) {
  EnterYard();
  for (int degrees = 0; degrees < 360; degrees += 45) {
    SCOPED_TRACE(degrees);
    player->ragdoll->velocity_when_ragdolled = Quat::FromEuler(0, degrees, 0) * Vec3{0, 2, 5};
    player->ragdoll->Ragdoled();
    Vec3 lying;
    ASSERT_TRUE(
        RunUntil([&] { return lying = player->ragdoll->Hips->Position(), !player->ragdoll->isRagdolled(); }, 4s));
    EXPECT_LT(lying.y, 0.45f);
    ASSERT_TRUE(RunUntil([&] { return player->isCanMove(); }, 2s));
    EXPECT_TRUE(Near(player->body_pos, lying.WithY(0), 0.3f));
  }
}

TEST_F(OnFoot, AFaintLastsUntilHeIsToldToMove) {
  EnterYard();
  player->ragdoll->Faint();
  Tap(Key::W);
  Run(6s);
  ASSERT_TRUE(player->ragdoll->isRagdolled());
  EXPECT_LT(player->ragdoll->usedRagDoll->rootBodyParts->GetMaxBodyVelocity(), 0.05f);
  Tap(Key::A);
  EXPECT_TRUE(RunUntil([&] { return player->isCanMove(); }, 3s));
}

TEST_F(OnFoot, OneWhoFallsOutOfSightStillGetsUp) {
  EnterYard();
  auto& far = static_cast<PlayerControl&>(Spawn(ControlArray::Type::Human, {0, 0, 120}));
  RunFrames(5);
  ASSERT_FALSE(far.AnimatorActive());
  far.ragdoll->Ragdoled();
  EXPECT_TRUE(RunUntil([&] { return far.ragdoll->isNotUsed(); }, 5s));
  EXPECT_TRUE(Near(far.body_pos, kYard + Vec3{0, 0, 120}, 1.5f));
}

TEST_F(OnFoot, AnUnknownRagdollStateIsRefused) {
  EnterYard();
  EXPECT_THROW(player->ragdoll->ChangeState_FromRpc(PlayerRagDoll::State{7}, false), std::invalid_argument);
  EXPECT_TRUE(player->ragdoll->isNotUsed());
}

TEST_F(OnFoot, ShotsMeetBonesAndNotTheCapsuleOrTheShooter) {
  EnterYard();
  const auto shoot = [&](float x, float y, const Control* shooter = nullptr) {
    return hPhysics::RaycastShot({player->body_pos + Vec3{x, y, 5}, Vec3::kBack}, 10, shooter);
  };
  EXPECT_EQ(shoot(0, 1.68f).hitBone, HumanBone::kHead);
  EXPECT_EQ(shoot(0, 1.35f).hitBone, HumanBone::kChest);
  EXPECT_FALSE(shoot(0.22f, 1.68f).haveResult);
  EXPECT_FALSE(shoot(0, 1.35f, player).haveResult);
}

}  // namespace
}  // namespace kestro
