#pragma once

#include "engine/animation/AnimatorKey.h"
#include "game/weapons/Weapone.h"

namespace kestro {

class AimIk;
class Animator;
class PlayerControl;

/// A weapon in a character's hands. The animator drives it: each loop of the shot clip spends a cartridge, and the end
/// of the reload clip fills the clip. Enabled only while selected.
class PlayerWeaponeBase : public Weapone {
 public:
  enum class HandsUseType { LeftAndRight, OnlyRight };

  static constexpr AnimatorKey Anim_Down = "Weapone_Down";
  static constexpr AnimatorKey Anim_Shot = "Weapone_Shot";
  static constexpr AnimatorKey Anim_Reload = "Weapone_Reload";

  const AnimatorKey Anim_Up;  ///< The animator's integer that shows this weapon.
  HandsUseType handsType = HandsUseType::LeftAndRight;
  bool needMoveHandsDown = true;  ///< The arm sinks between shots.
  float repeatShotTime = 100;     ///< Ms; only for weapons that are not timed by a clip.
  bool isNeedCreateCachObj = true;
  float bulletMass = 6;
  float bulletStartSpeed = 715;  ///< M/s.
  float randomRangeValue = 1;    ///< How fast the spread grows.
  float randomAnge = 0;          ///< The spread from recent shots (degrees).
  Ref<PlayerControl> player;
  Ref<WeaponeInfo> weaponeInfo;  ///< On the held model.

  /// Tells the animator that no weapon is held.
  static void ResetAnyWeapone(Animator& animator);

  void YouSelect(bool setSelect) override;
  void PlayerChangeView(bool nowView) override;
  void Fire() override {}
  void AnimFire() override;
  void ReloadAnimEnd() override;
  bool ForceRotatePlayer() const override { return firePressed(); }
  bool CanCameraAutoRotateByMoveSpeed() const override { return false; }
  bool isNeedCamOffset() const override { return true; }

  void WhenCreated() override;
  void PhysicsStep() override;
  void FrameStep() override;
  void AfterFrameStep() override;

 protected:
  explicit PlayerWeaponeBase(AnimatorKey shown_by) : Anim_Up(shown_by) {}

  virtual bool isReadyForShot() const { return true; }
  /// An empty weapon is thrown away when it is deselected.
  virtual bool RemoveIfEmpty() const { return true; }
  /// The template of the held model.
  virtual Ref<SceneObject> GetCahcheFrom() const { return {}; }
  virtual void CreateCachObject();
  virtual void CheckIK(bool nowSelect);
  /// Whether there was a muzzle to play it at.
  bool PlayMuzzleEffect();

  Ref<AimIk> aim_ik;

 private:
  void ReleaseModel();
  void DoReload();
  void DoShot();
  void UpdateAim(bool shooting);
  void BlendArmLayers();
  int ArmLayer() const;
  /// The height above the character at which the camera's line of sight passes 100 m ahead (m).
  int GetAimAngle() const;

  bool wasReloadSetTrue = false;
  bool needParticles = false;  ///< A cartridge was spent, and its bullet leaves in the next frame step.
};

}  // namespace kestro
