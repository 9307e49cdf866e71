#include "game/character/ragdoll/RagDoll.h"

#include "game/character/PlayerControl.h"
#include "game/character/ragdoll/PlayerRagDoll.h"
#include "game/character/ragdoll/RagDoll_Bone.h"
#include "game/core/nTime.h"
#include "game/net/NetControl.h"
#include "game/net/NetManager.h"
#include "game/net/NetRagDollSync.h"

namespace kestro {

void RagDoll::Init(PlayerControl& player) {
  time_when_ragdolled = nTime::GameThisFrame;
  rootBodyParts->Init2animator(player, true);
  Object().SetActive(true);
  rootBodyParts->SetBodyesVelocity(player.ragdoll->velocity_when_ragdolled);
  if (!NetManager::isServer() || !player.net_control) return;
  netSync = NetManager::me->netRagDollSync->Clone()->Get<NetRagDollSync>();
  netSync->Init(*player.net_control);
  netSync->SpawnOnNetwork();
}

Ref<RigidBody> RagDoll::RootBody() const { return rootBodyParts->body; }

void RagDoll::FrameStep() {
  if (!rootBodyParts->player) return Object().Destroy();
  rootBodyParts->UpdateBonePos(true);
}

void RagDoll::WhenDestroyed() {
  if (netSync && NetManager::isServer()) netSync->DestroyOnNetwork();
}

}  // namespace kestro
