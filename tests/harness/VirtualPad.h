#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector.h"

namespace kestro {

/// A pad that the operating system's layer takes for a real one. It is plugged in for as long as it lives, which must
/// be while the game runs. The game itself looks for new pads only every three seconds.
class VirtualPad {
 public:
  enum class Button {
    // clang-format off
    kA, kB, kX, kY, kBack, kGuide, kStart, kLeftStick, kRightStick, kLeftShoulder, kRightShoulder,
    kUp, kDown, kLeft, kRight,
    // clang-format on
  };
  enum class Side { kLeft, kRight };

  explicit VirtualPad(const std::string& name = "Test Pad");
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;
  ~VirtualPad();

  /// Each shows in the next frame.
  void Press(Button button);
  void Release(Button button);
  /// -1..1, right and up positive.
  void PushStick(Side side, Vec2 direction);
  /// 0..1.
  void PullTrigger(Side side, float amount);

 private:
  void SetAxis(int axis, float value);

  int32_t instance_;
};

}  // namespace kestro
