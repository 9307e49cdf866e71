#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace kestro {

class RenderTexture;

/// Which effects finish a camera's picture, and how strong they are.
struct PostProfile {
  enum class EdgeSmoothing { kOff, kPerformance, kQuality };

  bool ambient_occlusion = false;
  float occlusion_strength = 0.85f;
  float occlusion_radius = 0.6f;  ///< (m)

  bool screen_reflections = false;  ///< On the deferred path only.

  bool motion_blur = false;
  int motion_blur_samples = 10;
  float shutter = 0.3f;  ///< The share of a sixtieth of a second for which it is open.

  bool eye_adaptation = false;
  float min_exposure = 0.92f;
  float max_exposure = 1.15f;

  bool bloom = false;
  float bloom_threshold = 0.8f;
  float bloom_strength = 0.4f;

  bool color_grading = false;
  float contrast = 1.06f;
  float saturation = 1.08f;
  Color shadow_tint = {0.985f, 1, 1.02f};
  Color highlight_tint = {1.025f, 1, 0.96f};

  bool vignette = false;
  float vignette_strength = 0.17f;

  bool grain = false;
  float grain_strength = 0.015f;

  bool chromatic_aberration = false;
  float aberration_strength = 0.0012f;  ///< The shift at the picture's edge, as a share of its size.

  EdgeSmoothing edge_smoothing = EdgeSmoothing::kOff;
};

/// Beside a camera: applies a profile while it is enabled.
class PostEffects : public Component {
 public:
  /// What the effects remember from one picture to the next.
  struct History {
    std::optional<Mat4> view_projection;  ///< Relative to `eye`.
    Vec3 eye;
    double time = 0;  ///< When both were noted (s).
    bool moving = false;
    Mat4 reprojection;  ///< From a picture's clip space to that of the one before.
    float reprojection_seconds = 0;
    std::shared_ptr<RenderTexture> brightness;  ///< One texel: what the eye is used to.
    double adapted_time = 0;                    ///< (s)
  };

  /// Physics steps in this frame. Below 1, the motion blur keeps the motion of the picture before.
  static inline int motion_step_count = 1;

  /// The most `riders` that the motion blur heeds.
  static constexpr int kMostRiders = 4;

  std::shared_ptr<PostProfile> profile;
  Transient<History> history;
  /// What moves with the camera, such as the character that it follows. The blur of the camera's motion would smear
  /// them, and drag their colours into what lies behind, so the box round each one's drawn parts stays sharp.
  std::vector<Ref<SceneObject>> riders;
};

/// Beside a camera: while it is enabled, `render::BlurredBackground()` is a blurred copy of the camera's picture.
class BackgroundBlur : public Component {
 public:
  float radius = 24;  ///< In pixels of a picture 720 high.

  /// The radius that is used.
  virtual float BlurRadius() const { return radius; }
  void WhenDisabled() override;
};

}  // namespace kestro
