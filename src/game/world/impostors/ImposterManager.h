#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class Light;

/// Holds the impostors' settings, and takes the pictures that the distance job has prepared.
class ImposterManager : public Component {
 public:
  /// The settings as the distance job sees them; written in the hand-over only.
  struct gDataWorker {
    static inline int maxCountPerFrame = 10;
    static inline float minDistImposter = 50;

    static void Update();
  };

  static inline bool needReInit = false;  ///< The next hand-over starts the atlas afresh.

  Ref<Light> curLight;   ///< The sun that lights the pictures.
  int maxPerFrame = 10;  ///< Stale pictures that a frame takes again; first pictures are not counted.
  float minDist = 50;    ///< Nothing nearer is an impostor (m).
  int renderCount = 0;   ///< Pictures taken so far.

  static Ref<ImposterManager> instance() { return instance_; }
  /// Follows the quality preset.
  static void UpQuality();
  /// Follows the weather. A new light outdates every picture.
  void UpCurLight();
  /// In the hand-over, after the events.
  static void Render();
  void CheckOnReInit();
  /// After the world's origin has moved.
  void ApplyOffset();

  void WhenCreated() override;
  void WhenStarted() override;

 private:
  void TakePictures();

  static inline Ref<ImposterManager> instance_;
};

}  // namespace kestro
