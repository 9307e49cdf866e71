#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The page on which the character is chosen and dressed.
// TODO(garage): the page.
class EditPlayer_UI : public Component {
 public:
  static inline Ref<EditPlayer_UI> me;
};

}  // namespace kestro
