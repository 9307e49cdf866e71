#include "game/core/input/hInput.h"

namespace kestro::hInput {

TouchPoint TouchByFingerId(int fingerId) {
  for (const TouchPoint& touch : input::Touches()) {
    if (touch.finger == fingerId) return touch;
  }
  return {};
}

float PinchToZoom() {
  const std::span<const TouchPoint> touches = input::Touches();
  if (touches.size() < 2) return 0;
  const TouchPoint &a = touches[0], &b = touches[1];
  if (a.phase != TouchPoint::Phase::kMoved || b.phase != TouchPoint::Phase::kMoved) return 0;
  return DistanceBetween(a.position - a.delta, b.position - b.delta) - DistanceBetween(a.position, b.position);
}

}  // namespace kestro::hInput
