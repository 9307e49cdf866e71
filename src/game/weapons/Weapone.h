#pragma once

#include "engine/math/Quat.h"
#include "engine/scene/Component.h"
#include "game/weapons/WeaponeType.h"

namespace kestro {

class WeaponeInfo;

class NetWeapone;

/// The base of every weapon that an actor holds.
// TODO(weapons): the weapon itself.
class Weapone : public Component {
 public:
  using Type = WeaponeType;

  Type type = Type::CarAzot;
  Ref<NetWeapone> net_weapone;

  int itemCount() const { return 0; }
  void SetFirePressed(bool pressed) { firePressed = pressed; }
  virtual void Fire() {}
  virtual void YouSelect(bool /*selected*/) {}
  virtual bool isDefWeapone() { return false; }
  virtual bool RotateCamOnTarget(Vec3& /*targetPos*/) { return false; }
  virtual bool CanCameraAutoRotateByMoveSpeed() { return true; }
  virtual bool isNeedCamOffset() { return false; }

  bool firePressed = false;

  void SetInfo(WeaponeInfo* /*info*/) {}
  void FillFull() {}
  virtual bool ForceRotatePlayer() { return false; }
  virtual void CheckPlayerMoveValues(Vec2& /*horVertical*/) {}
  virtual bool OverrideRotatePlayerIfNeed(Quat& /*toRot*/) { return false; }
  virtual void PlayerChangeView(bool /*nowView*/) {}
  virtual void AnimFire() {}
  virtual void ReloadAnimBegin() {}
  virtual void ReloadAnimEnd() {}
  virtual void AnimEvent_Shot() {}
};

}  // namespace kestro
