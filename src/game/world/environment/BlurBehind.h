#pragma once

namespace kestro {

// TODO(environment): the blur.
class BlurBehind {
 public:
  static inline bool lastAddedDisabler_RenderSettings = false;
};

}  // namespace kestro
