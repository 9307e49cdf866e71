/*
 * Draws attacks at random many times over and looks at which types come up. DrawnAt collects those
 * types for one distance and one record of uses, and the tests compare the set with the attacks'
 * reach, their rest time and the answer of AnyReaches. Rest is counted from nTime::GameThisFrame,
 * which the tests set by hand.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/core/time/nTime.h"
#include "game/weapons/melee/Fight_AnimInfo.h"

namespace kestro {
namespace {

using enum Fight_AnimInfo::AnimType;
using Types = std::set<Fight_AnimInfo::AnimType>;

Types DrawnAt(float distance, const Fight_AnimInfo::Uses& uses = {}) {
  Types drawn;
  // One draw says little, as it is random. After 2000 a type that is missing can be taken as not
  // eligible, and an empty set means that each draw came back null.
  for (int i = 0; i < 2000; ++i) {
    if (const Fight_AnimInfo* info = Fight_AnimInfo::FindByTypeAndDist(distance, uses)) drawn.insert(info->animType);
  }
  return drawn;
}

TEST(AttackTable, AKickMustFitTheDistanceMoreCloselyThanAPunch) {
  const Types close = DrawnAt(0.62f);
  EXPECT_TRUE(close.contains(KB_p_MidKickFront_L));  // Reaches 0.65 m.
  EXPECT_FALSE(close.contains(KB_p_LowKick_L_1));    // 0.8 m.
  EXPECT_TRUE(close.contains(KB_m_Uppercut_R));      // 1.1 m.
  EXPECT_FALSE(close.contains(KB_p_Jab_L_1));        // 0.6 m.
  EXPECT_EQ(DrawnAt(1.96f), Types{});
}

TEST(AttackTable, AnAttackRestsForTenSeconds) {
  Fight_AnimInfo::Uses uses;
  uses[KB_MidKickStraightLong] = 5000;
  // 14999 - 5000 is 9999 ms of rest, one short of the ten seconds; at 15000 the attack is back.
  nTime::GameThisFrame = 14999;
  EXPECT_EQ(DrawnAt(1.9f, uses), Types{});
  EXPECT_EQ(DrawnAt(1.9f), Types{KB_MidKickStraightLong});  // For a fighter who has not used it.
  nTime::GameThisFrame = 15000;
  EXPECT_EQ(DrawnAt(1.9f, uses), Types{KB_MidKickStraightLong});
}

TEST(AttackTable, ReachIsTheDrawsOwnAnswer) {
  nTime::GameThisFrame = 20000;
  // At 20000 a use at 0 is long over, while one at 15000 is only 5000 ms old and keeps the
  // backfist out.
  for (const float used : {0.f, 15000.f}) {
    Fight_AnimInfo::Uses uses;
    uses[KB_m_BackfistRound_L] = used;
    for (float distance = 0; distance < 2.2f; distance += 0.05f) {
      SCOPED_TRACE(testing::Message() << distance << " m, backfist used at " << used);
      EXPECT_EQ(Fight_AnimInfo::AnyReaches(distance, uses), !DrawnAt(distance, uses).empty());
    }
    // Only the backfist reaches so far.
    EXPECT_EQ(Fight_AnimInfo::AnyReaches(1.58f, uses), used == 0);
  }
}

TEST(AttackTable, BackwardAttacksAreHadOnlyByTheirValue) {
  for (int i = 0; i < 2000; ++i) {
    const Fight_AnimInfo* info = Fight_AnimInfo::GetRandomAnim({});
    ASSERT_TRUE(!info || info->Dist > 0);
  }
  EXPECT_EQ(Fight_AnimInfo::GetByIdx(100)->animType, KB_m_Backelbow_L);
  EXPECT_EQ(Fight_AnimInfo::GetByIdx(146), nullptr);
}

}  // namespace
}  // namespace kestro
