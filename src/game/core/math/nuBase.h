#pragma once

#include "engine/math/Scalar.h"

namespace kestro::nuBase {

/// One step towards `val_to` and never past it: `step`, plus the share `mul_dist` of the way that is left.
inline float FloatStep(float val_from, float val_to, float step, float mul_dist = 0) {
  if (mul_dist > 0) step += std::abs(val_from - val_to) * mul_dist;
  if (val_from < val_to) return val_from + Min(val_to - val_from, step);
  if (val_from > val_to) return val_from - Min(val_from - val_to, step);
  return val_to;
}

}  // namespace kestro::nuBase
