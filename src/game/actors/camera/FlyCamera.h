#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The free photo camera.
// TODO(fly camera): the camera.
class FlyCamera : public Component {
 public:
  static inline Ref<FlyCamera> me;

  static void Create(bool /*asPhotoMode*/) {}
};

}  // namespace kestro
