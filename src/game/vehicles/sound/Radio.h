#pragma once

#include "engine/scene/Component.h"

namespace kestro {

struct Sprite;

class RadioStation : public Component {};

/// The car radio.
// TODO(radio): the radio and its stations.
class Radio : public Component {
 public:
  static inline Ref<Radio> me;

  void SetSelectRadio(const std::shared_ptr<Sprite>& /*icon*/) {}
};

}  // namespace kestro
