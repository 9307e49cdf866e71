#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

class Canvas;
class UiText;

/// The frame-rate counter. It counts drawn pictures, not logic frames.
class hFPS : public Component {
 public:
  static inline Ref<hFPS> me;

  Ref<Canvas> canvas;  ///< On an object of its own, below this one.
  Ref<UiText> fps;
  int fpsValue = 0;  ///< Pictures in the last full second.

  /// The player's switch.
  static bool isVisible() { return visible_; }
  static void SetIsVisible(bool visible);
  static bool isActualyVisible();
  void CheckOnVisible();

  void WhenCreated() override;
  void FrameStep() override;

 private:
  void ReportToServer() const;

  static inline bool visible_ = false;
  int fpsCount = 0;     ///< Pictures so far in this second.
  float lastFpsUp = 0;  ///< When it began (wall clock, ms).
  int64_t counted_pictures_ = 0;
};

/// Shows the counter while it is enabled.
class FPS_must_be_visible : public Component {
 public:
  static inline std::vector<Ref<FPS_must_be_visible>> arr;  ///< The enabled ones.

  void WhenEnabled() override;
  void WhenDisabled() override;
};

/// Lifts the frame-rate limit while it is enabled.
class FPS_ignore_limit : public Component {
 public:
  static inline std::vector<Ref<FPS_ignore_limit>> arr;  ///< The enabled ones.

  void WhenEnabled() override;
  void WhenDisabled() override;
};

}  // namespace kestro
