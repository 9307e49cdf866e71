#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The player's ears; it belongs on the camera's object. Of several, the one enabled last hears.
class AudioListener : public Component {
 public:
  static Ref<AudioListener> Current();

  void WhenEnabled() override;
  void WhenDisabled() override;
};

}  // namespace kestro
