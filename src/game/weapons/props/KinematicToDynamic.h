#pragma once

#include "game/weapons/props/FragileProp.h"

namespace kestro {

class RigidBody;

/// A prop that stands fast until a knock or a shot sets it free.
class KinematicToDynamic : public FragileProp {
 public:
  Ref<RigidBody> rigitBody;

  void ToDynamik(Vec3 collisionPos);
  void Impact(Data& data) override;
  bool CheckOnRelease() override;
  void WhenCreated() override;

 private:
  void InCollision(const Contact& contact) override;
};

}  // namespace kestro
