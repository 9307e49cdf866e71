#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

class AimIk;
class BodyIk;
class PlayerControl;
class PlayerDoorIK;
class PlyaerHoldIK;
class Sitdown;

/// Puts a character's hands on the steering wheel and on door handles, and runs the solver only while one is held.
class PlayerIK : public Component {
 public:
  /// A cap on the solver's weight.
  struct IMaxWeidth {
    virtual float GetMaxWeidth() const = 0;

   protected:
    ~IMaxWeidth() = default;
  };

  static inline std::vector<Ref<PlayerIK>> arr;  ///< The enabled ones.

  Transient<std::vector<const IMaxWeidth*>> max_weidth;  ///< The last one counts. Each removes itself.
  Ref<Sitdown> curSit;                                   ///< The seat whose wheel the hands hold.
  Ref<PlayerControl> player;
  Ref<BodyIk> ik;
  Ref<PlyaerHoldIK> ik_hand_left, ik_hand_right, ik_body;
  Ref<PlayerDoorIK> door_ik;
  Ref<AimIk> Aim;  ///< Lent to the weapon in hand.

  /// Prepares a template: adds the holders and the door motion that it lacks.
  void Init(PlayerControl& character);
  void SetPlayerSolvers();
  void SetSitData(Sitdown* seat);
  void AddMaxWeidth(const IMaxWeidth& cap);
  void CheckOnEnable();
  /// After each frame, when the views have been moved.
  void FixedUpAfterControls();

  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  void TakeWheel();

  bool needInitHands = false;  ///< The hands go to the wheel once the character sits.
};

}  // namespace kestro
