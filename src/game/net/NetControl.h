#pragma once

#include "game/actors/Control.h"

namespace kestro {

class Lerpwell;
class NetSyncPlayer;

/// The network object of a replicated actor.
// TODO(online): replication; until then no actor has one.
class NetControl : public Component {
 public:
  Ref<Control> control;
  Ref<NetSyncPlayer> syncPlayer;
  Ref<Lerpwell> lerpwell;
  bool isLocked = false;

  bool hasAuthority() const { return false; }
  void SetParentControl(Control* /*parent*/) {}
  void Send2Server_TrySetParent(const Control::SetParentData&) {}
  void SetSelectWepone(SceneObject* /*weaponObject*/) {}
  void CallCmd_Faint() {}
  void CallRpc_SetLive(float /*value*/) {}
  void CallCmd_TakeGun(std::string_view /*name*/, bool /*needSelect*/, int /*itemCount*/, int /*itemAdditionalCount*/) {
  }
};

}  // namespace kestro
