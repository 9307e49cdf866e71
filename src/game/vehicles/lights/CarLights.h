#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

class CarControl;
class CarLight;

/// Switches the lamps below it while someone is at the wheel: the back ones while braking, the front ones at night.
/// A car that nobody drives stands dark, whatever its handbrake and the hour.
class CarLights : public Component {
 public:
  Ref<CarControl> car;
  Transient<std::vector<Ref<CarLight>>> lights;
  bool wasBreak = false;
  bool driven = false;  ///< Someone sits at the wheel.

  void UpdateManual(bool setNowBreak);
  void SetDriven(bool is_driven);
  void CheckState();
  bool BackLit() const { return wasBreak && driven; }
  bool FrontLit() const;
  void SetInputFromUser(bool isInputFromUser);
  void SetEnableFront(bool is_enable);
  void SetEnableFrontLow(bool is_enable) { SetEnableFront(is_enable); }
  /// While the camera follows the car, its headlamps are among the few lamps that every picture is lit by as it is
  /// drawn, whatever other lamps are nearer to the eye.
  void SetForemost(bool is_foremost);
  /// Whether a lit headlamp's beam may reach into the camera's picture, which it does well beyond the car itself.
  bool IsBeamInView() const;
};

}  // namespace kestro
