#pragma once

#include <memory>
#include <optional>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/ai/AI_Human_Traffic_FireTo.h"

namespace kestro {

class AI_Human_CalcMoveTo;
class AI_TrassaBlocks;
class InputControl;
class PlayerControl;

/// A pedestrian's mind: he follows the pavements at his own pace, mills about, panics or fights.
class AI_Human_Traffic : public Component {
 public:
  Ref<InputControl> input;
  Ref<AI_Human_CalcMoveTo> calc_move_to;
  std::shared_ptr<const AI_TrassaBlocks> blocks;   ///< The pavements, unless others were set before the first step.
  float moveSpeed = 0.7f;                          ///< km/h.
  bool IsPanic = false;                            ///< He runs wherever he faces.
  std::optional<AI_Human_Traffic_FireTo> fire_to;  ///< Once he fights, he goes on fighting.

  void SetMoveSpeed(float speed);
  bool isJustStay() const { return justStay; }
  /// Takes him off the routes, to mill about where he is.
  void SetJustStay(bool set);
  /// Sets him on the local player.
  void InitFire2Plyaer();
  void StartFight(InputControl& target);
  /// Whether his body keeps facing the way that he looks.
  bool isPlyaerFixedRot() const { return fire_to && fire_to->isNeedRotPlayer; }
  /// Back to the routes.
  void ResetAll();
  void CurrentChanged();

  void WhenCreated() override;
  void WhenEnabled() override;
  void PhysicsStep() override;
  void FrameStep() override;
  void WhenDestroyed() override;

 private:
  void Walk();
  void TurnIfStuck();
  bool IsNeedRotate(const PlayerControl& character);

  bool justStay = false;
  Vec3 _lastPosition;              ///< At the last test for being stuck.
  float _timerChecNeedRotate = 0;  ///< 60 Hz frames since then.
};

}  // namespace kestro
