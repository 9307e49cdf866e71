#pragma once

#include "game/weapons/ImpactHandler.h"

namespace kestro {

/// A scene component that can tell whether it is set up fit for a release.
class OnReleaseGameCheck : public ImpactHandler {
 public:
  /// Logs what is wrong.
  virtual bool CheckOnRelease() { return true; }
};

}  // namespace kestro
