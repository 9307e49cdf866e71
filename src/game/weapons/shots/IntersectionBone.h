#pragma once

#include "game/weapons/ImpactHandler.h"
#include "game/weapons/shots/PlayerShotsBones.h"

namespace kestro {

/// One bone's hit spheres as a component of their own, for a character without a `PlayerShotsBones` list.
class IntersectionBone : public ImpactHandler, private PlayerShotsBones::Bone {
 public:
  using Bone::bone, Bone::offsets, Bone::radius, Bone::tr;

  Ref<PlayerControl> playerControl;

  IntersectionBone() : Bone{.radius = 1, .offsets = {Vec3::kZero}} {}

  /// Makes the character the shot's result, if a sphere is met no further away than that is now.
  bool ProcessShot(const Ray& ray, hPhysics::RayShotResult& shot) const;
  void Impact(Data& data) override;

  void WhenEnabled() override;
};

}  // namespace kestro
