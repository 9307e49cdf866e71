#pragma once

#include "game/core/debug/OnReleaseGameCheck.h"

namespace kestro {

class ParticleSystem;

/// What the props that react to a knock have in common: they compare every contact with a threshold.
class FragileProp : public OnReleaseGameCheck {
 public:
  float maxImpulce = 40;      ///< A stronger knock has an effect.
  bool PrintImpulce = false;  ///< For tuning, in a debug build.
  Ref<ParticleSystem> Particles;

  void WhenCreated() override;
  void WhenContactBegins(const Contact& contact) override { InCollision(contact); }
  void WhenContactStays(const Contact& contact) override { InCollision(contact); }

 protected:
  virtual void InCollision(const Contact& contact) = 0;
  /// Where the contact is strongest, if it exceeds the threshold there when multiplied by `sensitivity`.
  std::optional<Vec3> HardKnock(const Contact& contact, float sensitivity = 1) const;
  void PlayEffect(Vec3 position) const;
  /// Gives a car back the motion that it had before the contact: props never slow it down.
  static void LetCarThrough(const Contact& contact);
};

}  // namespace kestro
