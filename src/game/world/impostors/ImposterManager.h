#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Draws far objects as flat pictures.
// TODO(world): the impostors themselves.
class ImposterManager : public Component {
 public:
  /// The settings as the distance job sees them.
  struct gDataWorker {
    static void Update() {}
  };

  static void UpQuality() {}
  /// In the hand-over: takes the pictures that the job prepared.
  static void Render() {}
};

}  // namespace kestro
