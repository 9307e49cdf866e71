#pragma once

#include "engine/scene/Component.h"
#include "game/net/NetControl.h"

namespace kestro {

/// The network object that carries a ragdoll.
// TODO(online): replication.
class NetRagDollSync : public Component {
 public:
  void Init(NetControl& /*character*/) {}
  void SpawnOnNetwork() {}
  void DestroyOnNetwork() {}
};

}  // namespace kestro
