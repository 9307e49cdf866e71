#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

/// Beside a mesh and its collider: makes the object sway about its origin when it is hit hard.
class TreeMatFix : public Component {
 public:
  float y_size = 1;  ///< The diagonal of the mesh's bounds (m); a larger object sways less.

  void WhenCreated() override;
  void WhenContactBegins(const Contact& contact) override { WhenContactStays(contact); }
  void WhenContactStays(const Contact& contact) override;
  /// A weak hit does nothing. Several sways may run together.
  void Hit(float impulse, Vec3 normal);

 private:
  Routine Sway(float impulse, Vec3 normal);
};

}  // namespace kestro
