#pragma once

#include "engine/input/Input.h"

/// Questions about the fingers on the screen.
namespace kestro::hInput {

/// An empty touch when that finger is not down.
TouchPoint TouchByFingerId(int fingerId);
/// How far the first two fingers have closed in this frame (pixels); 0 unless both moved.
float PinchToZoom();

}  // namespace kestro::hInput
