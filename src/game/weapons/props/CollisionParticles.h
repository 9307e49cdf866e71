#pragma once

#include "game/weapons/props/FragileProp.h"

namespace kestro {

/// A prop that only plays an effect where it is knocked.
class CollisionParticles : public FragileProp {
 private:
  void InCollision(const Contact& contact) override {
    if (const auto point = HardKnock(contact)) PlayEffect(*point);
  }
};

}  // namespace kestro
