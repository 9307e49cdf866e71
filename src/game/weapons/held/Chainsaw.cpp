/*
 * Starts the saw's sounds when it is selected, stops them when it is put away, and paces its shot
 * animation.
 */
#include "game/weapons/held/Chainsaw.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/character/PlayerControl.h"
#include "game/core/time/nTime.h"

namespace kestro {

Chainsaw::Chainsaw() : PlayerWeaponeBase("Chainsaw") {
  isNeedCreateCachObj = false;
  repeatShotTime = 80;
}

void Chainsaw::YouSelect(bool setSelect) {
  PlayerWeaponeBase::YouSelect(setSelect);
  for (AudioSource* sound : {enableSound, workSound}) {
    if (sound) setSelect ? sound->Play() : sound->Stop();
  }
}

void Chainsaw::Fire() {
  // Called every frame while the trigger is held. The gap must exceed 80 ms, so frames of 20 ms
  // let every fifth call through.
  if (nTime::GameThisFrame - last_time_shot <= repeatShotTime) return;
  last_time_shot = nTime::GameThisFrame;
  player->animator->SetBool(Anim_Shot, true);
  PlayMuzzleEffect();
}

}  // namespace kestro
