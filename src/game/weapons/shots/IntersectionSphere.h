#pragma once

#include <string>
#include <vector>

#include "game/core/physics/hPhysics.h"
#include "game/weapons/ImpactHandler.h"

namespace kestro {

/// Spheres on a part of an actor, for asking whether a ray passes through it.
class IntersectionSphere : public ImpactHandler {
 public:
  static inline std::vector<Ref<IntersectionSphere>> list;  ///< The enabled ones.

  float radius = 1;                           ///< (m)
  std::vector<Vec3> offsets = {Vec3::kZero};  ///< The centres, in the object's frame.
  HumanBone bone = HumanBone::kHips;
  std::string info;      ///< A note for whoever tunes it.
  Ref<Control> control;  ///< Takes its impacts.
  Ref<Control> hitControl;

  /// At any distance.
  bool isIntersect(const Ray& ray) const;
  void Impact(Data& data) override;

  void WhenEnabled() override { list.emplace_back(this); }
  void WhenDisabled() override { std::erase(list, this); }
};

}  // namespace kestro
