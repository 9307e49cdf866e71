#pragma once

#include <array>

#include "engine/animation/AnimatorKey.h"
#include "engine/animation/HumanBone.h"
#include "game/weapons/Weapone.h"
#include "game/weapons/melee/Fight_AnimInfo.h"

namespace kestro {

class PlayerControl;

/// The bare hands: picks a kick or a punch by the distance to the opponent, and follows its striking bones to a hit.
class PlayerWeaponeHand : public Weapone {
 public:
  static constexpr AnimatorKey Arm_Shot_id = "Arm_Shot";
  static constexpr AnimatorKey Body_Hit_id = "hit_body";

  /// One striking bone.
  struct TrackVelocity {
    Ref<SceneObject> Tr;
    Vec3 oldPos;                            ///< Where it was last seen.
    Vec3 velocity;                          ///< Its move since the time before.
    HumanBone BoneType = HumanBone::kHips;  ///< The hips stand for none.

    bool needTrack() const { return BoneType != HumanBone::kHips; }
    void SetTrackBone(const PlayerControl& character, HumanBone bone);
    void UpVelocity_FixedUp();
    /// How far it is from the victim's body axis (m); infinite when it is above or below him.
    float CaclDaamageBone(const PlayerControl& victim) const;
    void Reset() { *this = {}; }
  };

  Ref<PlayerControl> player;
  Ref<Control> target;
  int playerByIdx = 0;           ///< For tuning: from 1, the one attack to use.
  bool AiHodl_CantFire = false;  ///< An AI holds the trigger, and calls `Fire` itself.
  Ref<SceneObject> setBitPos;    ///< For tuning: marks where an attack is aimed.
  const Fight_AnimInfo* CurFightAnimInfo = nullptr;
  Fight_AnimInfo::Uses LastTimeUse;  ///< When these fists last started each attack.
  bool wasShot = false;              ///< The attack can still strike.

  /// An attack's state is playing, or is next.
  bool NowKikOrPunchAnim() const;
  void SetNowFight(bool fighting);

  int maxItemCount() const override { return 1; }
  bool isDefWeapone() const override { return true; }
  bool isShowOnUIAmountOfItems() const override { return false; }
  void YouSelect(bool selected) override;
  void FirePressedChanget() override;
  void Fire() override;
  void CheckPlayerMoveValues(Vec2& move) override;
  bool ForceRotatePlayer() const override { return target && firePressed(); }
  bool CanCameraAutoRotateByMoveSpeed() const override { return !ForceRotatePlayer(); }
  /// While he fights, the view looks past his shoulder as over a gun: from straight behind him, his own back would
  /// hide the opponent who squares up to him.
  bool isNeedCamOffset() const override;
  bool OverrideRotatePlayerIfNeed(Quat& rotation) const override;
  /// The user's fighter turns on an opponent beside or behind him, and the view would then show his face and nobody
  /// else: it swings round until the opponent is well within the picture, and then leaves the mouse free again.
  bool RotateCamOnTarget(Vec3& targetPos) const override;

  void WhenCreated() override;
  void PhysicsStep() override;
  void FrameStep() override;
  void WhenDisabled() override { AiHodl_CantFire = false; }

 private:
  static constexpr float kIdleMs = 3000;  ///< So long after his last attack, the fight is over.

  struct Blow {
    float power;
    bool knocks_down;
  };

  float MsSinceAttack() const;
  bool CanAttack() const;
  void StartAttack(Fight_AnimInfo& attack);
  void KikOrPunch_Check();
  void TryStrike(PlayerControl& victim);
  void EndStrike();
  Blow DoBitPlayer(PlayerControl& victim, Vec3 bone_position, float distToCenter, float dist2Head);
  void ShowHit(PlayerControl& victim, Vec3 bone_position, float power) const;

  std::array<TrackVelocity, 2> _TrakVelocities;
  bool wasEnableShot = false;   ///< The animator has yet to report the attack's end.
  float timeSetShotIdZero = 0;  ///< When it did (game ms).
  float resetAfterShot = 300;   ///< The pause from then to the next attack (ms).
  bool _isSetNowFight = false;
  float lastTimeUpTarget = 0;  ///< Game ms.
  bool blockMoveUp = false;    ///< Too near to walk on.
  bool nearOfTarget = false;
  bool nowMovedIgnoreShot = false;  ///< Stepping sideways or back.
  float _distToTarget = 100;        ///< Metres, between where both are about to be.
  Vec3 tmpTargetPos;
};

}  // namespace kestro
