#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Spring, damper and grip of a wheel, which it takes when it is fitted. One on the car's body serves every wheel that
/// has none.
class ParamWheel : public Component {
 public:
  float susp_cm = 14;        ///< Suspension travel (cm).
  float stiffness = 0.115f;  ///< Spring factor at full compression.
  float damper = 0.13f;      ///< Damper factor.
  float friction = 1.8f;     ///< Multiplies the surface's grip.
};

}  // namespace kestro
