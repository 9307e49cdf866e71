#pragma once

#include <functional>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

class Control;
class PlayerRagDoll_Item;

/// Receives the bullets and explosions that reach its object's collider.
class ImpactHandler : public Component {
 public:
  enum class Type { Impact, Shot, Mine };

  /// One hit. The receiver may change the flags, and the sender reads them back.
  struct Data {
    Vec3 pos;                ///< Just before a bullet's hit, or an explosion's centre.
    Vec3 dir;                ///< A bullet's flight; zero for an explosion.
    float impVal = 0;        ///< The strength.
    float explosionRad = 0;  ///< m; zero for a bullet.
    Ref<Control> from;
    Type type = Type::Impact;
    bool needBodyImpulce = true;             ///< The sender is to push the struck body.
    Ref<Control> whoDidIt;                   ///< The attacker.
    bool isNeedDefParticles = true;          ///< The sender is to play the surface's hit effect.
    bool isHitRagdollInside = false;         ///< Set by a car in which `hitRagDollItem` sits.
    Ref<PlayerRagDoll_Item> hitRagDollItem;  ///< The ragdoll part that a shot reported.
  };
  using ImactCallBack = std::function<void(Data&)>;

  Transient<ImactCallBack> call_back;

  virtual void Impact(Data& data) {
    if (call_back) call_back(data);
  }
};

}  // namespace kestro
