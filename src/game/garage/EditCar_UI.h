#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The page on which a car is chosen and tuned.
// TODO(garage): the page.
class EditCar_UI : public Component {
 public:
  static inline Ref<EditCar_UI> me;
};

}  // namespace kestro
