#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The garage's view of the car.
// TODO(garage): the preview itself.
class EditCar_Preview : public Component {
 public:
  static inline Ref<EditCar_Preview> me;

  Ref<SceneObject> car;  ///< The one that is shown.
};

}  // namespace kestro
