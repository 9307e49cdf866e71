#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace kestro {

class RagDoll;

/// The templates that all characters share.
class PlayerGlobalData : public Component {
 public:
  /// An effect where a bullet hits a character.
  struct ShotParticle {
    Ref<SceneObject> Particle;
    float MinDist = 0;  ///< Played only this far from the camera or further (m).
  };
  /// The models of weapons in the hand.
  struct Weapones {
    Ref<SceneObject> Gun, Uzi, Ak47, Detonator, Bomb, Chainsaw;
  };

  static inline Ref<PlayerGlobalData> me;

  std::vector<Ref<SceneObject>> impactParticles;  ///< Three, the weakest first.
  std::vector<ShotParticle> ShotsParticles;
  Curve speedCurve;
  std::vector<Ref<SceneObject>> armShots;  ///< Effects of a blow that lands.
  Weapones weapones;
  Ref<RagDoll> ragDoll;

  void WhenCreated() override { me = this; }
};

}  // namespace kestro
