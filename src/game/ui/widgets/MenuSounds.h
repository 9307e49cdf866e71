#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace kestro {

class AudioClip;

/// The interface's sounds, played through the audio source on its object.
class MenuSounds : public Component {
 public:
  enum class Kind { kFocus, kClick, kBack };

  std::array<std::shared_ptr<AudioClip>, 3> clips;  ///< By kind.

  /// Silent in a scene without this component.
  static void Play(Kind kind);

  void WhenCreated() override { me_ = this; }

 private:
  static inline Ref<MenuSounds> me_;
};

}  // namespace kestro
