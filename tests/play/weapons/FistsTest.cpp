/*
 * Stages fist fights in a yard and checks that blows land, rest and harm as they should. Opponent
 * places a second fighter on the +z axis, facing the origin where the player stands, and a test
 * then either chooses the attack through `playerByIdx` or holds the mouse button and lets the
 * fists choose. Results are read from the opponent's health and from the weapon's own state,
 * `CurFightAnimInfo` and `last_time_shot`.
 */
#include "game/weapons/melee/Fight_AnimInfo.h"
#include "game/weapons/melee/PlayerWeaponeHand.h"
#include "harness/YardTest.h"

namespace kestro {

namespace {

class Fists : public YardTest {
 protected:
  PlayerControl& Opponent(float distance) {
    // The distance is measured from the world's origin and not from the player, so he has to be
    // standing there. A negative distance puts the opponent behind him.
    auto& opponent = static_cast<PlayerControl&>(Spawn(ControlArray::Type::Human, {0, 0, distance}, 180));
    opponent.SetLive(100);
    Run(0.5s);
    return opponent;
  }
};

TEST_F(Fists, EveryAttackLandsAtItsReach) {
  constexpr float kShoulderToShoulder = 0.62f;
  EnterYard();
  // Pins the size of the table, so that an attack lost from it is noticed and not simply left
  // untested.
  ASSERT_EQ(Fight_AnimInfo::infos().size(), 65u);
  for (const Fight_AnimInfo& attack : Fight_AnimInfo::infos()) {
    SCOPED_TRACE(EnumName(attack.animType));
    PutAt(*player, {});
    // Bodies cannot stand closer than shoulder to shoulder, so a reach of 0.4 is tried at 0.62 and
    // one of -0.4 at -0.62, behind him. Longer reaches are used as they are.
    PlayerControl& opponent = Opponent(Sign(attack.Dist) * Max(std::abs(attack.Dist), kShoulderToShoulder));
    player->selectWeapone.As<PlayerWeaponeHand>()->playerByIdx = static_cast<int>(attack.animType);
    // With the button held he would turn to face an opponent behind him.
    if (attack.Dist > 0) Press(Key::Mouse0);
    // Fire is called again on every poll, and a hit is known by the health falling below the 100
    // that Opponent sets.
    const auto landed = [&] {
      player->selectWeapone->Fire();
      return opponent.live() < 100;
    };
    EXPECT_TRUE(RunUntil(landed, 1s));
    Release(Key::Mouse0);
    opponent.Object().DestroyNow();
    Run(1s);
  }
}

TEST_F(Fists, ABlowFarBelowTheHeadHealsNobody) {
  constexpr float kStep = 0.5f, kReach = 0.9f;
  EnterYard();
  // On a step, his head is well over a metre above a low kick that still meets his shins.
  AddBlock({0, kStep / 2, kReach + 1}, {2, kStep, 2});
  PlayerControl& opponent = Opponent(kReach);
  PutAt(opponent, {0, kStep, kReach}, 180);
  // Half health leaves room above, so that a blow which healed would show.
  opponent.SetLive(50);
  Run(0.5s);
  player->selectWeapone.As<PlayerWeaponeHand>()->playerByIdx =
      static_cast<int>(Fight_AnimInfo::AnimType::KB_p_LowKick_R_1);
  // Waits for the time of the hit and not for a loss of health, because a blow that does no harm,
  // or heals, must also end the wait.
  const auto struck = [&] {
    player->selectWeapone->Fire();
    return opponent._TimeHited > 0;
  };
  ASSERT_TRUE(RunUntil(struck, 1s));
  EXPECT_LE(opponent.live(), 50);
}

TEST_F(Fists, AnAttackRestsOnlyForTheFighterWhoUsedIt) {
  using enum Fight_AnimInfo::AnimType;
  constexpr float kOnlyTheLongKickReaches = 1.9f;
  constexpr Vec3 kAcrossTheYard{20, 0, 0};
  EnterYard();
  Opponent(kOnlyTheLongKickReaches);
  PlayerControl& other = static_cast<PlayerControl&>(Spawn(ControlArray::Type::Human, kAcrossTheYard));
  PlayerControl& others_opponent = Opponent(kOnlyTheLongKickReaches);
  PutAt(others_opponent, kAcrossTheYard + Vec3{0, 0, kOnlyTheLongKickReaches}, 180);
  Run(0.5s);
  // The returned check serves twice: RunUntil takes the pointer as true once an attack is under
  // way, and calling it directly gives that attack.
  const auto started = [](const PlayerControl& fighter) {
    return [&] { return fighter.selectWeapone.As<PlayerWeaponeHand>()->CurFightAnimInfo; };
  };

  Press(Key::Mouse0);
  ASSERT_TRUE(RunUntil(started(*player), 1s));
  ASSERT_EQ(started(*player)()->animType, KB_MidKickStraightLong);
  Release(Key::Mouse0);
  auto& others_fists = *other.selectWeapone.As<PlayerWeaponeHand>();
  // The keys move only the player, so the other fighter gets his target and his trigger directly.
  others_fists.target = &others_opponent;
  others_fists.SetFirePressed(true);
  ASSERT_TRUE(RunUntil(started(other), 1s)) << "The player's kick rests his own leg, not the other's";
  EXPECT_EQ(others_fists.CurFightAnimInfo->animType, KB_MidKickStraightLong);
}

TEST_F(Fists, WhileTheOnlyAttackThatReachesRestsHeThrowsNone) {
  constexpr float kOnlyTheLongKickReaches = 1.9f;
  EnterYard();
  PlayerControl& opponent = Opponent(kOnlyTheLongKickReaches);
  auto& fists = *player->selectWeapone.As<PlayerWeaponeHand>();
  Press(Key::Mouse0);
  ASSERT_TRUE(RunUntil([&] { return fists.CurFightAnimInfo; }, 1s));
  ASSERT_EQ(fists.CurFightAnimInfo->animType, Fight_AnimInfo::AnimType::KB_MidKickStraightLong);
  Release(Key::Mouse0);
  Run(3s);
  PutAt(*player, {});  // The kick carried him forward.
  PutAt(opponent, {0, 0, kOnlyTheLongKickReaches}, 180);
  Run(1s);
  // A new attack would change this time, so finding it the same after two seconds of held fire
  // shows that none was thrown.
  const float kicked_at = fists.last_time_shot;
  // Raising his guard again must not make him forget whom he faces and swing at the air.
  Hold(Key::Mouse0, 2s);
  EXPECT_EQ(fists.last_time_shot, kicked_at) << EnumName(fists.CurFightAnimInfo->animType);
}

TEST_F(Fists, HeldFireKeepsHittingUntilTheOpponentIsDead) {
  EnterYard();
  PlayerControl& opponent = Opponent(0.9f);
  Press(Key::Mouse0);
  float health = opponent.live();
  EXPECT_TRUE(RunUntil(
      [&] {
        // Compared with the health at the previous step and not with the first, so even a small
        // gain between two blows is caught.
        EXPECT_LE(opponent.live(), health) << "No blow heals";
        health = opponent.live();
        // Blows and steps shift both fighters, so he is put back within reach at each step. While
        // his ragdoll is in use he is left where he lies.
        if (!opponent.ragdoll->isUsed()) PutAt(opponent, Where() + player->body_dir * 0.9f, 180);
        return opponent.isDead();
      },
      120s));
}

}  // namespace

}  // namespace kestro
