#pragma once

#include "game/actors/input/InputBut.h"

namespace kestro {

/// The network side of a player's controller.
// TODO(online): replication; until then no controller has one.
class NetInputControl : public Component {
 public:
  bool isViewUI_AllMap = false;
  bool isViewUI_PlayersLists = false;
  bool isViewUI_ServerInfo = false;

  bool hasAuthority() const { return false; }
  void UpdateManual() {}
  void ButChanget(InputBut::But, float /*set*/) {}
  void SetMove2Point(const InputBut::Move2Point&) {}
  void CallCmd_Lock(SceneObject& /*carNetControl*/, bool /*setLock*/) {}
  void CallCmd_Fps(uint8_t /*setFps*/) {}
  void CallCmd_ChangeViewUI(bool /*map*/, bool /*playersList*/, bool /*serverInfo*/) {}
};

}  // namespace kestro
