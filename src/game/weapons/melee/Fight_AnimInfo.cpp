/*
 * Builds the table of bare-handed attacks on first use and picks from it. Chained setters fill one
 * row at a time, and infos() runs Init() before it hands the table out, so callers need no set-up
 * call. The picks take a fighter's own record of last uses and return a pointer into the shared
 * table, or null. A draw leaves its marks in the rows, so they mean something only within that one
 * call.
 */
#include "game/weapons/melee/Fight_AnimInfo.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "game/core/math/mRandom.h"
#include "game/core/time/nTime.h"

namespace kestro {

using enum HumanBone;
using enum Fight_AnimInfo::AnimType;

std::deque<Fight_AnimInfo> Fight_AnimInfo::_infos;

std::deque<Fight_AnimInfo>& Fight_AnimInfo::infos() {
  Init();
  return _infos;
}

void Fight_AnimInfo::Init() {
  if (!_infos.empty()) return;
  AddPunches();
  AddKicks();
}

void Fight_AnimInfo::AddPunches() {
  // Entries without Bone() strike with this hand, so the line has to precede them.
  curBone = kRightHand;
  // The negative reach keeps an attack out of both draws; GetByIdx can still return it.
  Add(-0.7f, 3, KB_m_Backelbow_L).Bone(kLeftLowerArm);
  Add(-0.7f, 3, KB_m_Backelbow_R).Bone(kRightLowerArm);
  Add(-0.9f, 4, KB_m_Backelbow_Uppercut_R).Bone(kRightLowerArm);
  Add(1.6f, 4, KB_m_BackfistRound_L).Bone(kLeftHand).Popular(20);
  Add(1.25f, 4, KB_m_BackfistRound_L2).Bone(kLeftHand).Popular(20);
  Add(1, 4, KB_m_BackfistRound_R).Popular(20);
  Add(-0.7f, 3, KB_m_Backswing_L).Bone(kLeftHand);
  Add(-0.8f, 3, KB_m_Backswing_R);
  Add(1.3f, 5, KB_m_ElbowRound_L).Bone(kLeftLowerArm).Popular(20);
  Add(0.9f, 5, KB_m_ElbowRound_L2).Bone(kLeftLowerArm).Popular(20);
  Add(1, 5, KB_m_ElbowRound_R).Bone(kRightLowerArm).Popular(20);
  Add(1.35f, 5, KB_m_Hook_L).Bone(kLeftHand);
  Add(1, 3, KB_m_Hook_LR_combo).OnlyAfter(KB_m_Hook_L);
  Add(1.25f, 5, KB_m_Hook_R);
  Add(1, 4, KB_m_Jab_L).Bone(kLeftHand);
  Add(1, 3, KB_m_Jab_LR_combo).OnlyAfter(KB_m_Jab_L);
  Add(1.2f, 4, KB_m_Jab_R);
  Add(1.1f, 4, KB_m_OneTwo).Bone(kLeftHand).SecondBone(kRightHand).Popular(40);
  Add(0.9f, 4, KB_m_Uppercut_L).Bone(kLeftHand).Popular(40);
  Add(1.1f, 4, KB_m_Uppercut_R).Popular(40);
  Add(0.6f, 4, KB_p_DoubleHooks).Bone(kLeftHand).SecondBone(kRightHand).Popular(40);
  // The hand is named twice because a landed blow clears its tracker, so the second jab needs one
  // of its own.
  Add(0.6f, 3, KB_p_DoubleJab).Bone(kLeftHand).SecondBone(kLeftHand).Popular(30);
  Add(0.6f, 4, KB_p_Elbow_L).Bone(kLeftLowerArm).Popular(70);
  Add(0.6f, 4, KB_p_Elbow_R).Bone(kRightLowerArm).Popular(70);
  Add(0.65f, 5, KB_p_Hook_L).Bone(kLeftHand).Popular(150);
  Add(0.65f, 5, KB_p_Hook_R).Popular(150);
  Add(0.6f, 5, KB_p_Jab_L_1).Bone(kLeftHand);
  Add(0.7f, 5, KB_p_Jab_R_1);
  Add(0.9f, 5, KB_p_MidHook_L).Bone(kLeftHand);
  Add(0.8f, 5, KB_p_MidHook_R);
  Add(0.7f, 3, KB_p_MidJab_L).Bone(kLeftHand).Popular(50);
  Add(0.8f, 3, KB_p_MidJab_R).Popular(50);
  Add(0.6f, 3, KB_p_MidUppercut_L).Bone(kLeftHand).Popular(30);
  Add(0.65f, 3, KB_p_MidUppercut_R).Popular(30);
  Add(1, 5, KB_p_OneTwo).Bone(kLeftHand).SecondBone(kRightHand);
  Add(0.65f, 4, KB_p_Uppercut_L).Bone(kLeftHand);
  Add(0.65f, 4, KB_p_Uppercut_R);
}

void Fight_AnimInfo::AddKicks() {
  curBone = kRightFoot;
  Add(1.2f, 5, KB_m_BackKick_R);
  Add(1.35f, 6, KB_m_HighKick_R);
  Add(1.2f, 7, KB_m_HighKick_R_2);
  Add(1.35f, 6, KB_m_HighKickRound_L_1).Bone(kLeftFoot).Popular(20);
  Add(1.1f, 6, KB_m_HighKickRound_R_1).Popular(30);
  Add(1, 5, KB_m_Jab_RLhookRMidKick_combo).Popular(70);
  Add(1.1f, 7, KB_m_KickUppercut_R).Popular(20);
  Add(1.4f, 7, KB_m_KneeLeft).Bone(kLeftLowerLeg).Popular(40);
  Add(1.3f, 7, KB_m_KneeRight).Bone(kRightLowerLeg).Popular(40);
  Add(1.25f, 4, KB_m_LowKickL_Special).Bone(kLeftFoot).Popular(15);
  Add(1.2f, 6, KB_m_LowKickRound_R).Popular(10);
  Add(1.5f, 6, KB_m_MidKick_L).Bone(kLeftFoot);
  Add(1.35f, 6, KB_m_MidKick_R);
  Add(1.15f, 6, KB_m_MidKickRoud_R_1);
  Add(1, 6, KB_m_MidKickStraight_R);
  Add(1.25f, 6, KB_m_MidRabbitKick_R);
  Add(1, 6, KB_m_RoundhouseKickRight);
  Add(1.25f, 6, KB_m_SideKickLeft).Bone(kLeftFoot);
  // The longest reach in the table: from beyond 1.95 m isUsable() is false for every row.
  Add(1.95f, 8, KB_MidKickStraightLong);
  Add(1.25f, 6, KB_p_HighKick_R_1);
  Add(1, 5, KB_p_HighKickStraight_R);
  Add(0.8f, 4, KB_p_LowKick_L_1).Bone(kLeftFoot).Popular(20);
  Add(0.9f, 4, KB_p_LowKick_R_1).Popular(20);
  Add(1.25f, 5, KB_p_MidKick_L_1).Bone(kLeftFoot);
  Add(1.2f, 5, KB_p_MidKick_R_1);
  Add(0.65f, 4, KB_p_MidKickFront_L).Bone(kLeftFoot);
  Add(1, 4, KB_p_MidKickFront_R);
  Add(0.95f, 4, KB_p_MidKickStraight_R);
}

Fight_AnimInfo& Fight_AnimInfo::Add(float dist, int power, AnimType t) {
  // Goes to _infos directly: infos() would find the table still empty at the first row, call
  // Init() again and never return.
  return _infos.emplace_back(
      Fight_AnimInfo{.animType = t, .Dist = dist, .power = static_cast<float>(power), .bone = curBone});
}

Fight_AnimInfo& Fight_AnimInfo::Bone(HumanBone set) {
  bone = set;
  return *this;
}

Fight_AnimInfo& Fight_AnimInfo::SecondBone(HumanBone set) {
  secondBone = set;
  return *this;
}

Fight_AnimInfo& Fight_AnimInfo::OnlyAfter(AnimType t) {
  onlyAfter = t;
  return *this;
}

Fight_AnimInfo& Fight_AnimInfo::Popular(float set) {
  popular = set / 100;
  return *this;
}

// AnimType also has values with no row, such as 13, so the caller has to expect null.
Fight_AnimInfo* Fight_AnimInfo::GetByIdx(int value) {
  for (Fight_AnimInfo& info : infos()) {
    if (static_cast<int>(info.animType) == value) return &info;
  }
  LogInfo("NotFound Fight_AnimInfo, by Idx {}", value);
  return nullptr;
}

bool Fight_AnimInfo::isUsable(float distToTarget) const {
  // A leg is straight when it lands; an arm or a knee also hits what is a good deal nearer.
  const float slack = bone == kLeftFoot || bone == kRightFoot ? 0.1f : 0.5f;
  // A foot with a reach of 1.35 m qualifies at 1.3 m (0.05 to spare) but not at 1.2 m; an elbow
  // with 0.9 m still qualifies at 0.5 m.
  return Dist >= 0 && Dist >= distToTarget && Dist - distToTarget < slack;
}

bool Fight_AnimInfo::Rested(const Uses& LastTimeUse) const {
  constexpr float kRestMs = 10000;
  const float used = LastTimeUse[animType];
  // Zero means never used. Without the first test, an unused attack would count as tired while the
  // game clock is below 10000 ms.
  return used <= kFloatEpsilon || nTime::GameThisFrame - used >= kRestMs;
}

Fight_AnimInfo* Fight_AnimInfo::Draw(const Uses& LastTimeUse, auto&& qualifies) {
  int count = 0;
  for (Fight_AnimInfo& info : infos()) {
    // The mark is written for every row, so none is left over from an earlier draw, and the second
    // pass need not ask qualifies again.
    info._lastMarkAsUsable = info.Rested(LastTimeUse) && qualifies(info);
    count += info._lastMarkAsUsable;
  }
  if (count == 0) return nullptr;

  // One more than there are candidates: now and then the fighter hesitates for a frame.
  int left = mRandom::Range(0, count + 1);
  for (Fight_AnimInfo& info : _infos) {
    // Only marked rows count down. With three candidates, 0 to 2 pick one of them and 3 runs
    // through to the null below.
    if (info._lastMarkAsUsable && left-- == 0) return &info;
  }
  return nullptr;
}

Fight_AnimInfo* Fight_AnimInfo::GetRandomAnim(const Uses& LastTimeUse) {
  // With nobody to measure against, only the backward attacks and the tired ones are left out.
  return Draw(LastTimeUse, [](const Fight_AnimInfo& info) { return info.Dist >= 0; });
}

// Changes no marks and draws no number, so unlike FindByTypeAndDist it says yes whenever a
// candidate exists.
bool Fight_AnimInfo::AnyReaches(float distToTarget, const Uses& LastTimeUse) {
  return std::ranges::any_of(
      infos(), [&](const Fight_AnimInfo& info) { return info.Rested(LastTimeUse) && info.isUsable(distToTarget); });
}

Fight_AnimInfo* Fight_AnimInfo::FindByTypeAndDist(float distToTarget, const Uses& LastTimeUse) {
  return Draw(LastTimeUse, [&](const Fight_AnimInfo& info) { return info.isUsable(distToTarget); });
}

}  // namespace kestro
