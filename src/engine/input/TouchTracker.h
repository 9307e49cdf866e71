#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/Input.h"

namespace kestro {

/// Turns the reports of a touch screen into each frame's list of touches. However short a touch is, it begins in one
/// frame and ends in a later one.
class TouchTracker {
 public:
  void Set(int64_t id, Vec2 position, float pressure);
  void End(int64_t id);
  void CancelAll();

  void BeginFrame();
  std::span<const TouchPoint> Current() const { return current_; }

 private:
  struct Finger {
    int64_t id = 0;
    Vec2 position;  ///< As last reported.
    TouchPoint shown;
    bool is_new = true;
    std::optional<TouchPoint::Phase> ending;  ///< Set once it has left the screen.
  };
  struct Tap {
    Vec2 position;
    double time = 0;
    int count = 0;
  };

  Finger* FindOnScreen(int64_t id);
  Finger& Begin(int64_t id, Vec2 position);
  static void Advance(Finger& finger);

  std::vector<Finger> fingers_;
  std::vector<TouchPoint> current_;
  Tap last_tap_;
};

}  // namespace kestro
