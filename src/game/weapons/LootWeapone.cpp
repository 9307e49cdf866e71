/*
 * Tries the take on entry and again on every stay, so a refused one is retried while the collider
 * remains; success switches the object off and, except on a server, plays its effects.
 */
#include "game/weapons/LootWeapone.h"

#include "engine/scene/SceneObject.h"
#include "game/core/physics/hPhysics.h"
#include "game/core/pools/CachParticles.h"
#include "game/garage/GunShop_Item.h"
#include "game/net/NetManager.h"
#include "game/weapons/WeaponeInfo.h"

namespace kestro {

void LootWeapone::Col(const Collider& collider) {
  if (!hPhysics::TryGetHandleInput_FromUser(collider)) return;
  CallFsm();
  if (!GunShop_Item::Take(useWeapone->Name())) return;
  Object().SetActive(false);
  if (!NetManager::isServer()) CachParticles::PlayAll(Object(), takeParticles);
}

}  // namespace kestro
