#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/weapons/WeaponeType.h"

namespace kestro {

class NetWeapone;

/// The base of every weapon that an actor holds.
// TODO(weapons): the weapon itself.
class Weapone : public Component {
 public:
  using Type = WeaponeType;

  Type type = Type::CarAzot;
  Ref<NetWeapone> net_weapone;

  int itemCount() const;
  void SetFirePressed(bool pressed);
  virtual void Fire();
  virtual void YouSelect(bool selected);
  virtual bool isDefWeapone();
  virtual bool RotateCamOnTarget(Vec3& targetPos);
  virtual bool CanCameraAutoRotateByMoveSpeed();
  virtual bool isNeedCamOffset();
};

}  // namespace kestro
