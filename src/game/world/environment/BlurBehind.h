#pragma once

#include <vector>

#include "engine/render/PostEffects.h"

namespace kestro {

/// Has a say in whether the game is blurred behind the interface, for as long as it is enabled.
class BlurBehindMarker : public Component {
 public:
  void WhenEnabled() override;
  void WhenDisabled() override;
};

/// On a screen that wants the blur.
class BlurBehindRequared : public BlurBehindMarker {};
/// On a screen that needs the game sharp.
class BlurBehindDisabler : public BlurBehindMarker {};

/// Beside a camera: blurs its picture for the interface while the marker enabled last asks for that.
class BlurBehind : public BackgroundBlur {
 public:
  static inline std::vector<Ref<BlurBehind>> arr;
  static inline std::vector<Ref<BlurBehindMarker>> requaredOrDisable;  ///< In the order of enabling.
  static inline bool lastAddedDisabler_RenderSettings = false;         ///< Any of them is a disabler.

  static void CheckForEnableAll();
  void CheckNeeded();
  /// Smaller behind the weapon wheel.
  float GetUseRadius() const;

  float BlurRadius() const override { return GetUseRadius(); }
  void WhenCreated() override;
  void WhenDisabled() override;
  void WhenDestroyed() override;
};

}  // namespace kestro
