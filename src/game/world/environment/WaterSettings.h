#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Beside the sea's renderer: how much work its waves may take.
class WaterSurface : public Component {
 public:
  enum class Mode { kSimple = 0, kRefractive = 2 };

  Mode GetMode() const { return mode_; }
  void SetMode(Mode mode);

 private:
  Mode mode_ = Mode::kRefractive;
};

/// Creates the sea at its object, and tells the game how high the water stands.
class WaterSettings : public Component {
 public:
  static inline Ref<WaterSettings> me;
  static inline float y = -20;           ///< The surface (m).
  static inline float fallDown = y - 2;  ///< An actor below this height has fallen in (m).

  Ref<SceneObject> waterPrefab;
  Ref<SceneObject> created;
  float surfaceAboveObject = 1.1f;  ///< Where the surface of `waterPrefab` stands, above its origin (m).

  /// Follows the reflection setting.
  void UpQuality();

  void WhenEnabled() override;
  void WhenStarted() override;
};

}  // namespace kestro
