#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/core/physics/hPhysics.h"

namespace kestro {

class PlayerControl;

/// The spheres on a character's bones that shots are tested against.
class PlayerShotsBones : public Component {
 public:
  struct Bone {
    float radius = 0;
    std::vector<Vec3> offsets;  ///< The spheres' centres, in the bone's frame.
    Ref<SceneObject> tr;
    HumanBone bone = HumanBone::kHips;

    bool ProcessShot(const Ray& ray, hPhysics::RayShotResult& shot) const;
  };

  std::vector<Bone> bones;  ///< The first one that is met counts, not the nearest.
  Ref<PlayerControl> playerControl;

  /// Makes the character the shot's result, if a bone is met no further away than that is now.
  bool ProcessShot(const Ray& ray, hPhysics::RayShotResult& shot) const;
  /// Completes a result whose bone and distance a `Bone` of `character` has set.
  static void ReportHit(const PlayerControl& character, const Ray& ray, hPhysics::RayShotResult& shot);
};

}  // namespace kestro
