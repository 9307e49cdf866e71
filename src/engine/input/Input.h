#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/input/Key.h"
#include "engine/math/Vector.h"

namespace kestro {

/// One finger on the screen. It stays listed for the frame in which it ends.
struct TouchPoint {
  enum class Phase { kBegan, kMoved, kStationary, kEnded, kCancelled };

  static constexpr int kNoFinger = -1;  ///< Stands for no finger where a finger's number is kept.

  int finger = 0;  ///< The lowest number that was free when it began.
  Phase phase = Phase::kBegan;
  Vec2 position;      ///< Pixels from the bottom left.
  Vec2 delta;         ///< Since the last frame (pixels).
  int tap_count = 0;  ///< 2 for the second of two quick taps in one place, and so on.
  float pressure = 0;
};

}  // namespace kestro

/// The input devices as they are in this logic frame. Edges, motion and text last for one frame; anyone may read them.
namespace kestro::input {

/// However short a press was, its key is held for at least one frame.
bool IsHeld(Key key);
bool WentDown(Key key);
bool WentUp(Key key);
/// For editing text: the key went down, or is held and has repeated.
bool WentDownOrRepeated(Key key);
/// What was typed (UTF-8), without control characters.
std::string_view TypedText();

/// Pixels from the bottom left; the middle of the screen while the cursor is locked.
Vec2 MousePosition();
inline constexpr float kAxisPerPixel = 0.1f;
/// The mouse's motion, `kAxisPerPixel` for a pixel, right and up positive; also with the cursor locked.
Vec2 MouseAxes();
/// Away from the player is positive.
float WheelNotches();
/// 0.1 for a notch.
float WheelAxis();

/// In the order in which they began.
std::span<const TouchPoint> Touches();

/// By slot. A pad that was unplugged keeps its slot, with an empty name.
std::span<const std::string> PadNames();
/// -1..1 without a dead zone; 0 for a pad or axis that does not exist. Every pad has the same layout.
/// Axes: 0, 1 left stick; 2 left trigger; 3, 4 right stick; 5 right trigger; 6, 7 d-pad. Up is negative, and the
/// triggers rest at 0. Buttons (`PadButtonKey`): 0 A, 1 B, 2 X, 3 Y, 4, 5 shoulders, 6 back, 7 start, 8 guide,
/// 9, 10 stick presses.
float PadAxis(int pad, int axis);

}  // namespace kestro::input
