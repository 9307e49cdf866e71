#pragma once

#include "engine/animation/AnimatorKey.h"
#include "game/actors/Control.h"

namespace kestro {

class Animator;
class BodyIk;
class FootPlant;
class PlayerEnterTo;
class PlayerIK;
class PlayerInCar;
class PlayerPhysics;
class PlayerRagDoll;
class PlayerShotsBones;
class PlayerSound;
class PlyaerAnimEventsReciver;

/// A human actor: the player's character, a bot or a pedestrian.
///
/// It walks by root motion: the animator moves the view, and after each frame that step is handed to the body. Seated
/// or lying as a ragdoll, its body is only a trigger that follows the view.
class PlayerControl : public Control {
 public:
  /// What kind of person the model shows.
  struct View {
    bool isMan = true;
    bool Naked = false;
    bool Suit = false;
    bool Worker = false;
    bool Prostitutka = false;
    float Vitality = 1;  ///< Divides the damage of blows; above 0.
    int priceInShop = 0;
    std::string nikName;
  };
  /// Which skeleton held weapons are placed for.
  enum class WeaponeOffsetType { def, old_skelet, newSkelet };

  static constexpr AnimatorKey anim_DeadKey_id = "isDead";
  static constexpr AnimatorKey _MoveY_ID = "move_y";
  static constexpr AnimatorKey _MoveX_ID = "move_x";
  static constexpr AnimatorKey id_now_move = "now_move";
  static constexpr AnimatorKey id_idl_Type = "idl_Type";
  static constexpr AnimatorKey id_move_speed = "move_speed";
  static constexpr AnimatorKey flyDown_ID = "FlyDown";
  static constexpr AnimatorKey id_only_forward = "only_forward";

  static constexpr float kHipsHeight = 1;  ///< Above the soles, standing (m).

  static inline std::string curPlayerPrefabName;  ///< Of the character that the local player last had.

  // Set by the template.
  Ref<PlayerRagDoll> ragdoll;
  Ref<Animator> animator;
  Ref<PlayerIK> player_ik;
  Ref<FootPlant> foot_plant;  ///< Enabled only for the user's own character.
  Ref<PlayerPhysics> physics;
  Ref<PlayerEnterTo> enterTo;
  Ref<PlayerSound> sound;
  Ref<BodyIk> ik;
  Ref<PlyaerAnimEventsReciver> anims;
  Ref<PlayerInCar> InCar;
  Ref<PlayerShotsBones> ShotBones;
  View view;
  bool ignoreToBePlayer = false;        ///< Not offered as the player's character.
  bool tmp_init_human_traffic = false;  ///< Gets a controller of its own, as a pedestrian who stands still.
  WeaponeOffsetType weaponeOffsetType = WeaponeOffsetType::def;
  float mul = 1;  ///< Turns a remote copy's speed (m/s) into its forward move value.

  // Game times (ms); 0 is "not now".
  float beginJumpTime = 0;
  float change_parent_time = 0;
  float _TimeHited = 0;  ///< The last blow taken, while the reaction to it plays.

  int layer_R_hand = -1;  ///< The animator's layer for one-handed weapons.
  int layer_Hands = -1;   ///< And that for two-handed ones.
  int idl_type = 0;

  /// Gives the character the weapon of this name, loaded and not selected; nothing for an unknown name.
  Ref<Weapone> TakeGun(std::string_view name);
  /// Back to standing idle.
  void ResetAll();
  bool AnimatorActive() const;
  /// Aims the player's camera at this character or its car, and takes the camera's direction in return.
  void UpUserCamera();
  bool CanEnterToCar() const;
  /// On its feet, on the ground and outside any car.
  bool isCanMove() const;
  void DoJump();
  void AnimJumpBeginOrEnd(bool begin);
  /// Restarts the idle animation as variant `i`.
  void SetIdleType(int i);
  void SetBodyAsTrigger(bool trigger);
  /// Begins the exit animation, with whatever exit type is set.
  void SetStateStartCarExit();
  /// From a seated character's body to its hips.
  static Vec3 GetOffsetForBodyWhenHaveParent(Quat rotation);
  /// While the body is a trigger: moves it to where the view is.
  void FollowViewWithBody();
  void CurDirByBodyRot() {}

  void SetParentControlV(const SetParentData& data) override;
  /// One who is still getting in leaves as soon as it sits.
  void ExitFromParent() override;
  bool isUseThisSit(const Sitdown* sit) override;
  bool isPossibleToHandleParent() override;
  bool ParentAskCanIUseControl() override;
  void SetInputState(InputControl* controller) override;
  void EventButStart(InputBut::But but, InputControl& state) override;
  bool canSelectWeapone(Weapone* set) override;

  bool MinusLive(Vec3 position, float val, Control* creator) override;
  bool GetCanKill() override { return true; }
  void LiveChanget(float wasLive, bool now_dead, bool was_dead, bool isInitLive) override;
  void ImpactCallBack(ImpactHandler::Data& data) override;
  void ContolFallDown() override;

  void PreThread_FixedUp(bool calledFromParent) override;
  /// A passer-by within sight of the camera's place walks on, looked at or not.
  bool isNeedUpdateViewPos() override;
  void SetViewPosOnBody() override;
  void Dist2CamWasChanget(DistType2Cam wasTypeBeforeChange) override;
  void InitControl_InEditor() override {}

  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  void SetEnable(bool on);
  void GiveBareHands();
  /// Returns whether the capsule's physics is to run.
  bool StepOnFoot();
  void ForgetOldBlow();
  void UpdateAnimatorData();
  void HandRootMotionToBody();
  void CheckAnimCulling();
  void ShowDeathInAnimator();
  void LeaveParent(const SetParentData& data);
  void TakeSeat(const SetParentData& data);

  bool isOldPosInited = false;
  Vec3 oldPos;  ///< The view's local pose after the last hand-over.
  Quat oldRot;
  float net_moveSpeed = 0;               ///< A remote copy's smoothed move value.
  float lastTimeEnableAnimOnServer = 0;  ///< Game time (ms).
};

}  // namespace kestro
