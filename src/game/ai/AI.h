#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class AI_Car_Traffic;
class AI_Human_Traffic;
class AI_Race;
class AI_Trassa;
class AI_TrassaBlocks;
class Control;
class InputControl;

/// The hub that every controller carries: it switches between the behaviours, of which there is at most one at a time.
/// A behaviour is a component beside it that never moves a body, but presses the controller's buttons.
class AI : public Component {
 public:
  Ref<InputControl> input;
  float angry_level = 0.5f;  ///< 0..1: how late a racer slows for a car ahead.

  bool isCarTraffic() const { return !!car_traffic; }
  bool isAiRacing() const { return !!racing; }
  bool isHumanTraffic() const { return !!human_traffic; }
  bool NotEmpty() const { return isCarTraffic() || isAiRacing() || isHumanTraffic(); }
  bool isEmpty() const { return !NotEmpty(); }

  Ref<AI_Race> GetAiRacing() const { return racing; }
  Ref<AI_Car_Traffic> GetAiCarTraffic() const { return car_traffic; }
  Ref<AI_Human_Traffic> GetAiHumanTraffic() const { return human_traffic; }

  /// The routes of the traffic behaviour; null without one, and until it has found them.
  const AI_TrassaBlocks* GetBlocks() const;
  bool HasBlocks() const { return GetBlocks() != nullptr; }
  /// The track of the race behaviour.
  Ref<AI_Trassa> GetTrassa() const;
  bool HasTrassa() const;

  // Each keeps a behaviour that is already on.
  AI_Car_Traffic& InitAiCarTraffic();
  /// One who stood about takes to the routes again.
  AI_Human_Traffic& InitAiHumanTraffic();
  AI_Race& InitAIRace();
  void DeInitRacing();
  void DeInitAll();

  /// The controller drives another actor, or its character has entered or left a vehicle.
  void CurrentChanged(Control* wasControl);

  void WhenCreated() override;

 private:
  template <class Mode>
  Mode& SwitchTo(Ref<Mode>& mode);

  Ref<AI_Race> racing;
  Ref<AI_Car_Traffic> car_traffic;
  Ref<AI_Human_Traffic> human_traffic;
};

}  // namespace kestro
