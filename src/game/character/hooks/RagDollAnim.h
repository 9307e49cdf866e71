#pragma once

#include "engine/animation/StateHook.h"
#include "engine/scene/Ref.h"

namespace kestro {

class PlayerRagDoll;

/// Reports the start and the end of standing up.
class RagDollAnim : public StateHook {
 public:
  /// Also forgets a stand-up that was cut short.
  void SetRagDoll(PlayerRagDoll& setRagdoll);

  void WhenStateEntered(Animator&, const StateInfo&) override;
  void WhenStateLeft(Animator&, const StateInfo&) override;

 private:
  Ref<PlayerRagDoll> ragdoll;
  bool needCallFinish = false;
};

}  // namespace kestro
