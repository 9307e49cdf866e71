#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

/// Fixes the centre of mass of its object's rigid body.
class CenterOfMassPosition : public Component {
 public:
  Vec3 CenterOfMass;  ///< In the body's frame.

  void WhenEnabled() override { Apply(); }
  void WhenStarted() override;

 private:
  bool Apply();
};

}  // namespace kestro
