#pragma once

#include "game/weapons/held/PlayerWeaponeBase.h"

namespace kestro {

class AudioSource;

/// A chainsaw, for a character whose template carries one. It makes noise and sparks, and does no harm by itself.
class Chainsaw : public PlayerWeaponeBase {
 public:
  Ref<AudioSource> enableSound;
  Ref<AudioSource> workSound;

  Chainsaw();
  void YouSelect(bool setSelect) override;
  void Fire() override;
};

}  // namespace kestro
