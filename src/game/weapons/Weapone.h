#pragma once

#include "engine/math/Quat.h"
#include "engine/scene/Component.h"
#include "game/core/pools/CachObj.h"
#include "game/missions/Bonus.h"
#include "game/weapons/WeaponeType.h"

namespace kestro {

class Control;
class InputControl;
class NetWeapone;
class UiImage;
class WeaponeInfo;
struct Sprite;
struct WeaponeSetup;

/// The base of every weapon: its counts and trigger, and the hooks by which owner, camera, animator and HUD use it.
class Weapone : public Component {
 public:
  using Type = WeaponeType;

  /// The HUD's aim pointer.
  struct PointerInfo {
    std::shared_ptr<Sprite> sprite;
    bool use_to_fire = false;        ///< Shows the target's health.
    bool alwaysShowPointer = false;  ///< At the screen's centre without a target.
  };

  Ref<WeaponeInfo> infoFrom;  ///< Its object's name is the weapon's name in saves.
  Ref<Control> control;       ///< The owner.
  float last_time_shot = 0;   ///< Game ms.
  bool InfinityItems = false;
  Type type = Type::CarAzot;  ///< Only of car weapons.
  bool isNeedCalculateFireTo = false;
  Transient<CachObj::Item*> cachItem;  ///< The model in the hand, lent by the pool.
  bool canBeSelect = true;
  Ref<Control> to_fire;  ///< The target.
  PointerInfo pointer;
  std::shared_ptr<Sprite> iconSprite;
  std::string iconText;
  Ref<NetWeapone> net_weapone;

  // ---- Counts

  /// In the clip.
  int itemCount() const { return _itemCount; }
  void SetItemCount(int count);
  /// In reserve.
  int itemAdditionalsCount() const { return _itemAdditionalsCount; }
  void SetItemAdditionalsCount(int count);
  bool isEmpty() const { return _itemCount == 0 && _itemAdditionalsCount == 0; }
  void MinusOneItem();
  /// Refills only an empty weapon.
  void RaceFill();
  /// Whether a race pickup of this kind refills it.
  bool isType(Bonus::BonusType bonus) const;
  virtual int maxItemCount() const { return 10; }
  virtual int maxAdditionalItemCount() const { return 0; }
  virtual int FillStepCount() const { return maxItemCount(); }
  virtual void FillFull();
  virtual void FillStep() { SetItemCount(_itemCount + FillStepCount()); }
  virtual bool AddOne();
  virtual void ItemCountChanget() {}
  virtual bool isUseble() const;

  // ---- Selecting and firing

  virtual void Init(const WeaponeSetup&) {}
  virtual Weapone& SetInfo(WeaponeInfo* info);
  virtual void YouSelect(bool selected);
  /// True of the bare hands.
  virtual bool isDefWeapone() const { return false; }
  bool firePressed() const { return _firePressedStarted > kFloatEpsilon; }
  void SetFirePressed(bool pressed);
  virtual void FirePressedChanget() {}
  /// On the press, and in every frame while the trigger is held.
  virtual void Fire();
  /// True on every eleventh call, for a race bot with something to fire.
  virtual bool GetCanUpdateAi(const InputControl* input);
  /// Eases a turret towards the target, or back to rest.
  void LookAt(SceneObject* root);
  void SetNowEnabled(bool enabled) { SetEnabled(enabled); }
  virtual void SetActiveGo(bool active);
  virtual void DestroyAfterRace();

  // ---- For the owner's movement and the camera

  virtual void CheckPlayerMoveValues(Vec2& /*move*/) {}
  virtual bool ForceRotatePlayer() const { return false; }
  virtual bool OverrideRotatePlayerIfNeed(Quat& /*rotation*/) const { return false; }
  virtual bool RotateCamOnTarget(Vec3& /*targetPos*/) const { return false; }
  virtual bool CanCameraAutoRotateByMoveSpeed() const { return true; }
  virtual bool isNeedCamOffset() const { return false; }
  /// The owner has come into view again, or left it.
  virtual void PlayerChangeView(bool /*nowView*/) {}

  // ---- For the animator

  /// Once for each loop of the shot.
  virtual void AnimFire() {}
  virtual void AnimEvent_Shot() {}
  virtual void ReloadAnimBegin() {}
  virtual void ReloadAnimEnd() {}

  // ---- For the HUD

  void UpPointer(UiImage& weaponePointer, UiImage& wepoinePointerLive) const;
  virtual bool isShowOnUIAmountOfItems() const { return true; }
  virtual bool isUseAdditionalItems() const { return false; }

  void WhenCreated() override;
  void FrameStep() override;
  void WhenDestroyed() override;

 protected:
  float _firePressedStarted = 0;  ///< Game ms; 0 while released.

 private:
  int _itemCount = 0;
  int _itemAdditionalsCount = 0;
  float last_color = 0;  ///< How far the turret has taken aim, 0..1.
  Quat last_rot;
  int skipCountOnUpdate = 0;
};

}  // namespace kestro
