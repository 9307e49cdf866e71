#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class WeaponeInfo;

/// A trigger in the world that gives the local player a weapon, once.
class LootWeapone : public Component {
 public:
  std::string call_event = "LootWeapone";  ///< What a mission hears of it.
  Ref<WeaponeInfo> useWeapone;
  Ref<SceneObject> takeParticles;

  void WhenTriggerEntered(Collider& other) override { Col(other); }
  void WhenTriggerStays(Collider& other) override { Col(other); }

 private:
  void Col(const Collider& collider);
  // TODO(missions): raise `call_event` on the nearest state machine above.
  void CallFsm() {}
};

}  // namespace kestro
