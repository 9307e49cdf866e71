#pragma once

#include <array>
#include <deque>

#include "engine/animation/HumanBone.h"
#include "engine/scene/EnumNames.h"

namespace kestro {

/// One bare-handed attack, and the table of them all. The attack clips are generated from it.
class Fight_AnimInfo {
 public:
  /// Selects the clip, which bears the same name. Values below 100 are kicks.
  enum class AnimType {
    KB_m_BackKick_R = 1,
    KB_m_HighKick_R = 2,
    KB_m_HighKick_R_2 = 3,
    KB_m_HighKickRound_L_1 = 4,
    KB_m_HighKickRound_R_1 = 5,
    KB_m_Jab_RLhookRMidKick_combo = 6,
    KB_m_KickUppercut_R = 7,
    KB_m_KneeLeft = 8,
    KB_m_KneeRight = 9,
    KB_m_LowKickL_Special = 10,
    KB_m_LowKickRound_R = 11,
    KB_m_MidKick_L = 12,
    KB_m_MidKick_L_2 = 13,
    KB_m_MidKick_LL_2_combo = 14,
    KB_m_MidKick_R = 15,
    KB_m_MidKick_R_2 = 16,
    KB_m_MidKickBack_L = 17,
    KB_m_MidKickBack_R = 18,
    KB_m_MidKickRoud_L_1 = 19,
    KB_m_MidKickRoud_R_1 = 20,
    KB_m_MidKickStraight_R = 21,
    KB_m_MidRabbitKick_R = 22,
    KB_m_MidRabbitKick_R_combo = 23,
    KB_m_RoundhouseKickRight = 24,
    KB_m_SideKickLeft = 25,
    KB_MidKickStraightLong = 26,
    KB_p_HighKick_R_1 = 27,
    KB_p_HighKickStraight_R = 28,
    KB_p_LowKick_L_1 = 29,
    KB_p_LowKick_R_1 = 30,
    KB_p_LowKick_R_2 = 31,
    KB_p_MidKick_L_1 = 32,
    KB_p_MidKick_R_1 = 33,
    KB_p_MidKickFront_L = 34,
    KB_p_MidKickFront_R = 35,
    KB_p_MidKickStraight_R = 36,
    KB_m_Backelbow_L = 100,
    KB_m_Backelbow_R = 101,
    KB_m_Backelbow_Uppercut_R = 102,
    KB_m_BackfistRound_L = 103,
    KB_m_BackfistRound_L2 = 104,
    KB_m_BackfistRound_R = 105,
    KB_m_BackfistRoundFar_R = 106,
    KB_m_Backswing_L = 107,
    KB_m_Backswing_R = 108,
    KB_m_ElbowRound_L = 109,
    KB_m_ElbowRound_L2 = 110,
    KB_m_ElbowRound_R = 111,
    KB_m_Hook_L = 112,
    KB_m_Hook_LR_combo = 113,
    KB_m_Hook_R = 114,
    KB_m_Jab_L = 115,
    KB_m_Jab_LR_combo = 116,
    KB_m_Jab_R = 117,
    KB_m_Jab_RLhook_combo = 118,
    KB_m_OneTwo = 119,
    KB_m_Overhand_L = 120,
    KB_m_Overhand_R = 121,
    KB_m_Uppercut_L = 122,
    KB_m_Uppercut_R = 123,
    KB_p_DoubleHooks = 124,
    KB_p_DoubleJab = 125,
    KB_p_Elbow_L = 126,
    KB_p_Elbow_R = 127,
    KB_p_Elbow_Top_L = 128,
    KB_p_Elbow_Top_R = 129,
    KB_p_Hook_L = 130,
    KB_p_Hook_R = 131,
    KB_p_Jab_L_1 = 132,
    KB_p_Jab_LL_combo = 133,
    KB_p_Jab_LR_combo = 134,
    KB_p_Jab_LRL_combo = 135,
    KB_p_Jab_R_1 = 136,
    KB_p_MidHook_L = 137,
    KB_p_MidHook_R = 138,
    KB_p_MidJab_L = 139,
    KB_p_MidJab_R = 140,
    KB_p_MidUppercut_L = 141,
    KB_p_MidUppercut_R = 142,
    KB_p_OneTwo = 143,
    KB_p_OneTwoThree = 144,
    KB_p_RabbitPunch_End = 145,
    KB_p_RabbitPunch_Loop = 147,
    KB_p_Uppercut_L = 148,
    KB_p_Uppercut_R = 149,
  };
  static constexpr int kFirstPunch = 100;
  static constexpr int kTypeLimit = 150;  ///< Above every value.

  /// When one fighter last started each attack (game ms). Each fighter keeps his own, so that an attack rests
  /// only for whoever used it: the player's blows leave the pedestrians' untouched, and theirs his.
  class Uses {
   public:
    float operator[](AnimType t) const { return ms_[static_cast<int>(t)]; }
    float& operator[](AnimType t) { return ms_[static_cast<int>(t)]; }

   private:
    std::array<float, kTypeLimit> ms_{};
  };

  AnimType animType{};
  AnimType onlyAfter{};                     ///< The attack that this one should follow.
  float Dist = 0;                           ///< Reach (m); an attack that goes backwards is never drawn.
  float power = 0;                          ///< A hit's power is drawn up to a quarter of this.
  float popular = 1;                        ///< A weight, which the draws do not use.
  HumanBone bone = HumanBone::kHips;        ///< Strikes first.
  HumanBone secondBone = HumanBone::kHips;  ///< Strikes next; the hips mean none.
  bool _lastMarkAsUsable = false;           ///< A candidate of the last draw.

  static std::deque<Fight_AnimInfo>& infos();
  static void Init();
  /// By the value of its type; an unknown one is logged.
  static Fight_AnimInfo* GetByIdx(int value);
  /// Both draws leave out what the fighter used lately, and sometimes give nothing although they could.
  static Fight_AnimInfo* GetRandomAnim(const Uses& LastTimeUse);
  static Fight_AnimInfo* FindByTypeAndDist(float distToTarget, const Uses& LastTimeUse);
  /// Whether the draw by distance has any candidate from that far.
  static bool AnyReaches(float distToTarget, const Uses& LastTimeUse);

  /// Whether the attack reaches that far, and not much further.
  bool isUsable(float distToTarget) const;
  /// Not used by the fighter in the last ten seconds.
  bool Rested(const Uses& LastTimeUse) const;
  bool IsKick() const { return static_cast<int>(animType) < kFirstPunch; }

 private:
  static void AddPunches();
  static void AddKicks();
  static Fight_AnimInfo& Add(float dist, int power, AnimType t);
  static Fight_AnimInfo* Draw(const Uses& LastTimeUse, auto&& qualifies);
  Fight_AnimInfo& Bone(HumanBone set);
  Fight_AnimInfo& SecondBone(HumanBone set);
  Fight_AnimInfo& OnlyAfter(AnimType t);
  /// In percent.
  Fight_AnimInfo& Popular(float set);

  static std::deque<Fight_AnimInfo> _infos;
  static inline HumanBone curBone = HumanBone::kHips;  ///< For the entries added next.
};

template <>
inline constexpr int kEnumValueLimit<Fight_AnimInfo::AnimType> = Fight_AnimInfo::kTypeLimit;

}  // namespace kestro
