#pragma once

#include "engine/render/Rendering.h"

namespace kestro {

/// The reflection probes.
// TODO(probes): the probes; until then surfaces reflect the sky.
class Probe {
 public:
  static void Check() {}
  static void UpReflectionProbs() { render::RefreshSkyReflection(); }
  static void UpReflectionProbsAfter3Sec() {}
};

}  // namespace kestro
