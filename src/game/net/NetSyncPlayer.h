#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/character/CarExitType.h"
#include "game/vehicles/SitID.h"

namespace kestro {

/// The network side of a character.
// TODO(online): replication; until then no character has one.
class NetSyncPlayer : public Component {
 public:
  void CallCmd_PlayerExitFromCar(CarExitType) {}
  void CallCmd_OpenOrCloseDoor(SceneObject& /*car*/, SitID, CarExitType, bool /*open*/) {}
  void CallRpc_ChangeRagdollState(int /*state*/, bool /*forceReset*/) {}
  void CallCmd_Faint() {}
  void CallCmd_Shot(Vec3 /*pos*/, Vec3 /*dir*/, float /*bulletStartSpeed*/, float /*bulletMass*/) {}
};

}  // namespace kestro
