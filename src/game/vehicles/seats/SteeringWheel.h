#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

class CarControl;
class Control;
class TargetIK;

/// Where a driver's hands hold the steering wheel.
class SteeringWheelData : public Component {
 public:
  Ref<TargetIK> ik_left, ik_right;
};

/// Turns about its z with the steering, and makes the nearest seat within a metre the driver's.
class SteeringWheel : public Component {
 public:
  Ref<SteeringWheelData> dataFrom;  ///< A template. Without it the wheel is hidden.

  Ref<CarControl> car;
  Vec3 baseRot;                 ///< Its Euler angles when straight.
  float rot = 0;                ///< Degrees.
  Ref<SteeringWheelData> data;  ///< The copy that turns with the wheel.

  /// The preparation, after that of the seats.
  void Init(Control& control);

  void WhenCreated() override;
  void FrameStep() override;
};

}  // namespace kestro
